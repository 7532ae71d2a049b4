/*
 * Remembers hidden events by id only: an item becomes a row holding just its key, and reading
 * builds the item from that key.
 */
#pragma once

#include "data/repositories/IHiddenEventsRepository.h"
#include "data/repositories/TableBindings.h"

#include <tuple>

namespace Qorvalynx::Repositories {

class HiddenEventsRepository : public Database::Repository::HiddenEventRepository<HiddenEventDomainModel>, public IHiddenEventsRepository
{
    using Base = Database::Repository::HiddenEventRepository<HiddenEventDomainModel>;

public:
    using Dependencies = std::tuple<Database::DatabaseContext>;

    explicit HiddenEventsRepository(std::shared_ptr<const Database::DatabaseContext> context)
        : Base(std::move(context))
    {
    }

    using Base::Remove;
    // Implements the interface's key overload with the base's non-virtual one, which does nothing
    // for an empty list. The Base:: prefix keeps it from calling itself.
    void Remove(const QList<int>& keys) override { Base::Remove(keys); }

protected:
    Database::HiddenEventTable ToEntityModel(const HiddenEventDomainModel& item) override
    {
        Database::HiddenEventTable row;
        row.PrimaryKey = item.Id;
        return row;
    }

    HiddenEventDomainModel ToDomainModel(const Database::HiddenEventTable& row) override { return HiddenEventDomainModel(row.PrimaryKey); }
};

} // namespace Qorvalynx::Repositories
