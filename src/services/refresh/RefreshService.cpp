#include "services/refresh/RefreshService.h"

#include "foundation/infrastructure/Exceptions.h"

namespace Qorvalynx::Services {

RefreshService::RefreshService(std::shared_ptr<Infrastructure::ITimerFactory> timerFactory)
{
    if (!timerFactory)
        throw Infrastructure::ArgumentNullException(QStringLiteral("timerFactory"));
    _timer = timerFactory->CreateTimer();
    _timer->SetInterval(Interval);
    _timer->SetTickHandler([this] { TimerOnTick(); });
}

void RefreshService::RegisterAction(std::function<void()> action)
{
    // Stopping first makes the period start anew with every registration.
    _timer->Stop();
    _action = std::move(action);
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
