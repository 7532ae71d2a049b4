/*
 * Carries the id of one server notification as a record type of its own, 0 by default.
 */
#pragma once

namespace Qorvalynx::Repositories {

// A dismissed server notification.
struct DismissedNotificationDomainModel
{
    DismissedNotificationDomainModel() = default;
    // Explicit, so that a plain int is not converted unnoticed.
    explicit DismissedNotificationDomainModel(int notificationId)
        : NotificationId(notificationId)
    {
    }

    int NotificationId = 0;
};

} // namespace Qorvalynx::Repositories
