/*
 * Notes the requested durations in call order and completes without waiting, so code with long
 * delays runs through at once.
 */
#pragma once

#include "foundation/infrastructure/ISleeper.h"

#include <QMutex>

#include <vector>

namespace Qorvalynx::Platform {

// Records every wait asked for and returns at once.
class FakeSleeper final : public Infrastructure::ISleeper
{
public:
    QCoro::Task<void> SleepAsync(std::chrono::milliseconds duration) override
    {
        {
            // The inner scope releases the mutex before the coroutine completes.
            QMutexLocker lock(&_mutex);
            _waits.push_back(duration);
        }
        co_return;
    }

    std::vector<std::chrono::milliseconds> Waits() const
    {
        QMutexLocker lock(&_mutex);
        return _waits;
    }

private:
    mutable QMutex _mutex;
    std::vector<std::chrono::milliseconds> _waits;
};

} // namespace Qorvalynx::Platform
