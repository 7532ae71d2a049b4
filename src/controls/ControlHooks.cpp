/*
 * Points the service layer's transient message hooks at the toast, so that code there can show and
 * close messages without knowing the controls.
 */
#include "controls/ControlHooks.h"

#include "controls/Toast.h"
#include "foundation/services/TransientMessageHooks.h"

namespace Qorvalynx::Controls {

void InstallControlHooks()
{
    Services::TransientMessageHooks::SetCloseCurrent([] { Toast::CloseCurrent(); });
    Services::TransientMessageHooks::SetShow([](const QString& text, int durationMs) {
        if (auto* toast = Toast::MakeText(text, durationMs))
            toast->Show();
    });
}

} // namespace Qorvalynx::Controls
