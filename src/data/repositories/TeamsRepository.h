/*
 * Keeps teams as shared objects in the cached team table and presents them through
 * ITeamsRepository, with the conversions defined in the source file.
 */
#pragma once

#include "data/repositories/ITeamsRepository.h"
#include "data/repositories/TableBindings.h"

#include <tuple>

namespace Qorvalynx::Repositories {

class TeamsRepository : public Database::Repository::TeamRepository<std::shared_ptr<API::Model::Team>>,
                        public ITeamsRepository
{
    using Base = Database::Repository::TeamRepository<std::shared_ptr<API::Model::Team>>;

public:
    using Dependencies = std::tuple<Database::DatabaseContext>;

    explicit TeamsRepository(std::shared_ptr<const Database::DatabaseContext> context)
        : Base(std::move(context))
    {
    }

    using Base::Remove;
    // The qualified call bypasses virtual dispatch; a plain Remove(keys) would enter this override
    // again without end.
    void Remove(const QList<int>& keys) override { Base::Remove(keys); }

protected:
    Database::TeamTable ToEntityModel(const std::shared_ptr<API::Model::Team>& item) override;
    std::shared_ptr<API::Model::Team> ToDomainModel(const Database::TeamTable& row) override;
};

} // namespace Qorvalynx::Repositories
