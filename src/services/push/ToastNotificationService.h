#pragma once

#include "services/push/IToastNotificationService.h"

#include <memory>

namespace Qorvalynx::Platform {
class IToastNotifier;
}

namespace Qorvalynx::Services {

class ToastNotificationService final : public IToastNotificationService
{
public:
    // A null notifier is taken from the service container.
    explicit ToastNotificationService(std::shared_ptr<Platform::IToastNotifier> notifier = nullptr);

    void RemoveToast(const QString& tag) override;

private:
    std::shared_ptr<Platform::IToastNotifier> _notifier;
};

} // namespace Qorvalynx::Services
