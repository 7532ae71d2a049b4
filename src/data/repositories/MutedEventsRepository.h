/*
 * Keeps muted events as rows that carry just an id, with nothing else from the item. The shared
 * base does the reading and writing; the class adds the id conversions and removal by key.
 */
#pragma once

#include "data/repositories/IMutedEventsRepository.h"
#include "data/repositories/TableBindings.h"

#include <tuple>

namespace Qorvalynx::Repositories {

class MutedEventsRepository : public Database::Repository::MutedEventRepository<MutedEventDomainModel>, public IMutedEventsRepository
{
    using Base = Database::Repository::MutedEventRepository<MutedEventDomainModel>;

public:
    using Dependencies = std::tuple<Database::DatabaseContext>;

    explicit MutedEventsRepository(std::shared_ptr<const Database::DatabaseContext> context)
        : Base(std::move(context))
    {
    }

    using Base::Remove;
    void Remove(const QList<int>& keys) override { Base::Remove(keys); }

protected:
    Database::MutedEventTable ToEntityModel(const MutedEventDomainModel& item) override
    {
        Database::MutedEventTable row;
        // The id doubles as the primary key, so it is the value that Remove(keys) and Exists match
        // on.
        row.PrimaryKey = item.Id;
        return row;
    }

    MutedEventDomainModel ToDomainModel(const Database::MutedEventTable& row) override { return MutedEventDomainModel(row.PrimaryKey); }
};

} // namespace Qorvalynx::Repositories
