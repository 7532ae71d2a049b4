#pragma once

#include <QCoro/QCoroTask>

#include <chrono>

namespace Qorvalynx::Infrastructure {

// Waits without blocking the thread. Injected so that tests record waits instead of waiting.
class ISleeper
{
public:
    virtual ~ISleeper() = default;
    virtual QCoro::Task<void> SleepAsync(std::chrono::milliseconds duration) = 0;
};

} // namespace Qorvalynx::Infrastructure
