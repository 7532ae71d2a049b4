#pragma once

#include "data/repositories/IRepository.h"
#include "data/repositories/models/MutedEventDomainModel.h"

namespace Qorvalynx::Repositories {

// The muted events.
class IMutedEventsRepository : public virtual IRepository<MutedEventDomainModel>
{
public:
    using IRepository<MutedEventDomainModel>::Remove;
    // Deletes the stored items with those ids.
    virtual void Remove(const QList<int>& keys) = 0;
};

} // namespace Qorvalynx::Repositories
