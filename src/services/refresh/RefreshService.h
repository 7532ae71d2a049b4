#pragma once

#include "foundation/infrastructure/ITimer.h"
#include "foundation/services/IRefreshService.h"

#include <QString>

#include <chrono>
#include <memory>
#include <tuple>

namespace Qorvalynx::Services {

// The user interface's one periodic timer: every 20 seconds it calls the refresh action of the
// page on screen. Used from the UI thread; the timer ticks there.
//
// A development build (the CMake option QORV_DEVELOPMENT) lets the environment shorten the period:
// QORV_REFRESH_INTERVAL_MS, in milliseconds (at least MinimumInterval), for long runs that go
// through many refreshes and for watching live changes quickly. A release build never reads it.
class RefreshService final : public IRefreshService
{
public:
    using Dependencies = std::tuple<Infrastructure::ITimerFactory>;

    static constexpr std::chrono::milliseconds Interval{20000};
    static constexpr std::chrono::milliseconds MinimumInterval{10};

    // The period of this build: Interval, or the environment's in a development build.
    static std::chrono::milliseconds ConfiguredInterval();
    // The period for an override text (milliseconds): Interval when the override is not allowed,
    // empty or not a number; at least MinimumInterval.
    static std::chrono::milliseconds IntervalFor(const QString& overrideText, bool allowOverride);

    explicit RefreshService(std::shared_ptr<Infrastructure::ITimerFactory> timerFactory,
                            std::chrono::milliseconds interval = ConfiguredInterval());

    void RegisterAction(std::function<void()> action) override;

private:
    void TimerOnTick();

    std::unique_ptr<Infrastructure::ITimer> _timer;
    std::function<void()> _action;
};

} // namespace Qorvalynx::Services
