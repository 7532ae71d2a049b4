#pragma once

namespace Qorvalynx::Localization {

// Makes BindableStrings known to QML as an uncreatable type of "Qorvalynx.Localization" 1.0;
// instances are handed to QML by C++ (the view-model root holds the shared one).
void RegisterQmlTypes();

} // namespace Qorvalynx::Localization
