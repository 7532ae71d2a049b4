#pragma once

#include "foundation/infrastructure/ITimer.h"

namespace Qorvalynx::Infrastructure {

// Timers over QTimer, running on the event loop of the creating thread.
class QtTimerFactory final : public ITimerFactory
{
public:
    std::unique_ptr<ITimer> CreateTimer() override;

    static std::shared_ptr<ITimerFactory> Instance();
};

} // namespace Qorvalynx::Infrastructure
