#pragma once

#include "data/repositories/IRepository.h"
#include "data/repositories/models/PinnedLeagueDomainModel.h"

namespace Qorvalynx::Repositories {

// The pinned competitions.
class IPinnedLeaguesRepository : public virtual IRepository<PinnedLeagueDomainModel>
{
public:
};

} // namespace Qorvalynx::Repositories
