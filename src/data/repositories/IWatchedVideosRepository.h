#pragma once

#include "api/model/EventHighlight.h"
#include "data/repositories/IRepository.h"

#include <memory>

namespace Qorvalynx::Repositories {

// Highlight videos the user has watched (by their id). Only Add and Exists are offered: the
// videos cannot be rebuilt from what is stored.
class IWatchedVideosRepository : public virtual IRepository<std::shared_ptr<API::Model::EventHighlight>>
{
};

} // namespace Qorvalynx::Repositories
