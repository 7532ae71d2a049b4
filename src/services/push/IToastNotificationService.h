#pragma once

#include <QString>

namespace Qorvalynx::Services {

// The toasts the application showed, grouped by the match they are about.
class IToastNotificationService
{
public:
    virtual ~IToastNotificationService() = default;

    // Removes every toast of the group (a match id); a null, empty or blank tag does nothing.
    virtual void RemoveToast(const QString& tag) = 0;
};

} // namespace Qorvalynx::Services
