#pragma once

#include "api/model/Event.h"
#include "data/repositories/IRepository.h"

#include <memory>

namespace Qorvalynx::Repositories {

// The followed events: the events the user follows one by one and those of followed teams
// and competitions.
class IEventsRepository : public virtual IRepository<std::shared_ptr<API::Model::Event>>
{
public:
    using IRepository<std::shared_ptr<API::Model::Event>>::Remove;
    virtual void Remove(const QList<int>& keys) = 0;
    // The stored event, rebuilt; null when it is not stored.
    virtual std::shared_ptr<API::Model::Event> GetByPK(int primaryKey) = 0;
    // Stores events the user follows on their own: their rows carry the mark, which later
    // writes of the same events (refreshes, a team's or competition's fetch) keep. Removing
    // the row clears it.
    virtual void AddFollowedOnItsOwn(const QList<std::shared_ptr<API::Model::Event>>& items) = 0;
    // Whether the stored row of the event carries that mark; false when it is not stored.
    virtual bool IsFollowedOnItsOwn(int primaryKey) = 0;
};

} // namespace Qorvalynx::Repositories
