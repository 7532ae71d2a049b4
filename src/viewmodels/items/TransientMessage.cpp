/*
 * Static entry point that takes a message text and returns immediately.
 */
#include "viewmodels/items/TransientMessage.h"

namespace Qorvalynx::ViewModels::Items {

void TransientMessage::Show(const QString& text)
{
    Q_UNUSED(text);
}

} // namespace Qorvalynx::ViewModels::Items
