/*
 * Lets coroutines wait for a result that other code supplies later. The source and its waiting
 * coroutines share one State: Task starts a coroutine that queues itself there, and the setters
 * all end in Complete, which stores the outcome and resumes the queue. The Try variants report a
 * repeated completion as false, while the others throw.
 */
#pragma once

#include "foundation/async/OperationCanceledException.h"
#include "foundation/async/ResumeContext.h"
#include "foundation/infrastructure/Exceptions.h"

#include <QCoro/QCoroTask>

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Qorvalynx::Async {

// A one-shot completion that coroutines can await. Completed once, with a value, an exception or a
// cancellation; every awaiter of Task() then continues in its own context (see ResumeContext).
template<typename T = void>
class TaskCompletionSource
{
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    // Shared ownership lets a pending Await outlive the source object. The outcome is written
    // once, under the mutex, and does not change afterwards.
    struct State
    {
        std::mutex mutex;
        bool completed = false;
        std::optional<Value> value;
        std::exception_ptr exception;
        std::vector<std::pair<std::coroutine_handle<>, ResumeContext>> waiters;
    };

    class Awaiter
    {
    public:
        explicit Awaiter(std::shared_ptr<State> state) : _state(std::move(state)) {}
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> handle)
        {
            auto context = ResumeContext::Current();
            std::lock_guard lock(_state->mutex);
            // Tested under the lock that Complete holds while it takes the waiters: a coroutine
            // either sees the completion here and goes on without suspending, or is queued in time
            // to be resumed.
            if (_state->completed)
                return false;
            _state->waiters.emplace_back(handle, context);
            return true;
        }
        void await_resume() const noexcept {}

    private:
        std::shared_ptr<State> _state;
    };

public:
    TaskCompletionSource() : _state(std::make_shared<State>()) {}

    // A task that completes with the source. May be asked for any number of times.
    QCoro::Task<T> Task() const { return Await(_state); }

    bool IsCompleted() const
    {
        std::lock_guard lock(_state->mutex);
        return _state->completed;
    }

    template<typename U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value)
    {
        return Complete(Value(std::move(value)), nullptr);
    }

    template<typename U = T>
        requires std::is_void_v<U>
    bool TrySetResult()
    {
        return Complete(Value {}, nullptr);
    }

    template<typename U = T>
        requires(!std::is_void_v<U>)
    void SetResult(U value)
    {
        if (!TrySetResult(std::move(value)))
            ThrowCompleted();
    }

    template<typename U = T>
        requires std::is_void_v<U>
    void SetResult()
    {
        if (!TrySetResult())
            ThrowCompleted();
    }

    bool TrySetException(std::exception_ptr exception) { return Complete(std::nullopt, std::move(exception)); }
    void SetException(std::exception_ptr exception)
    {
        if (!TrySetException(std::move(exception)))
            ThrowCompleted();
    }

    // Cancellation is stored as an ordinary exception, so awaiters receive it as a thrown
    // TaskCanceledException.
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(TaskCanceledException())); }
    void SetCanceled()
    {
        if (!TrySetCanceled())
            ThrowCompleted();
    }

private:
    // Static and given the state by value, so the coroutine frame keeps the state alive and does
    // not depend on the source object.
    static QCoro::Task<T> Await(std::shared_ptr<State> state)
    {
        co_await Awaiter(state);
        // Read without the lock: the waiter gets here only after seeing the completion under the
        // mutex or being resumed by Complete, and the outcome is final by then.
        if (state->exception)
            std::rethrow_exception(state->exception);
        // The value is copied, not moved, because other awaiters of the same state may still have
        // to read it. T must therefore be copyable.
        if constexpr (!std::is_void_v<T>)
            co_return *state->value;
    }

    bool Complete(std::optional<Value> value, std::exception_ptr exception)
    {
        std::vector<std::pair<std::coroutine_handle<>, ResumeContext>> waiters;
        {
            std::lock_guard lock(_state->mutex);
            // The first completion wins; a later one leaves the stored outcome untouched. After
            // SetResult(5), TrySetResult(7) returns false and awaiters still get 5.
            if (_state->completed)
                return false;
            _state->completed = true;
            _state->value = std::move(value);
            _state->exception = std::move(exception);
            waiters.swap(_state->waiters);
        }
        // Runs after unlocking and on the local list only. A waiter without an event queue
        // continues inline here, and it may query this source or ask for another task, both of
        // which lock the mutex.
        for (auto& [handle, context] : waiters)
            context.Resume(handle);
        return true;
    }

    [[noreturn]] static void ThrowCompleted()
    {
        throw Infrastructure::InvalidOperationException(
            QStringLiteral("An attempt was made to transition a task to a final state when it had already completed."));
    }

    std::shared_ptr<State> _state;
};

} // namespace Qorvalynx::Async
