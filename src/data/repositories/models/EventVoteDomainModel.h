#pragma once

#include "data/repositories/models/VoteType.h"

namespace Qorvalynx::Repositories {

// The user's vote on one event.
struct EventVoteDomainModel
{
    int EventId = 0;
    VoteType Vote = VoteType::None;
};

} // namespace Qorvalynx::Repositories
