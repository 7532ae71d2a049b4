#pragma once

#include "api/model/Tournament.h"
#include "data/repositories/IRepository.h"

#include <memory>

namespace Qorvalynx::Repositories {

// The followed competitions, keyed by the unique-tournament id.
class ILeaguesRepository : public virtual IRepository<std::shared_ptr<API::Model::Tournament>>
{
public:
    using IRepository<std::shared_ptr<API::Model::Tournament>>::Remove;
    virtual void Remove(const QList<int>& keys) = 0;
};

} // namespace Qorvalynx::Repositories
