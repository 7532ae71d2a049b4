/*
 * Removes shown toasts by passing a tag to the platform notifier as a group name.
 */
#include "services/push/ToastNotificationService.h"

#include "foundation/infrastructure/IoC.h"
#include "platform/IToastNotifier.h"

namespace Qorvalynx::Services {

ToastNotificationService::ToastNotificationService(std::shared_ptr<Platform::IToastNotifier> notifier)
    : _notifier(notifier ? std::move(notifier) : Infrastructure::IoC::Resolve<Platform::IToastNotifier>())
{
}

void ToastNotificationService::RemoveToast(const QString& tag)
{
    // A blank tag names no group; otherwise the tag goes on untrimmed.
    if (tag.trimmed().isEmpty())
        return;
    _notifier->RemoveGroup(tag);
}

} // namespace Qorvalynx::Services
