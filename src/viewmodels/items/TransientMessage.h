#pragma once

#include <QString>

namespace Qorvalynx::ViewModels::Items {

// Shows a short message in the application's transient message popup (default duration), from
// the UI thread. Does nothing while no view layer shows such messages.
class TransientMessage
{
public:
    TransientMessage() = delete;
    static void Show(const QString& text);
};

} // namespace Qorvalynx::ViewModels::Items
