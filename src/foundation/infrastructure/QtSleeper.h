#pragma once

#include "foundation/infrastructure/ISleeper.h"

#include <memory>

namespace Qorvalynx::Infrastructure {

// Waits on the current thread's event loop (a single-shot QTimer).
class QtSleeper final : public ISleeper
{
public:
    QCoro::Task<void> SleepAsync(std::chrono::milliseconds duration) override;

    static std::shared_ptr<ISleeper> Instance();
};

} // namespace Qorvalynx::Infrastructure
