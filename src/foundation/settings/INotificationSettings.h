#pragma once

#include "foundation/settings/NotificationsBySport.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace Qorvalynx::Settings {

// Per sport slug, the kinds of notification switched on, in file order; sports in file order.
using SportNotificationList = QList<QPair<QString, QStringList>>;

// The user's notification switches per sport.
class INotificationSettings
{
public:
    virtual ~INotificationSettings() = default;

    virtual QList<NotificationsBySport> GetNotificationsBySport() const = 0;
    virtual void SetNotificationsBySport(QList<NotificationsBySport> notificationsBySport) = 0;
    // Computed on every read from the stored switches (default: the file's default).
    virtual SportNotificationList SportNotifications() const = 0;
};

} // namespace Qorvalynx::Settings
