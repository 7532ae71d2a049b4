#pragma once

#include "data/repositories/IPlayersRepository.h"
#include "data/repositories/TableBindings.h"

#include <tuple>

namespace Qorvalynx::Repositories {

class PlayersRepository : public Database::Repository::PlayerRepository<std::shared_ptr<API::Model::Player>>,
                          public IPlayersRepository
{
    using Base = Database::Repository::PlayerRepository<std::shared_ptr<API::Model::Player>>;

public:
    using Dependencies = std::tuple<Database::DatabaseContext>;

    explicit PlayersRepository(std::shared_ptr<const Database::DatabaseContext> context)
        : Base(std::move(context))
    {
    }

    using Base::Remove;
    // An empty key list returns before the data access is called.
    void Remove(const QList<int>& keys) override { Base::Remove(keys); }
    std::shared_ptr<API::Model::Player> GetByPK(int primaryKey) override
    {
        auto found = Base::FindByPK(primaryKey);
        // FindByPK returns an optional around a shared pointer; flattening it leaves callers one
        // case to test, a null pointer.
        return found ? *found : nullptr;
    }

protected:
    Database::PlayerTable ToEntityModel(const std::shared_ptr<API::Model::Player>& item) override;
    std::shared_ptr<API::Model::Player> ToDomainModel(const Database::PlayerTable& row) override;
};

} // namespace Qorvalynx::Repositories
