#pragma once

#include <QObject>
#include <coroutine>
#include <deque>

namespace Qorvalynx::Controls {

// Admits one navigation at a time; waiting navigations are admitted in the order they asked.
class NavigationThrottler
{
public:
    explicit NavigationThrottler(QObject* context) : _context(context) {}

    struct Awaiter
    {
        NavigationThrottler& throttler;
        bool await_ready() noexcept
        {
            if (throttler._held)
                return false;
            throttler._held = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> handle) { throttler._waiters.push_back(handle); }
        void await_resume() noexcept {}
    };

    Awaiter WaitAsync() { return Awaiter{*this}; }

    // Hands the gate to the next waiter (resumed from the event loop), or opens it.
    void Release()
    {
        if (_waiters.empty()) {
            _held = false;
            return;
        }
        auto next = _waiters.front();
        _waiters.pop_front();
        QMetaObject::invokeMethod(_context, [next] { next.resume(); }, Qt::QueuedConnection);
    }

    bool IsHeld() const { return _held; }

private:
    QObject* _context;
    bool _held = false;
    std::deque<std::coroutine_handle<>> _waiters;
};

} // namespace Qorvalynx::Controls
