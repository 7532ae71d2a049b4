/*
 * Exercises the coroutine helpers on a Qt event loop: cancellation, a semaphore, completion
 * sources, joined tasks, detached tasks and work on the thread pool. A QCoro task runs eagerly up
 * to its first suspension, so a test can start a coroutine, look at isReady at once and only then
 * trigger what finishes it. Resumption may need the event loop, so tests run it through WaitFor or
 * Drain before they look at results. Coroutines here hold references to locals of the test, so
 * those locals must outlive the tasks.
 */
#include <gtest/gtest.h>

#include "LoggedExceptions.h"

#include "foundation/async/AsyncSemaphore.h"
#include "foundation/async/CancellationToken.h"
#include "foundation/async/OperationCanceledException.h"
#include "foundation/async/TaskCompletionSource.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/async/WaitFor.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/Exceptions.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <thread>

using namespace Qorvalynx::Async;
using Qorvalynx::Infrastructure::ExceptionLogger;
using Qorvalynx::Infrastructure::InvalidOperationException;

namespace {

// Makes several passes because one resumed coroutine can post another resumption. A pass handles
// what is pending and does not wait for later events, so this helps only with work that is already
// queued.
void Drain()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Records the id after the wait succeeds, so order shows the sequence of admission and a cancelled
// wait leaves no entry. The slot is never given back here; the test calls Release itself. The
// token is taken by value, which keeps a copy in the coroutine frame.
QCoro::Task<> TakeSlot(AsyncSemaphore& semaphore, std::vector<int>& order, int id, CancellationToken token = {})
{
    co_await semaphore.WaitAsync(token);
    order.push_back(id);
}

} // namespace

TEST(CancellationTokenSourceTest, CancelRunsCallbacksAndLinksPropagate)
{
    CancellationTokenSource parent;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({ parent.Token() });
    int calls = 0;
    auto registration = linked->Token().Register([&] { ++calls; });
    EXPECT_FALSE(linked->IsCancellationRequested());
    parent.Cancel();
    parent.Cancel(); // idempotent
    EXPECT_TRUE(linked->IsCancellationRequested());
    // Two cancels of the parent give one run: the linked source passes on the first and the second
    // has no effect.
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(linked->Token().ThrowIfCancellationRequested(), OperationCanceledException);

    // Registering on a cancelled token runs the callback at once.
    auto late = linked->Token().Register([&] { ++calls; });
    EXPECT_EQ(calls, 2);

    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

TEST(CancellationTokenSourceTest, DisposedSourceRefusesCancel)
{
    CancellationTokenSource source;
    source.Dispose();
    // Disposing twice is allowed, whereas cancelling afterwards throws.
    source.Dispose();
    EXPECT_TRUE(source.IsDisposed());
    EXPECT_THROW(source.Cancel(), InvalidOperationException);
}

TEST(AsyncSemaphoreTest, FreeSlotIsTakenWithoutSuspendingAndWaitersAreAdmittedInOrder)
{
    // Starts with one free slot out of at most one: the first call takes it, and the next two have
    // to queue.
    AsyncSemaphore semaphore(1, 1);
    std::vector<int> order;
    auto first = TakeSlot(semaphore, order, 1);
    EXPECT_TRUE(first.isReady());
    auto second = TakeSlot(semaphore, order, 2);
    auto third = TakeSlot(semaphore, order, 3);
    EXPECT_EQ(semaphore.WaitingCount(), 2);
    EXPECT_FALSE(semaphore.TryWait());

    // Hands the slot straight to the second waiter, even though its coroutine may not have resumed
    // yet.
    semaphore.Release();
    // A slot handed to a waiter is not free for newcomers.
    EXPECT_FALSE(semaphore.TryWait());
    WaitFor(second);
    EXPECT_EQ(order, (std::vector<int> { 1, 2 }));
    semaphore.Release();
    WaitFor(third);
    EXPECT_EQ(order, (std::vector<int> { 1, 2, 3 }));
    // The third waiter still holds the slot. Returning it brings the count to the maximum of 1,
    // which is why one more Release throws.
    semaphore.Release();
    EXPECT_EQ(semaphore.CurrentCount(), 1);
    EXPECT_THROW(semaphore.Release(), InvalidOperationException);
}

TEST(AsyncSemaphoreTest, CancelledWaiterLeavesTheQueueAndTakesNoSlot)
{
    AsyncSemaphore semaphore(1);
    std::vector<int> order;
    CancellationTokenSource source;
    auto holder = TakeSlot(semaphore, order, 1);
    auto cancelled = TakeSlot(semaphore, order, 2, source.Token());
    auto next = TakeSlot(semaphore, order, 3);
    source.Cancel();
    // The exception leaves TakeSlot before push_back, so id 2 never reaches order.
    EXPECT_THROW(WaitFor(cancelled), OperationCanceledException);
    EXPECT_EQ(semaphore.WaitingCount(), 1);
    // The slot must go past the cancelled waiter to id 3. If the cancelled one still counted, the
    // slot would be lost on it and the next WaitFor would have nothing to finish it.
    semaphore.Release();
    WaitFor(next);
    EXPECT_EQ(order, (std::vector<int> { 1, 3 }));

    // An already cancelled token fails before queuing.
    EXPECT_THROW(WaitFor(semaphore.WaitAsync(source.Token())), OperationCanceledException);
}

TEST(AsyncSemaphoreTest, ReleaseFromWorkerResumesWaiterOnItsOwnThread)
{
    // With no slot at the start the wait has to suspend, so the resumption is really put to the
    // test.
    AsyncSemaphore semaphore(0);
    QThread* resumedOn = nullptr;
    // The coroutine reads its captures through the closure, which must outlive it: a named lambda,
    // not a temporary invoked in place.
    auto wait = [&]() -> QCoro::Task<> {
        co_await semaphore.WaitAsync();
        resumedOn = QThread::currentThread();
    };
    auto waiter = wait();
    std::thread worker([&] { semaphore.Release(); });
    // Joining before the event loop runs means Release has already returned on the worker. The
    // waiter then continues in WaitFor on the main thread, not inside the worker's call.
    worker.join();
    WaitFor(waiter);
    EXPECT_EQ(resumedOn, QCoreApplication::instance()->thread());
}

TEST(TaskCompletionSourceTest, CompletesEveryAwaiterOnceAndRefusesSecondCompletion)
{
    TaskCompletionSource<int> source;
    // Taken before completion, while the later source.Task() is taken after it; both must yield
    // 42.
    auto before = source.Task();
    EXPECT_FALSE(before.isReady());
    std::thread worker([&] { source.SetResult(42); });
    worker.join();
    EXPECT_EQ(WaitFor(before), 42);
    EXPECT_EQ(WaitFor(source.Task()), 42);
    // The two forms differ on a completed source: TrySetResult reports false and SetResult throws.
    // Neither may change the stored 42.
    EXPECT_FALSE(source.TrySetResult(1));
    EXPECT_THROW(source.SetResult(1), InvalidOperationException);

    TaskCompletionSource<> failing;
    failing.SetException(std::make_exception_ptr(std::runtime_error("broken")));
    EXPECT_THROW(WaitFor(failing.Task()), std::runtime_error);

    TaskCompletionSource<> cancelled;
    cancelled.SetCanceled();
    EXPECT_THROW(WaitFor(cancelled.Task()), OperationCanceledException);
}

TEST(TaskExtensionsTest, WhenAllWaitsForEveryTaskBeforeRaisingTheFirstFailure)
{
    TaskCompletionSource<int> a, b, c;
    std::vector<QCoro::Task<int>> tasks;
    tasks.push_back(a.Task());
    tasks.push_back(b.Task());
    tasks.push_back(c.Task());
    auto all = WhenAll(std::move(tasks));
    // Completed out of order on purpose: results follow the position in the input vector, not the
    // order of completion.
    b.SetResult(2);
    a.SetResult(1);
    Drain();
    EXPECT_FALSE(all.isReady());
    c.SetResult(3);
    EXPECT_EQ(WaitFor(all), (std::vector<int> { 1, 2, 3 }));

    TaskCompletionSource<> x, y;
    std::vector<QCoro::Task<>> voids;
    voids.push_back(x.Task());
    voids.push_back(y.Task());
    auto failing = WhenAll(std::move(voids));
    // The failure is known now but held back until y has finished too, so no task is still running
    // when the caller sees the exception.
    x.SetException(std::make_exception_ptr(std::runtime_error("first")));
    Drain();
    EXPECT_FALSE(failing.isReady());
    y.SetResult();
    EXPECT_THROW(WaitFor(failing), std::runtime_error);
}

TEST(TaskExtensionsTest, DetachedFailureReachesTheExceptionLogger)
{
    // Created before the task is detached, so that it is already listening when the failure is
    // logged.
    Qorvalynx::Tests::LoggedExceptions spy;
    TaskCompletionSource<> source;
    // This closure is a temporary, which is fine because it captures nothing: the inner task is a
    // by-value parameter and lives in the coroutine frame.
    Detach([](QCoro::Task<> inner) -> QCoro::Task<> {
        co_await inner;
        throw std::runtime_error("detached failure");
    }(source.Task()));
    // The coroutine is still suspended on inner, so nothing has been thrown yet.
    EXPECT_EQ(spy.count(), 0);
    source.SetResult();
    Drain();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.messages.at(0), QStringLiteral("detached failure"));
}

TEST(TaskExtensionsTest, RunOnThreadPoolReturnsResultAndRaisesFailure)
{
    QThread* ranOn = nullptr;
    // Capturing ranOn by reference is sound because WaitFor does not return until the work has
    // ended.
    int value = WaitFor(RunOnThreadPool([&] {
        ranOn = QThread::currentThread();
        return 7;
    }));
    EXPECT_EQ(value, 7);
    EXPECT_NE(ranOn, QCoreApplication::instance()->thread());
    EXPECT_THROW(WaitFor(RunOnThreadPool([] { throw std::logic_error("pool"); })), std::logic_error);
}

TEST(TaskExtensionsTest, RunOnThreadPoolKeepsCapturedValuesAliveUntilTheWorkEnds)
{
    // The work owns what it captured; nothing of it may be freed while the pool still runs it.
    for (int round = 0; round < 20; ++round) {
        QStringList names;
        for (int i = 0; i < 200; ++i)
            names.append(QStringLiteral("row %1").arg(i));
        // Captures the list by value, so the work reads its own copy. The texts run from "row 0"
        // to "row 199": 10 of 5 characters, 90 of 6 and 100 of 7, which makes 1290.
        const qsizetype total = WaitFor(RunOnThreadPool([names] {
            qsizetype length = 0;
            for (const QString& name : names)
                length += name.size();
            return length;
        }));
        EXPECT_GT(total, 0);
        int ran = 0;
        // Covers work that returns nothing; the result comes back through ran, which outlives the
        // wait.
        WaitFor(RunOnThreadPool([names, &ran] { ran = int(names.size()); }));
        EXPECT_EQ(ran, 200);
    }
}
