/*
 * Suspends the calling coroutine on a one-shot timer; a zero or negative duration completes
 * without suspending.
 */
#include "foundation/infrastructure/QtSleeper.h"

#include <QCoro/QCoroTimer>
#include <QTimer>

namespace Qorvalynx::Infrastructure {

QCoro::Task<void> QtSleeper::SleepAsync(std::chrono::milliseconds duration)
{
    if (duration.count() <= 0)
        co_return;
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(duration);
    // The timer lives in the coroutine frame, so it survives the suspension.
    co_await timer;
}

std::shared_ptr<ISleeper> QtSleeper::Instance()
{
    static const std::shared_ptr<ISleeper> instance = std::make_shared<QtSleeper>();
    return instance;
}

} // namespace Qorvalynx::Infrastructure
