#pragma once

#include "data/repositories/IRepository.h"
#include "data/repositories/models/HiddenEventDomainModel.h"

namespace Qorvalynx::Repositories {

// The hidden events.
class IHiddenEventsRepository : public virtual IRepository<HiddenEventDomainModel>
{
public:
    using IRepository<HiddenEventDomainModel>::Remove;
    // Deletes the stored items with those ids.
    virtual void Remove(const QList<int>& keys) = 0;
};

} // namespace Qorvalynx::Repositories
