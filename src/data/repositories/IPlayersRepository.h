/*
 * Interface to stored players, adding removal and lookup by integer key to the common operations.
 */
#pragma once

#include "api/model/Player.h"
#include "data/repositories/IRepository.h"

#include <memory>

namespace Qorvalynx::Repositories {

// The followed players.
class IPlayersRepository : public virtual IRepository<std::shared_ptr<API::Model::Player>>
{
public:
    using IRepository<std::shared_ptr<API::Model::Player>>::Remove;
    virtual void Remove(const QList<int>& keys) = 0;
    // Null when no row has the key.
    virtual std::shared_ptr<API::Model::Player> GetByPK(int primaryKey) = 0;
};

} // namespace Qorvalynx::Repositories
