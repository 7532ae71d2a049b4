#pragma once

#include "foundation/async/CancellationToken.h"
#include "foundation/async/ResumeContext.h"

#include <QCoro/QCoroTask>

#include <climits>
#include <coroutine>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

namespace Qorvalynx::Async {

// A counting semaphore for coroutines. Waiters never block their thread and are admitted strictly
// in the order in which they began to wait: a released slot is handed to the first waiter, which
// continues in its own context (see ResumeContext). A free slot is taken without suspending.
class AsyncSemaphore
{
public:
    explicit AsyncSemaphore(int initialCount, int maxCount = INT_MAX);
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;

    // Waits for a slot. A cancelled token ends the wait with OperationCanceledException and takes
    // no slot.
    QCoro::Task<> WaitAsync(CancellationToken token = {});

    // Takes a slot when one is free and nobody waits; never suspends.
    bool TryWait();

    // Gives a slot back (to the first waiter, if any). Releasing above the maximum count fails with
    // InvalidOperationException.
    void Release();

    int CurrentCount() const;
    int WaitingCount() const;

private:
    struct Waiter
    {
        std::coroutine_handle<> handle;
        ResumeContext context;
        bool cancelled = false;
        std::optional<std::stop_callback<std::function<void()>>> registration;
    };

    class Awaiter
    {
    public:
        Awaiter(AsyncSemaphore* semaphore, CancellationToken token)
            : _semaphore(semaphore), _token(std::move(token))
        {
        }
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> handle);
        void await_resume();

    private:
        AsyncSemaphore* _semaphore;
        CancellationToken _token;
        std::shared_ptr<Waiter> _waiter;
    };

    void Cancel(const std::shared_ptr<Waiter>& waiter);

    mutable std::mutex _mutex;
    int _count;
    int _maxCount;
    std::deque<std::shared_ptr<Waiter>> _waiters;
};

} // namespace Qorvalynx::Async
