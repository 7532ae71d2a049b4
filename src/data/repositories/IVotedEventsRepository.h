#pragma once

#include "data/repositories/IRepository.h"
#include "data/repositories/models/EventVoteDomainModel.h"

namespace Qorvalynx::Repositories {

// The user's fan votes, one per event.
class IVotedEventsRepository : public virtual IRepository<EventVoteDomainModel>
{
public:
    // Stores the vote for the event, replacing an earlier one.
    virtual void AddVote(int eventid, VoteType voteType) = 0;
    // The stored vote of the event; None when there is none.
    virtual VoteType GetVote(int eventid) = 0;
};

} // namespace Qorvalynx::Repositories
