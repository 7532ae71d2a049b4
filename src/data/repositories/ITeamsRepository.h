/*
 * Interface to stored teams, adding removal by integer key to the common operations, whose other
 * Remove overloads stay visible.
 */
#pragma once

#include "api/model/Team.h"
#include "data/repositories/IRepository.h"

#include <memory>

namespace Qorvalynx::Repositories {

// The followed teams.
class ITeamsRepository : public virtual IRepository<std::shared_ptr<API::Model::Team>>
{
public:
    using IRepository<std::shared_ptr<API::Model::Team>>::Remove;
    virtual void Remove(const QList<int>& keys) = 0;
};

} // namespace Qorvalynx::Repositories
