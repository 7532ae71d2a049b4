/*
 * Creates the shared clock on the first call; concurrent first calls still build one.
 */
#include "foundation/infrastructure/SystemClock.h"

namespace Qorvalynx::Infrastructure {

std::shared_ptr<IClock> SystemClock::Instance()
{
    static const std::shared_ptr<IClock> instance = std::make_shared<SystemClock>();
    return instance;
}

} // namespace Qorvalynx::Infrastructure
