#pragma once

#include "foundation/infrastructure/ITimer.h"

#include <memory>
#include <vector>

namespace Qorvalynx::Platform {

class FakeTimerFactory;

// A timer that ticks only when the test fires it.
class FakeTimer final : public Infrastructure::ITimer
{
public:
    ~FakeTimer() override;

    void SetInterval(std::chrono::milliseconds interval) override { _interval = interval; }
    std::chrono::milliseconds Interval() const override { return _interval; }
    void SetSingleShot(bool singleShot) override { _singleShot = singleShot; }
    void SetTickHandler(std::function<void()> handler) override { _handler = std::move(handler); }
    void Start() override;
    void Stop() override { _active = false; }
    bool IsActive() const override { return _active; }

    bool IsSingleShot() const { return _singleShot; }
    int StartCount() const { return _startCount; }
    // Ticks as the real timer would: only while active; a single-shot timer stops first.
    // An exception of the handler goes to the exception logger.
    void Fire();

private:
    friend class FakeTimerFactory;
    explicit FakeTimer(std::shared_ptr<std::vector<FakeTimer*>> registry);

    std::shared_ptr<std::vector<FakeTimer*>> _registry;
    std::chrono::milliseconds _interval{0};
    bool _singleShot = false;
    bool _active = false;
    int _startCount = 0;
    std::function<void()> _handler;
};

// Hands out fake timers and keeps a list of those still alive, in creation order.
class FakeTimerFactory final : public Infrastructure::ITimerFactory
{
public:
    std::unique_ptr<Infrastructure::ITimer> CreateTimer() override;

    int CreatedCount() const { return _createdCount; }
    // Timers that exist now, oldest first.
    std::vector<FakeTimer*> Timers() const { return *_registry; }
    // Timers that exist and are running, oldest first.
    std::vector<FakeTimer*> ActiveTimers() const;
    // Fires every active timer once; returns how many fired.
    int FireAll();

private:
    std::shared_ptr<std::vector<FakeTimer*>> _registry = std::make_shared<std::vector<FakeTimer*>>();
    int _createdCount = 0;
};

} // namespace Qorvalynx::Platform
