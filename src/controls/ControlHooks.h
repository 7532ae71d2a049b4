#pragma once

namespace Qorvalynx::Controls {

// Connects the seams of the layers below to the controls: closing the transient message closes
// the shown toast. The application calls it once at start-up.
void InstallControlHooks();

} // namespace Qorvalynx::Controls
