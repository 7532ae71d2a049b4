/*
 * Stores tournaments through the shared table base, supplying the two conversions and the removal
 * by key that the interface adds.
 */
#pragma once

#include "data/repositories/ILeaguesRepository.h"
#include "data/repositories/TableBindings.h"

#include <tuple>

namespace Qorvalynx::Repositories {

class LeaguesRepository
    : public Database::Repository::TournamentRepository<std::shared_ptr<API::Model::Tournament>>,
      public ILeaguesRepository
{
    using Base = Database::Repository::TournamentRepository<std::shared_ptr<API::Model::Tournament>>;

public:
    using Dependencies = std::tuple<Database::DatabaseContext>;

    explicit LeaguesRepository(std::shared_ptr<const Database::DatabaseContext> context)
        : Base(std::move(context))
    {
    }

    using Base::Remove;
    // Declaring this overload alone would hide the base's removals by predicate and by item, which
    // is why Base::Remove is brought in above.
    void Remove(const QList<int>& keys) override { Base::Remove(keys); }

protected:
    Database::TournamentTable ToEntityModel(const std::shared_ptr<API::Model::Tournament>& item) override;
    std::shared_ptr<API::Model::Tournament> ToDomainModel(const Database::TournamentTable& row) override;
};

} // namespace Qorvalynx::Repositories
