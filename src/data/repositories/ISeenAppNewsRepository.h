#pragma once

#include "api/newsfeed/NewsFeedItem.h"
#include "data/repositories/IRepository.h"

namespace Qorvalynx::Repositories {

// News items the user has seen (by their id text). Only Add and Exists are offered: the
// items cannot be rebuilt from what is stored.
class ISeenAppNewsRepository : public virtual IRepository<API::NewsFeed::NewsFeedItem>
{
};

} // namespace Qorvalynx::Repositories
