#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace Qorvalynx::Infrastructure {

// A timer that calls its tick handler on the thread that created it. An exception thrown by
// the handler is handed to the exception logger; the timer and the application keep running.
class ITimer
{
public:
    virtual ~ITimer() = default;

    virtual void SetInterval(std::chrono::milliseconds interval) = 0;
    virtual std::chrono::milliseconds Interval() const = 0;
    // A single-shot timer stops after its first tick.
    virtual void SetSingleShot(bool singleShot) = 0;
    virtual void SetTickHandler(std::function<void()> handler) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};

// Creates timers; injected wherever a component needs one so that tests can fire them by hand.
class ITimerFactory
{
public:
    virtual ~ITimerFactory() = default;
    virtual std::unique_ptr<ITimer> CreateTimer() = 0;
};

} // namespace Qorvalynx::Infrastructure
