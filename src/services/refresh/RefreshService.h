#pragma once

#include "foundation/infrastructure/ITimer.h"
#include "foundation/services/IRefreshService.h"

#include <chrono>
#include <memory>
#include <tuple>

namespace Qorvalynx::Services {

// The user interface's one periodic timer: every 20 seconds it calls the refresh action of the
// page on screen. Used from the UI thread; the timer ticks there.
class RefreshService final : public IRefreshService
{
public:
    using Dependencies = std::tuple<Infrastructure::ITimerFactory>;

    static constexpr std::chrono::seconds Interval{20};

    explicit RefreshService(std::shared_ptr<Infrastructure::ITimerFactory> timerFactory);

    void RegisterAction(std::function<void()> action) override;

private:
    void TimerOnTick();

    std::unique_ptr<Infrastructure::ITimer> _timer;
    std::function<void()> _action;
};

} // namespace Qorvalynx::Services
