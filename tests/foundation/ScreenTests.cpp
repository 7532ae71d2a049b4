/*
 * Checks the life cycle of screens, the work they run and the conductors that hold them.
 * RunTaskAsync counts a run as loading until it ends, and hands cancellable work a token that
 * Close cancels on a screen that was activated. Loading and the number of running tasks are
 * separate counts, and several tests rely on their drifting apart. A conductor is itself a screen:
 * it passes activation, hiding and closing on to its items, so the hook counters of TestScreen
 * show what reached each item.
 */
#include <gtest/gtest.h>

#include "LoggedExceptions.h"
#include "foundation/async/TaskCompletionSource.h"
#include "foundation/async/WaitFor.h"
#include "foundation/mvvm/BaseConductor.h"

#include <QSignalSpy>

using namespace Qorvalynx::ViewModels;
using namespace Qorvalynx::Async;
using namespace Qt::StringLiterals;

namespace {

class TestScreen : public BaseScreen
{
public:
    explicit TestScreen(QString name = {}) : name(std::move(name)) {}

    // Answers before returning, so the tests can read the result right after the call.
    void CanClose(std::function<void(bool)> callback) override { callback(canClose); }

    QString name;
    bool canClose = true;
    // One counter per hook, so that a hook run twice shows up as well as one left out.
    int initialized = 0, activated = 0, deactivated = 0, closed = 0, hidden = 0, shown = 0;

protected:
    void OnInitialize() override { ++initialized; }
    void OnActivate() override { ++activated; }
    void OnDeactivate() override { ++deactivated; }
    void OnClose() override { ++closed; }
    void OnHide() override { ++hidden; }
    void OnShow() override { ++shown; }
};

class TestConductor : public BaseConductor<TestScreen>
{
};

// Completes when the token is cancelled, as work that observes its token does.
QCoro::Task<int> WaitForCancellation(CancellationToken token, std::shared_ptr<TaskCompletionSource<int>> gate)
{
    // The local keeps the registration in the coroutine frame while the gate is awaited, and the
    // callback shares ownership of the gate. TrySetCanceled tolerates a gate that already has its
    // result.
    auto registration = token.Register([gate] { gate->TrySetCanceled(); });
    co_return co_await gate->Task();
}

} // namespace

TEST(BaseScreenTest, OverlappingRunsKeepIsLoadingUntilBothEnd)
{
    TestScreen screen;
    QSignalSpy loading(&screen, &BaseScreen::IsLoadingChanged);
    TaskCompletionSource<int> first;
    TaskCompletionSource<> second;
    auto run1 = screen.RunTaskAsync([&]() { return first.Task(); });
    auto run2 = screen.RunTaskAsync([&](CancellationToken) { return second.Task(); });
    EXPECT_TRUE(screen.IsLoading());
    // The loading count goes from 2 to 1 here, so IsLoading stays true until the second run ends
    // as well.
    first.SetResult(4);
    EXPECT_EQ(WaitFor(run1), 4);
    EXPECT_TRUE(screen.IsLoading());
    second.SetResult();
    WaitFor(run2);
    EXPECT_FALSE(screen.IsLoading());
    EXPECT_EQ(screen.RunningTaskCount(), 0);

    const int raised = loading.count();
    // Nothing is loading, so the counter must stay at 0 and not drop to -1. The signal is still
    // raised once.
    screen.SetIsLoading(false);
    EXPECT_EQ(screen.LoadingCounter(), 0);
    EXPECT_EQ(loading.count(), raised + 1);
}

TEST(BaseScreenTest, LifeCycleHooksRunInTheirOrderAndOnlyWhenDue)
{
    TestScreen screen;
    screen.Activate();
    screen.Activate();
    EXPECT_EQ(screen.initialized, 1);
    EXPECT_EQ(screen.activated, 1);
    screen.Deactivate();
    screen.Deactivate();
    // Activating again runs OnActivate a second time, but initialization happens once in a
    // screen's life.
    screen.Activate();
    EXPECT_EQ(screen.initialized, 1);
    EXPECT_EQ(screen.deactivated, 1);
    EXPECT_EQ(screen.activated, 2);

    // Nothing was hidden before, so Show does not run its hook.
    screen.Show();
    EXPECT_EQ(screen.shown, 0);
    screen.Hide();
    // Each Hide runs the hook, giving 2, but hiding is a state and not a count: one Show undoes
    // both, and the next one does nothing.
    screen.Hide();
    EXPECT_EQ(screen.hidden, 2);
    screen.Show();
    screen.Show();
    EXPECT_EQ(screen.shown, 1);

    bool answer = false;
    BaseScreen defaults;
    defaults.CanClose([&](bool canClose) { answer = canClose; });
    EXPECT_TRUE(answer);
}

TEST(BaseScreenTest, CloseBeforeActivationDoesNothing)
{
    TestScreen screen;
    auto gate = std::make_shared<TaskCompletionSource<int>>();
    auto run = screen.RunTaskAsync([gate](CancellationToken token) { return WaitForCancellation(token, gate); });
    // The screen was never activated, so Close neither runs OnClose nor cancels the token. The run
    // stays pending until the gate is set by hand, and its result of 1 is delivered.
    screen.Close();
    EXPECT_EQ(screen.closed, 0);
    EXPECT_EQ(screen.RunningTaskCount(), 1);
    EXPECT_FALSE(run.isReady());
    gate->SetResult(1);
    EXPECT_EQ(WaitFor(run), 1);
}

TEST(BaseScreenTest, CloseCancelsRunningWorkQuietly)
{
    Qorvalynx::Tests::LoggedExceptions logged;
    TestScreen screen;
    screen.Activate();
    auto gate = std::make_shared<TaskCompletionSource<int>>();
    auto observing = screen.RunTaskAsync([gate](CancellationToken token) { return WaitForCancellation(token, gate); });

    TaskCompletionSource<int> unaware;
    auto ignoring = screen.RunTaskAsync([&]() { return unaware.Task(); });
    EXPECT_EQ(screen.RunningTaskCount(), 2);

    screen.Close();
    EXPECT_EQ(screen.closed, 1);
    // Close forgets both runs at once, although one of them is still pending.
    EXPECT_EQ(screen.RunningTaskCount(), 0);
    EXPECT_TRUE(screen.IsInitialized());
    // The observing run ends quietly with the default result.
    EXPECT_EQ(WaitFor(observing), 0);
    // The run that ignores its token still counts as loading, even though the running count is
    // already 0.
    EXPECT_TRUE(screen.IsLoading());

    // The run that never saw its token goes on to its end, and ends without touching the source
    // that Close already cancelled and disposed.
    unaware.SetResult(9);
    EXPECT_EQ(WaitFor(ignoring), 9);
    EXPECT_FALSE(screen.IsLoading());
    EXPECT_EQ(logged.count(), 0);
}

TEST(BaseScreenTest, FailingRunRaisesAndKeepsItsSourceUntilClose)
{
    TestScreen screen;
    screen.Activate();
    auto run = screen.RunTaskAsync([]() -> QCoro::Task<> {
        throw std::runtime_error("load failed");
        // Never reached, but it makes the lambda a coroutine, so the exception is stored in the
        // task instead of leaving the call.
        co_return;
    });
    EXPECT_THROW(WaitFor(run), std::runtime_error);
    EXPECT_FALSE(screen.IsLoading());
    // The failure ends the loading state but does not remove the run's cancellation source; Close
    // does that.
    EXPECT_EQ(screen.RunningTaskCount(), 1);
    screen.Close();
    EXPECT_EQ(screen.RunningTaskCount(), 0);

    // A function that throws before returning its task follows the same rules.
    auto early = screen.RunTaskAsync([](CancellationToken) -> QCoro::Task<int> { throw std::logic_error("early"); });
    // This lambda is no coroutine and throws straight out of the call, before there is any task to
    // hold the error. The caller still meets it when waiting for the run.
    EXPECT_THROW(WaitFor(early), std::logic_error);
    EXPECT_FALSE(screen.IsLoading());
}

TEST(BaseScreenTest, RunThatEndsAfterTheScreenWasDeletedTouchesNothing)
{
    auto* screen = new TestScreen;
    screen->Activate();
    TaskCompletionSource<int> gate;
    auto run = screen->RunTaskAsync([&]() { return gate.Task(); });
    screen->Close();
    delete screen;
    // The run resumes with its screen gone, so its final steps must not reach for the loading
    // count or the list of sources.
    gate.SetResult(3);
    EXPECT_EQ(WaitFor(run), 3);
}

TEST(BaseScreenTest, StartedTasksAndActionsAreCountedAsLoading)
{
    TestScreen screen;
    TaskCompletionSource<QString> started;
    auto run = screen.RunTaskAsync(started.Task());
    EXPECT_TRUE(screen.IsLoading());
    // A task that was started elsewhere can no longer be given a token, so it counts as loading
    // but not as a running task.
    EXPECT_EQ(screen.RunningTaskCount(), 0);
    started.SetResult(u"done"_s);
    EXPECT_EQ(WaitFor(run), u"done"_s);
    EXPECT_FALSE(screen.IsLoading());

    std::atomic<bool> ran { false };
    WaitFor(screen.RunTaskAsync([&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(screen.IsLoading());
}

TEST(BaseConductorTest, ActivatingItemsMovesActivationAndParenthood)
{
    TestConductor conductor;
    auto a = std::make_shared<TestScreen>(u"A"_s);
    auto b = std::make_shared<TestScreen>(u"B"_s);
    conductor.ActivateItem(a);
    EXPECT_EQ(conductor.ActiveItem(), a);
    EXPECT_EQ(a->activated, 0); // the conductor is not active yet
    EXPECT_EQ(a->Parent(), &conductor);

    // Attached after the first activation, so it would only see a change caused by repeating it.
    QSignalSpy changes(&conductor, &Qorvalynx::Infrastructure::PropertyChangedBase::PropertyChanged);
    conductor.ActivateItem(a);
    EXPECT_EQ(changes.count(), 0);

    conductor.Activate();
    EXPECT_EQ(a->activated, 1);
    // Switching deactivates the old item without closing it. Both stay in Items, which
    // ActivateItem filled by itself.
    conductor.ActivateItem(b);
    EXPECT_EQ(a->deactivated, 1);
    EXPECT_EQ(a->closed, 0);
    EXPECT_EQ(b->activated, 1);
    EXPECT_EQ(b->Parent(), &conductor);
    EXPECT_EQ(conductor.ActiveItem(), b);
    EXPECT_EQ(conductor.Items().Count(), 2);

    conductor.Hide();
    conductor.Show();
    EXPECT_EQ(b->hidden, 1);
    EXPECT_EQ(b->shown, 1);
    conductor.Deactivate();
    EXPECT_EQ(b->deactivated, 1);
}

TEST(BaseConductorTest, ChangeActiveItemWithNoneChoosesTheNeighbour)
{
    struct Case
    {
        int active;
        QString expected;
    };
    // The item before the active one is preferred: index 2 goes to 1 (B) and index 1 goes to 0
    // (A). Index 0 has none before it and takes the next, B.
    for (const Case& c : { Case { 0, u"B"_s }, Case { 2, u"B"_s }, Case { 1, u"A"_s } }) {
        TestConductor conductor;
        std::vector<std::shared_ptr<TestScreen>> items { std::make_shared<TestScreen>(u"A"_s),
            std::make_shared<TestScreen>(u"B"_s), std::make_shared<TestScreen>(u"C"_s) };
        for (const auto& item : items)
            conductor.Items().Add(item);
        conductor.ActivateItem(items[static_cast<size_t>(c.active)]);
        conductor.ChangeActiveItem(nullptr, false);
        // The next line dereferences the item, so the test must stop here on null.
        ASSERT_NE(conductor.ActiveItem(), nullptr);
        EXPECT_EQ(conductor.ActiveItem()->name, c.expected) << "active " << c.active;
    }
    auto only = std::make_shared<TestScreen>();
    // The only item has no neighbour, so nothing is left to activate.
    EXPECT_EQ(TestConductor::DetermineNextItemToActivate({ only }, 0), nullptr);
}

TEST(BaseConductorTest, ClosingItemsAndTheConductor)
{
    TestConductor conductor;
    conductor.Activate();
    auto a = std::make_shared<TestScreen>(u"A"_s);
    auto b = std::make_shared<TestScreen>(u"B"_s);
    conductor.Items().Add(a);
    conductor.Items().Add(b);
    // Adding to Items is enough to set the parent; activation is not needed.
    EXPECT_EQ(b->Parent(), &conductor);
    conductor.ActivateItem(a);
    // Closing the active item moves activation to its neighbour and also removes the item and
    // clears its parent.
    conductor.CloseItem(a);
    EXPECT_EQ(conductor.ActiveItem(), b);
    EXPECT_EQ(a->closed, 1);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(conductor.Items().Count(), 1);

    bool answer = false;
    conductor.CanClose([&](bool canClose) { answer = canClose; });
    EXPECT_TRUE(answer);
    b->canClose = false;
    conductor.CanClose([&](bool canClose) { answer = canClose; });
    EXPECT_FALSE(answer);
    // Asking is only a question: neither answer removed or closed an item.
    EXPECT_EQ(conductor.Items().Count(), 1);

    TestConductor empty;
    // The answer is still false from b, so true proves that the callback ran without any items.
    empty.CanClose([&](bool canClose) { answer = canClose; });
    EXPECT_TRUE(answer);

    auto c = std::make_shared<TestScreen>();
    auto d = std::make_shared<TestScreen>();
    conductor.Items().Add(c);
    conductor.Items().Add(d);
    // Only the active item was activated by the conductor. Close does nothing on a screen that was
    // never activated, so c and d would otherwise not be counted.
    for (const auto& item : conductor.Items())
        item->Activate();
    conductor.Close();
    EXPECT_EQ(b->closed + c->closed + d->closed, 3);
    EXPECT_EQ(c->deactivated, 1);
    EXPECT_EQ(conductor.Items().Count(), 0);
    EXPECT_EQ(conductor.ActiveItem(), b); // keeps its last value
}
