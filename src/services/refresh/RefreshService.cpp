/*
 * Runs one replaceable action on a periodic timer. The constructor fixes the period and connects
 * the tick, but the timer runs only while RegisterAction has stored a non-empty action.
 */
#include "services/refresh/RefreshService.h"

#include "foundation/infrastructure/Exceptions.h"

#include <algorithm>

namespace Qorvalynx::Services {

// With overriding allowed, "250" gives 250 ms and "5" is raised to 10 ms, while "abc", "0" and
// "-5" all fall back to 20000 ms.
std::chrono::milliseconds RefreshService::IntervalFor(const QString& overrideText, bool allowOverride)
{
    if (!allowOverride)
        return Interval;
    bool ok = false;
    const qint64 ms = overrideText.trimmed().toLongLong(&ok);
    if (!ok || ms <= 0)
        return Interval;
    return std::max(MinimumInterval, std::chrono::milliseconds(ms));
}

std::chrono::milliseconds RefreshService::ConfiguredInterval()
{
#ifdef QORV_DEVELOPMENT
    return IntervalFor(qEnvironmentVariable("QORV_REFRESH_INTERVAL_MS"), true);
#else
    return Interval;
#endif
}

RefreshService::RefreshService(std::shared_ptr<Infrastructure::ITimerFactory> timerFactory,
                               std::chrono::milliseconds interval)
{
    if (!timerFactory)
        throw Infrastructure::ArgumentNullException(QStringLiteral("timerFactory"));
    _timer = timerFactory->CreateTimer();
    _timer->SetInterval(interval);
    // Capturing this is possible because the service owns the timer through a unique_ptr.
    _timer->SetTickHandler([this] { TimerOnTick(); });
}

void RefreshService::RegisterAction(std::function<void()> action)
{
    // Stopping first makes the period start anew with every registration.
    _timer->Stop();
    _action = std::move(action);
    // Registering an empty function is the way to stop refreshing: the timer stays stopped until
    // the next real action.
    if (_action)
        _timer->Start();
}

void RefreshService::TimerOnTick()
{
    // A copy: the action may register another one (or none) while it runs.
    if (auto action = _action)
        action();
}

} // namespace Qorvalynx::Services
