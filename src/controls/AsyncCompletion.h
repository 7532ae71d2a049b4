#pragma once

#include <QCoreApplication>
#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

namespace Qorvalynx::Controls {

// A one-shot result that one coroutine awaits; the first SetResult wins. The waiter resumes from
// the event loop, never inside SetResult: the completing side is often in the middle of emitting a
// signal of an object that the resumed code may delete. Copies share the same state, so the
// completing side may outlive the awaiting one and the other way round.
template <typename T>
class AsyncCompletion
{
    struct State
    {
        std::optional<T> value;
        std::coroutine_handle<> waiter;
    };

public:
    AsyncCompletion() : _state(std::make_shared<State>()) {}

    bool IsCompleted() const { return _state->value.has_value(); }

    bool SetResult(T value)
    {
        if (_state->value)
            return false;
        _state->value = std::move(value);
        if (auto waiter = std::exchange(_state->waiter, {})) {
            if (QCoreApplication* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(app, [waiter] { waiter.resume(); }, Qt::QueuedConnection);
            else
                waiter.resume();
        }
        return true;
    }

    auto operator co_await() const
    {
        struct Awaiter
        {
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->value.has_value(); }
            void await_suspend(std::coroutine_handle<> handle) noexcept { state->waiter = handle; }
            T await_resume() { return *state->value; }
        };
        return Awaiter{_state};
    }

private:
    std::shared_ptr<State> _state;
};

} // namespace Qorvalynx::Controls
