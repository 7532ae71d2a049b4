/*
 * Stores dismissed notifications as bare keys: the conversions map the notification id to the
 * row's primary key and back, and the base does the rest.
 */
#pragma once

#include "data/repositories/IDismissedNotificationsRepository.h"
#include "data/repositories/TableBindings.h"

#include <tuple>

namespace Qorvalynx::Repositories {

// Both bases share one IRepository through virtual inheritance, so the table base's
// implementations also satisfy the interface.
class DismissedNotificationsRepository : public Database::Repository::ServerNotificationRepository<DismissedNotificationDomainModel>, public IDismissedNotificationsRepository
{
    using Base = Database::Repository::ServerNotificationRepository<DismissedNotificationDomainModel>;

public:
    using Dependencies = std::tuple<Database::DatabaseContext>;

    explicit DismissedNotificationsRepository(std::shared_ptr<const Database::DatabaseContext> context)
        : Base(std::move(context))
    {
    }


protected:
    Database::ServerNotificationTable ToEntityModel(const DismissedNotificationDomainModel& item) override
    {
        // Only the key is set, so the id is all that survives a store and reload.
        Database::ServerNotificationTable row;
        row.PrimaryKey = item.NotificationId;
        return row;
    }

    DismissedNotificationDomainModel ToDomainModel(const Database::ServerNotificationTable& row) override { return DismissedNotificationDomainModel(row.PrimaryKey); }
};

} // namespace Qorvalynx::Repositories
