#pragma once

#include <functional>

namespace Qorvalynx::Services {

// The seam through which view models close the transient message (the controls' Toast) that
// is showing. The controls layer installs the action; until then closing does nothing.
class TransientMessageHooks
{
public:
    TransientMessageHooks() = delete;

    static void SetCloseCurrent(std::function<void()> closeCurrent);
    // Closes the transient message that is showing, if any.
    static void CloseCurrent();
};

} // namespace Qorvalynx::Services
