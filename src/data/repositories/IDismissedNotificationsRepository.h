#pragma once

#include "data/repositories/IRepository.h"
#include "data/repositories/models/DismissedNotificationDomainModel.h"

namespace Qorvalynx::Repositories {

// The dismissed server notifications.
class IDismissedNotificationsRepository : public virtual IRepository<DismissedNotificationDomainModel>
{
public:
};

} // namespace Qorvalynx::Repositories
