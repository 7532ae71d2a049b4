/*
 * Timers enter a registry shared with their factory when built and leave it when destroyed, so the
 * factory can list and fire them without owning them.
 */
#include "platform/fakes/FakeTimerFactory.h"

#include "foundation/infrastructure/ExceptionLogger.h"

namespace Qorvalynx::Platform {

FakeTimer::FakeTimer(std::shared_ptr<std::vector<FakeTimer*>> registry)
    : _registry(std::move(registry))
{
    _registry->push_back(this);
}

FakeTimer::~FakeTimer()
{
    // The shared registry outlives the factory if need be, so a timer destroyed later can still
    // remove itself.
    std::erase(*_registry, this);
}

void FakeTimer::Start()
{
    _active = true;
    ++_startCount;
}

void FakeTimer::Fire()
{
    if (!_active)
        return;
    // Cleared before the handler runs, so a handler that calls Start leaves the timer active.
    if (_singleShot)
        _active = false;
    if (!_handler)
        return;
    try {
        // The copy keeps the running function alive if the handler replaces itself or destroys
        // this timer.
        auto handler = _handler;
        handler();
    } catch (...) {
        Infrastructure::ExceptionLogger::HandleException(std::current_exception());
    }
}

std::unique_ptr<Infrastructure::ITimer> FakeTimerFactory::CreateTimer()
{
    ++_createdCount;
    return std::unique_ptr<Infrastructure::ITimer>(new FakeTimer(_registry));
}

std::vector<FakeTimer*> FakeTimerFactory::ActiveTimers() const
{
    std::vector<FakeTimer*> result;
    for (FakeTimer* timer : *_registry) {
        if (timer->IsActive())
            result.push_back(timer);
    }
    return result;
}

int FakeTimerFactory::FireAll()
{
    // A snapshot: timers created or started by a tick wait for the next call.
    const auto timers = ActiveTimers();
    int fired = 0;
    for (FakeTimer* timer : timers) {
        // A tick may destroy other timers; fire only those still registered.
        if (std::find(_registry->begin(), _registry->end(), timer) == _registry->end())
            continue;
        timer->Fire();
        ++fired;
    }
    return fired;
}

} // namespace Qorvalynx::Platform
