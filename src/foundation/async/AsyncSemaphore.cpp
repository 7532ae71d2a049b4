/*
 * Admits coroutines to a limited number of slots, tracked by a free count and a queue of waiters
 * under one mutex. WaitAsync suspends through Awaiter, which takes a free slot or queues a Waiter;
 * Release and Cancel remove waiters from that queue and resume them. Whoever removes a waiter
 * under the mutex is the one that resumes it, so a release racing a cancellation cannot resume it
 * twice.
 */
#include "foundation/async/AsyncSemaphore.h"

#include "foundation/async/OperationCanceledException.h"
#include "foundation/infrastructure/Exceptions.h"

#include <algorithm>

namespace Qorvalynx::Async {

AsyncSemaphore::AsyncSemaphore(int initialCount, int maxCount)
    : _count(initialCount), _maxCount(maxCount)
{
    // A count of 0 with a maximum of 0 passes this check and is rejected by the next one, so a
    // constructed semaphore has a maximum of at least 1.
    if (initialCount < 0 || initialCount > maxCount)
        throw Infrastructure::ArgumentOutOfRangeException(QStringLiteral("initialCount"));
    if (maxCount <= 0)
        throw Infrastructure::ArgumentOutOfRangeException(QStringLiteral("maxCount"));
}

QCoro::Task<> AsyncSemaphore::WaitAsync(CancellationToken token)
{
    token.ThrowIfCancellationRequested();
    co_await Awaiter(this, std::move(token));
}

bool AsyncSemaphore::TryWait()
{
    std::lock_guard lock(_mutex);
    if (_count > 0 && _waiters.empty()) {
        --_count;
        return true;
    }
    return false;
}

void AsyncSemaphore::Release()
{
    std::shared_ptr<Waiter> next;
    {
        std::lock_guard lock(_mutex);
        if (!_waiters.empty()) {
            // The slot passes straight to the waiter and the count stays as it is, so no newcomer
            // can take it in between.
            next = std::move(_waiters.front());
            _waiters.pop_front();
        } else if (_count < _maxCount) {
            ++_count;
        } else {
            throw Infrastructure::InvalidOperationException(
                QStringLiteral("Adding the specified count to the semaphore would cause it to exceed its maximum count."));
        }
    }
    // Resumed after unlocking, since the coroutine may continue inline and call this semaphore
    // again, which would deadlock on the non-recursive mutex.
    if (next)
        next->context.Resume(next->handle);
}

int AsyncSemaphore::CurrentCount() const
{
    std::lock_guard lock(_mutex);
    return _count;
}

int AsyncSemaphore::WaitingCount() const
{
    std::lock_guard lock(_mutex);
    return static_cast<int>(_waiters.size());
}

void AsyncSemaphore::Cancel(const std::shared_ptr<Waiter>& waiter)
{
    {
        std::lock_guard lock(_mutex);
        auto it = std::find(_waiters.begin(), _waiters.end(), waiter);
        if (it == _waiters.end())
            return; // already admitted, or not queued yet
        _waiters.erase(it);
        waiter->cancelled = true;
    }
    waiter->context.Resume(waiter->handle);
}

bool AsyncSemaphore::Awaiter::await_suspend(std::coroutine_handle<> handle)
{
    _waiter = std::make_shared<Waiter>();
    _waiter->handle = handle;
    _waiter->context = ResumeContext::Current();

    if (_token.CanBeCanceled()) {
        // Registered before queuing: a cancellation that fires before the waiter is queued finds
        // nothing to remove, and the check under the lock below then sees it.
        std::weak_ptr<Waiter> weak = _waiter;
        AsyncSemaphore* semaphore = _semaphore;
        _waiter->registration.emplace(_token.StopToken(), [semaphore, weak]() {
            if (auto waiter = weak.lock())
                semaphore->Cancel(waiter);
        });
    }

    // Taken only after the registration: an already cancelled token runs the callback inside
    // emplace, and Cancel locks this same mutex.
    std::lock_guard lock(_semaphore->_mutex);
    if (_token.IsCancellationRequested()) {
        _waiter->cancelled = true;
        return false;
    }
    if (_semaphore->_count > 0 && _semaphore->_waiters.empty()) {
        --_semaphore->_count;
        return false;
    }
    _semaphore->_waiters.push_back(_waiter);
    return true;
}

void AsyncSemaphore::Awaiter::await_resume()
{
    // Ends the registration on every path, so a later cancellation no longer reaches a waiter that
    // was admitted.
    _waiter->registration.reset();
    if (_waiter->cancelled)
        throw OperationCanceledException();
}

} // namespace Qorvalynx::Async
