/*
 * Stores pinned leagues as bare ids, converting each item to a row with just its key and back. No
 * removal by key is forwarded here, since the interface declares none beyond the common
 * operations.
 */
#pragma once

#include "data/repositories/IPinnedLeaguesRepository.h"
#include "data/repositories/TableBindings.h"

#include <tuple>

namespace Qorvalynx::Repositories {

class PinnedLeaguesRepository : public Database::Repository::PinnedLeagueRepository<PinnedLeagueDomainModel>, public IPinnedLeaguesRepository
{
    using Base = Database::Repository::PinnedLeagueRepository<PinnedLeagueDomainModel>;

public:
    using Dependencies = std::tuple<Database::DatabaseContext>;

    explicit PinnedLeaguesRepository(std::shared_ptr<const Database::DatabaseContext> context)
        : Base(std::move(context))
    {
    }


protected:
    Database::PinnedLeagueTable ToEntityModel(const PinnedLeagueDomainModel& item) override
    {
        Database::PinnedLeagueTable row;
        row.PrimaryKey = item.Id;
        return row;
    }

    // Rebuilt from the key alone, so further item data would need a column and a change in both
    // conversions.
    PinnedLeagueDomainModel ToDomainModel(const Database::PinnedLeagueTable& row) override { return PinnedLeagueDomainModel(row.PrimaryKey); }
};

} // namespace Qorvalynx::Repositories
