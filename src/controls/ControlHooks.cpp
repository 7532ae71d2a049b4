#include "controls/ControlHooks.h"

#include "controls/Toast.h"
#include "foundation/services/TransientMessageHooks.h"

namespace Qorvalynx::Controls {

void InstallControlHooks()
{
    Services::TransientMessageHooks::SetCloseCurrent([] { Toast::CloseCurrent(); });
}

} // namespace Qorvalynx::Controls
