/*
 * Checks how work reaches the UI thread: run and waited for, queued and forgotten, or queued with
 * a task to wait on. The tests differ in the calling thread and in whether an application object
 * exists, and look at where the action ran, in which order, and who receives its exception. Tests
 * that call from a worker must keep the main thread's event queue moving, or the waiting worker
 * would never be served.
 */
#include <gtest/gtest.h>

#include "LoggedExceptions.h"

#include "foundation/async/WaitFor.h"
#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/Exceptions.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <thread>

using namespace Qorvalynx::Infrastructure;
using namespace Qt::StringLiterals;
using Qorvalynx::Async::WaitFor;

namespace {

// Runs work on a worker thread while the UI thread keeps serving its queue.
void RunOnWorkerServingUI(const std::function<void()>& work)
{
    // Written by the worker and read by the main thread, hence atomic.
    std::atomic<bool> done { false };
    std::thread worker([&] {
        // An exception must not escape from work: leaving a thread's function, it would end the
        // whole program, so callers catch inside.
        work();
        done = true;
    });
    // Joining straight away would deadlock, since the worker may be blocked until this thread runs
    // its action.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
}

} // namespace

TEST(DispatchTest, OnUIThreadFromWorkerReturnsAfterTheActionRanOnTheMainThread)
{
    QThread* ranOn = nullptr;
    bool effectSeenAfterReturn = false;
    RunOnWorkerServingUI([&] {
        int value = 0;
        ActionExtensions::OnUIThread([&] {
            ranOn = QThread::currentThread();
            value = 5;
        });
        // Reads 5 only if the call blocked until the action had finished.
        effectSeenAfterReturn = value == 5;
        EXPECT_FALSE(ActionExtensions::CheckAccess());
    });
    EXPECT_EQ(ranOn, QCoreApplication::instance()->thread());
    EXPECT_TRUE(effectSeenAfterReturn);
}

TEST(DispatchTest, OnUIThreadFromWorkerRaisesTheActionsFailureToTheCaller)
{
    bool caught = false;
    RunOnWorkerServingUI([&] {
        try {
            ActionExtensions::OnUIThread([] { throw std::runtime_error("on ui"); });
        } catch (const std::runtime_error&) {
            caught = true;
        }
    });
    EXPECT_TRUE(caught);
}

TEST(DispatchTest, OnTheUIThreadOnlyOnUIThreadRunsInline)
{
    EXPECT_TRUE(ActionExtensions::CheckAccess());
    std::vector<QString> order;
    ActionExtensions::OnUIThread([&] { order.push_back(QStringLiteral("inline")); });
    ActionExtensions::BeginOnUIThread([&] { order.push_back(QStringLiteral("begin")); });
    auto task = ActionExtensions::OnUIThreadAsync([&] { order.push_back(QStringLiteral("async")); });
    order.push_back(QStringLiteral("returned"));
    // Nothing has served the queue yet, so both queued actions are still pending; waiting for the
    // task then lets the earlier one run first.
    EXPECT_FALSE(task.isReady());
    WaitFor(task);
    EXPECT_EQ(order, (std::vector<QString> { u"inline"_s, u"returned"_s, u"begin"_s, u"async"_s }));
}

TEST(DispatchTest, QueuedFailuresGoToTheLoggerOrTheTask)
{
    // Has to exist before the failure, in order to record it.
    Qorvalynx::Tests::LoggedExceptions spy;
    ActionExtensions::BeginOnUIThread([] { throw std::runtime_error("queued failure"); });
    QCoreApplication::processEvents();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.messages.at(0), u"queued failure"_s);

    // Here the failure travels in the task and is rethrown to whoever waits for it.
    EXPECT_THROW(WaitFor(ActionExtensions::OnUIThreadAsync([] { throw std::logic_error("async failure"); })),
        std::logic_error);
}

// Run by the second test entry with "--no-app": no application object, so no dispatcher.
TEST(NoAppDispatchTest, WithoutDispatcherOnlyOnUIThreadWorksAndRunsInline)
{
    if (QCoreApplication::instance())
        GTEST_SKIP() << "needs --no-app";
    EXPECT_TRUE(ActionExtensions::CheckAccess());
    bool ran = false;
    ActionExtensions::OnUIThread([&] { ran = true; });
    EXPECT_TRUE(ran);

    std::thread::id ranOn;
    std::thread worker([&] { ActionExtensions::OnUIThread([&] { ranOn = std::this_thread::get_id(); }); });
    // Read before the join: afterwards the thread object has only the default id, which would also
    // equal a ranOn that was never set.
    const auto workerId = worker.get_id();
    worker.join();
    EXPECT_EQ(ranOn, workerId);

    bool queued = false;
    try {
        ActionExtensions::BeginOnUIThread([&] { queued = true; });
        ADD_FAILURE() << "BeginOnUIThread did not fail";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Dispatcher not available");
    }
    try {
        // The call itself must throw; a failure merely stored in the returned task would reach the
        // ADD_FAILURE line.
        auto task = ActionExtensions::OnUIThreadAsync([&] { queued = true; });
        ADD_FAILURE() << "OnUIThreadAsync did not fail";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Dispatcher not available");
    }
    EXPECT_THROW(ActionExtensions::ValidateDispatcher(), InvalidOperationException);
    EXPECT_FALSE(queued);
}
