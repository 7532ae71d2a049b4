/*
 * Exercises CustomFrame's navigation: what ends up on the page stack and in the content grid,
 * which events and page hooks run and in what order, and how failures, cancellation and
 * overlapping calls leave the frame. Pages are RecordingPage objects that log their hooks, while
 * EventCounter records the frame's own events. Navigations are coroutines, so the tests either
 * wait for one with Await or start it and inspect the frame midway. Tests that look inside a
 * transition use a short ScalePageAnimation so that it spans several turns of the event loop.
 */
#include "FrameTestSupport.h"

#include "controls/ControlErrors.h"
#include "controls/paging/NavigationEventArgs.h"
#include "controls/paging/NavigationChrome.h"
#include "controls/paging/animations/ScalePageAnimation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace Qorvalynx::Controls;
using namespace Qorvalynx::Controls::Testing;
using namespace Qt::StringLiterals;

namespace {

// Records what a frame raises from the moment of construction, so tests create it after their
// setup navigations to leave those out. The connections belong to the frame and capture this, so
// the counter must stay in place and alive while the frame can still raise these events.
struct EventCounter
{
    QList<NavigationMode> navigatingModes;
    QStringList navigatingTargets;
    QList<NavigationMode> navigatedModes;
    int removed = 0;

    explicit EventCounter(CustomFrame* frame)
    {
        QObject::connect(frame, &CustomFrame::Navigating, frame, [this](CustomNavigatingCancelEventArgs* args) {
            navigatingModes << args->Mode();
            navigatingTargets << args->SourcePageType();
        });
        QObject::connect(frame, &CustomFrame::Navigated, frame,
                         [this](CustomNavigationEventArgs* args) { navigatedModes << args->Mode(); });
        QObject::connect(frame, &CustomFrame::PageRemovedFromStack, frame,
                         [this](PageRemovedFromStackEventArgs*) { ++removed; });
    }
    // Targets are left out of the sum because each one is appended together with its mode. Zero
    // means that none of the three events was raised.
    int Total() const { return navigatingModes.size() + navigatedModes.size() + removed; }
};

} // namespace

TEST(CustomFrameTest, FirstNavigationShowsThePageWithoutNavigatingOrAnimation)
{
    FrameFixture f;
    ScalePageAnimation animation;
    // With an animation set, the opacity and scale of 1.0 checked below show that the first page
    // was not left in some animated state.
    f.frame->SetPageAnimation(&animation);
    EventCounter events(f.frame);

    EXPECT_TRUE(f.Navigate(u"A"_s, 7));

    // There is no page to leave on the first navigation, so Navigating stays silent and only
    // Navigated, with mode New, is raised.
    EXPECT_TRUE(events.navigatingModes.isEmpty());
    EXPECT_EQ(events.navigatedModes, QList<NavigationMode>{NavigationMode::New});
    EXPECT_FALSE(f.frame->CanGoBack());
    EXPECT_FALSE(f.frame->CanGoForward());
    // The depth includes the current page: one page gives 1, not 0.
    EXPECT_EQ(f.frame->BackStackDepth(), 1);
    ASSERT_NE(f.Current(), nullptr);
    EXPECT_EQ(f.frame->CurrentPage()->Parameter().toInt(), 7);
    EXPECT_EQ(f.Current()->opacity(), 1.0);
    EXPECT_EQ(f.Current()->scale(), 1.0);
    // What sits in the grid is the page's InternalPage, not the page object itself, and
    // comparisons of grid children throughout these tests rely on that.
    EXPECT_EQ(f.frame->ContentGrid()->childItems(), QList<QQuickItem*>{f.Current()->InternalPage()});
    EXPECT_EQ(f.Current()->Frame(), f.frame);
    EXPECT_TRUE(f.frame->ContentGrid()->IsHitTestVisible());
    EXPECT_FALSE(f.frame->IsNavigating());
}

TEST(CustomFrameTest, CancelledNavigatingLeavesStackPageAndGridUnchanged)
{
    FrameFixture f;
    f.Navigate(u"A"_s);
    RecordingPage* a = f.Current();
    // Connected after A is shown, so it cancels only the navigation to B.
    QObject::connect(f.frame, &CustomFrame::Navigating, f.frame,
                     [](CustomNavigatingCancelEventArgs* args) { args->SetCancel(true); });

    EXPECT_FALSE(f.Navigate(u"B"_s));

    EXPECT_EQ(f.frame->BackStackDepth(), 1);
    EXPECT_EQ(f.frame->StackCount(), 1);
    EXPECT_EQ(f.Current(), a);
    EXPECT_EQ(f.frame->ContentGrid()->childItems(), QList<QQuickItem*>{a->InternalPage()});
    // Cancelling comes early enough that A is never told it was left.
    EXPECT_FALSE(f.log.contains(u"NavigatedFrom:A"_s));
}

TEST(CustomFrameTest, PageHookCancelStopsTheNavigationBeforeNavigating)
{
    FrameFixture f;
    f.Navigate(u"A"_s);
    // The page's own hook is asked before the frame raises Navigating, so a cancel here leaves
    // navigatingModes empty.
    f.Current()->CancelNavigatingFrom = true;
    EventCounter events(f.frame);

    EXPECT_FALSE(f.Navigate(u"B"_s));
    EXPECT_TRUE(events.navigatingModes.isEmpty());
    EXPECT_EQ(f.frame->StackCount(), 1);
}

TEST(CustomFrameTest, NavigatingFromTheMiddleRemovesLaterEntriesBeforeTheTransition)
{
    FrameFixture f;
    for (const auto& name : {u"A"_s, u"B"_s, u"C"_s, u"D"_s})
        f.Navigate(name);
    // The stack is A, B, C, D at indices 0 to 3. Going back to 1 makes B current and leaves C and
    // D ahead of it.
    ASSERT_TRUE(Await(f.frame->GoBackToAsync(1)));
    RecordingPage* b = f.Page(1);

    QStringList removedNames;
    QObject::connect(f.frame, &CustomFrame::PageRemovedFromStack, f.frame, [&](PageRemovedFromStackEventArgs* args) {
        auto* page = static_cast<RecordingPage*>(args->Page());
        // An entry may hold no page instance, in which case a dash is recorded in place of a name.
        removedNames << (page ? page->Name : u"-"_s);
        // Still before the transition: B is the current page and the only one in the grid.
        EXPECT_EQ(f.frame->CurrentPageContent(), b);
        EXPECT_EQ(f.frame->ContentGrid()->childItems(), QList<QQuickItem*>{b->InternalPage()});
    });

    EXPECT_TRUE(f.Navigate(u"E"_s));

    // Later entries go from the end backwards, D before C. With E added the stack is A, B, E,
    // hence a count of 3.
    EXPECT_EQ(removedNames, (QStringList{u"D"_s, u"C"_s}));
    EXPECT_EQ(f.frame->StackCount(), 3);
    EXPECT_EQ(f.Current()->Name, u"E"_s);
    EXPECT_EQ(f.frame->BackStackDepth(), 3);
}

TEST(CustomFrameTest, GoBackToKeepsTheForwardEntriesUnlessDisabled)
{
    // A new fixture per pass keeps the stack of one setting out of the other.
    for (const bool disableForward : {false, true}) {
        SCOPED_TRACE(disableForward);
        FrameFixture f;
        f.frame->SetDisableForwardStack(disableForward);
        for (const auto& name : {u"A"_s, u"B"_s, u"C"_s, u"D"_s})
            f.Navigate(name);
        EventCounter events(f.frame);

        EXPECT_TRUE(Await(f.frame->GoBackToAsync(0)));

        EXPECT_EQ(f.Current()->Name, u"A"_s);
        EXPECT_EQ(f.Current()->LastNavigatedToMode, NavigationMode::Back);
        // Jumping from index 3 to 0 is a single navigation: one Navigating event that names A,
        // with none for C or B on the way.
        EXPECT_EQ(events.navigatingModes, QList<NavigationMode>{NavigationMode::Back});
        EXPECT_EQ(events.navigatingTargets, QStringList{u"A"_s});
        // With the forward stack disabled B, C and D are removed, leaving 1 entry and 3 removals;
        // otherwise the 4 entries stay and nothing is removed.
        EXPECT_EQ(f.frame->StackCount(), disableForward ? 1 : 4);
        EXPECT_EQ(f.frame->CanGoForward(), !disableForward);
        EXPECT_EQ(events.removed, disableForward ? 3 : 0);
    }
}

TEST(CustomFrameTest, GoBackToRejectsCurrentNegativeAndLaterIndicesSilently)
{
    FrameFixture f;
    for (const auto& name : {u"A"_s, u"B"_s, u"C"_s, u"D"_s})
        f.Navigate(name);
    EventCounter events(f.frame);
    const int hooksBefore = f.Current()->NavigatingFromCount;

    // The current index is 3, so the list holds the current page, a negative index, the first
    // index past the end and one far beyond it. Each is refused with false, not an exception, and
    // before the page's hook is asked.
    for (int index : {3, -1, 4, 10}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(Await(f.frame->GoBackToAsync(index)));
    }
    EXPECT_EQ(events.Total(), 0);
    EXPECT_EQ(f.Current()->NavigatingFromCount, hooksBefore);
    EXPECT_EQ(f.frame->BackStackDepth(), 4);
}

TEST(CustomFrameTest, BackToBackNavigationsRunOneAfterTheOther)
{
    FrameFixture f;
    ScalePageAnimation animation;
    animation.SetDuration(20);
    f.frame->SetPageAnimation(&animation);
    f.Navigate(u"A"_s);
    RecordingPage* a = f.Current();

    QStringList order;
    QObject::connect(f.frame, &CustomFrame::Navigating, f.frame, [&](CustomNavigatingCancelEventArgs* args) {
        order << u"Navigating:"_s + args->SourcePageType();
        // Raised as the second navigation starts, which makes it the place to check that the first
        // has fully ended.
        if (args->SourcePageType() == u"C"_s) {
            // The first navigation has finished its arrive animation and dropped A from the grid.
            EXPECT_EQ(a->InternalPage()->parentItem(), nullptr);
            EXPECT_EQ(f.Current()->Name, u"B"_s);
            EXPECT_EQ(f.Current()->opacity(), 1.0);
        }
    });
    QObject::connect(f.frame, &CustomFrame::Navigated, f.frame, [&](CustomNavigationEventArgs* args) {
        order << u"Navigated:"_s + args->SourcePageType();
    });

    auto first = f.frame->NavigateAsync(u"B"_s);
    // Started without waiting for the first, so the frame itself has to queue it. If the two
    // overlapped, the recorded order would interleave B and C.
    auto second = f.frame->NavigateAsync(u"C"_s);
    EXPECT_TRUE(Await(second));
    EXPECT_TRUE(Await(first));

    EXPECT_EQ(order, (QStringList{u"Navigating:B"_s, u"Navigated:B"_s, u"Navigating:C"_s, u"Navigated:C"_s}));
    EXPECT_EQ(f.frame->BackStackDepth(), 3);
}

TEST(CustomFrameTest, BackWithOnePageFailsWithoutNavigating)
{
    FrameFixture f;
    f.Navigate(u"A"_s);
    EventCounter events(f.frame);

    try {
        // Await passes on the exception thrown inside the navigation, so the error can be caught
        // here.
        Await(f.frame->GoBackAsync());
        FAIL() << "no error";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "The frame cannot go forward or back");
    }
    EXPECT_TRUE(events.navigatingModes.isEmpty());
    EXPECT_EQ(f.Current()->NavigatingFromCount, 1); // the page's own hook still ran
    EXPECT_FALSE(f.frame->IsNavigating());
    // The throttle was released: the next navigation runs.
    EXPECT_TRUE(f.Navigate(u"B"_s));
}

TEST(CustomFrameTest, PageThatIsNotACustomPageFailsAndTheFrameTakesInputAgain)
{
    FrameFixture f;
    f.Navigate(u"A"_s);

    try {
        f.Navigate(u"NotAPage"_s);
        FAIL() << "no error";
    } catch (const InvalidOperationError& error) {
        // The trailing space is part of the message and of this exact comparison.
        EXPECT_STREQ(error.what(),
                     "The base type is not a CustomPage. Change the base type from Page to CustomPage. ");
    }
    // The failure happens during a navigation, so the frame has to undo its state: pointer input
    // is back, the navigating flag is cleared, A is still current and no entry for the failed page
    // remains on the stack.
    EXPECT_TRUE(f.frame->ContentGrid()->IsHitTestVisible());
    EXPECT_FALSE(f.frame->IsNavigating());
    EXPECT_EQ(f.Current()->Name, u"A"_s);
    EXPECT_EQ(f.frame->StackCount(), 1);
    EXPECT_TRUE(f.Navigate(u"B"_s));
}

TEST(CustomFrameTest, ForwardNavigationAnnouncesTheTargetLikeOtherNavigations)
{
    FrameFixture f;
    f.Navigate(u"A"_s);
    f.Navigate(u"B"_s);
    // Leaves A current with B ahead, which is what gives the forward navigation a target.
    ASSERT_TRUE(Await(f.frame->GoBackAsync()));
    EventCounter events(f.frame);

    EXPECT_TRUE(Await(f.frame->GoForwardAsync()));

    EXPECT_EQ(events.navigatingModes, QList<NavigationMode>{NavigationMode::Forward});
    EXPECT_EQ(events.navigatingTargets, QStringList{u"B"_s});
    EXPECT_EQ(f.Current()->Name, u"B"_s);
    // The hook on the page carries the page being left, A, while the frame's Navigating event
    // above names the target, B.
    EXPECT_TRUE(f.log.contains(u"NavigatingFrom:A:A"_s));

    // Nothing ahead: the frame fails without announcing anything.
    events.navigatingModes.clear();
    // B is now the last entry. The list was cleared first so that the Forward recorded earlier
    // cannot hide a new announcement.
    EXPECT_THROW(Await(f.frame->GoForwardAsync()), InvalidOperationError);
    EXPECT_TRUE(events.navigatingModes.isEmpty());
}

TEST(CustomFrameTest, HooksRunInOrderWithTheLeftPagesOwnTypeAndParameter)
{
    FrameFixture f;
    f.Navigate(u"A"_s, 1);
    // Drops what the first navigation logged, so the final comparison covers only the step from A
    // to B.
    f.log.clear();
    CustomNavigatingCancelEventArgs* seen = nullptr;
    QVariant seenParameter;
    QObject::connect(f.Current(), &CustomPage::NavigatingFrom, f.frame, [&](CustomNavigatingCancelEventArgs* args) {
        // The arguments are needed only during the handler, so the parameter is copied out there.
        // Later the pointer is just compared with null and not followed.
        seen = args;
        seenParameter = args->Parameter();
    });

    f.Navigate(u"B"_s, 2);

    EXPECT_NE(seen, nullptr);
    // The value is 1, the parameter A was opened with, and not the 2 meant for B.
    EXPECT_EQ(seenParameter.toInt(), 1);
    EXPECT_EQ(f.log, (QStringList{u"NavigatingFrom:A:A"_s, u"NavigatedFrom:A"_s, u"NavigatedTo:B"_s}));
}

TEST(CustomFrameTest, DisabledCachePageIsDroppedAfterItIsLeft)
{
    FrameFixture f;
    f.Navigate(u"A"_s);
    // A QPointer turns null when its object is deleted, which lets the test observe the page's end
    // without touching freed memory.
    QPointer<RecordingPage> a = f.Current();
    a->SetNavigationCacheMode(CustomPage::CacheMode::Disabled);
    f.Navigate(u"B"_s);

    // The entry for A stays on the stack without its page, so going back remains possible.
    EXPECT_FALSE(f.frame->GetPageStackManager()->Pages().at(0)->IsInstantiated());
    // Deletion may need a turn of the event loop. The outcome of the wait is ignored because the
    // next line makes the check.
    WaitUntil([&] { return a.isNull(); }, 500);
    EXPECT_TRUE(a.isNull());

    // Going back has to create a new page for the entry, since the old instance is gone.
    ASSERT_TRUE(Await(f.frame->GoBackAsync()));
    EXPECT_NE(f.Current(), nullptr);
    EXPECT_EQ(f.Current()->Name, u"A"_s);
}

TEST(CustomFrameTest, PagesAnimationOverridesTheFramesAndContentTransitionsDisableIt)
{
    FrameFixture f;
    ScalePageAnimation frameAnimation;
    ScalePageAnimation pageAnimation;
    f.frame->SetPageAnimation(&frameAnimation);
    // Precedence is built up step by step: the frame's animation applies alone, the current page's
    // replaces it, and content transitions switch both off, giving null.
    EXPECT_EQ(f.frame->ActualPageAnimation(), &frameAnimation);
    f.Navigate(u"A"_s);
    f.Current()->SetPageAnimation(&pageAnimation);
    EXPECT_EQ(f.frame->ActualPageAnimation(), &pageAnimation);
    f.frame->SetContentTransitions(true);
    EXPECT_EQ(f.frame->ActualPageAnimation(), nullptr);
}

TEST(CustomFrameTest, GridTakesNoPointerInputDuringATransition)
{
    FrameFixture f;
    ScalePageAnimation animation;
    animation.SetDuration(20);
    f.frame->SetPageAnimation(&animation);
    f.Navigate(u"A"_s);

    auto navigation = f.frame->NavigateAsync(u"B"_s);
    // Two children in the grid while the stack still holds one entry mark the middle of the
    // transition: B's page is in the grid, but B has not yet been put on the stack.
    EXPECT_TRUE(WaitUntil([&] { return f.frame->GetPageStackManager()->Pages().size() == 1 && f.frame->ContentGrid()->childItems().size() == 2; }));
    EXPECT_FALSE(f.frame->ContentGrid()->IsHitTestVisible());
    EXPECT_TRUE(Await(navigation));
    EXPECT_TRUE(f.frame->ContentGrid()->IsHitTestVisible());
}

TEST(CustomFrameTest, BackButtonVisibilityFollowsTheCurrentIndex)
{
    FrameFixture f;
    // The chrome is a single shared instance, so the first expectation depends on the navigation
    // to A having updated it. The button is hidden at index 0 and shown at index 1.
    auto& system = NavigationChrome::Instance();
    f.Navigate(u"A"_s);
    EXPECT_FALSE(system.AppViewBackButtonVisible());
    f.Navigate(u"B"_s);
    EXPECT_TRUE(system.AppViewBackButtonVisible());
    Await(f.frame->GoBackAsync());
    EXPECT_FALSE(system.AppViewBackButtonVisible());
}

TEST(CustomFrameTest, VisibilityChangesOfTheWindowAreRelayed)
{
    FrameFixture f;
    QList<bool> changes;
    QObject::connect(f.frame, &CustomFrame::VisibilityChanged, f.frame, [&](bool visible) { changes << visible; });
    f.window->show();
    f.window->hide();
    EXPECT_EQ(changes, (QList<bool>{true, false}));
}

TEST(CustomFrameTest, FrameDestroyedMidTransitionStopsItsNavigation)
{
    FrameFixture f;
    ScalePageAnimation animation;
    animation.SetDuration(20);
    f.frame->SetPageAnimation(&animation);
    f.Navigate(u"A"_s);
    // Neither call is awaited: the step to B is started and the step back is queued behind it, so
    // work is pending when the frame is deleted.
    f.frame->Navigate(u"B"_s);
    f.frame->GoBack();
    QElapsedTimer started;
    started.start();
    // Spins the event loop until a navigation is really under way. The limit of 1000 ms keeps a
    // stalled frame from hanging the run.
    while (!f.frame->IsNavigating() && started.elapsed() < 1000)
        QCoreApplication::processEvents();
    ASSERT_TRUE(f.frame->IsNavigating());

    delete f.frame;
    // The suspended steps resume against nothing; the window's next frame navigates as usual.
    f.frame = new CustomFrame(f.window->contentItem());
    // The factory belonged to the deleted frame, so the new one needs its own before it can
    // navigate.
    f.frame->SetPageFactory([](const QString& type, CustomFrame*) -> QObject* {
        auto* page = new RecordingPage();
        page->Name = type;
        return page;
    });
    started.restart();
    // 100 ms is well beyond the animation's duration of 20, which gives steps left over from the
    // old frame time to resume before the new one is used.
    while (started.elapsed() < 100)
        QCoreApplication::processEvents();
    EXPECT_TRUE(f.Navigate(u"C"_s));
    EXPECT_TRUE(f.Navigate(u"D"_s));
    // C and D make a depth of 2; an entry carried over from the old frame would raise it.
    EXPECT_EQ(f.frame->BackStackDepth(), 2);
    EXPECT_FALSE(f.frame->IsNavigating());
}

// Only the page shown takes input: once a page is left, neither the pointer nor Tab reaches its
// controls, and back on it they answer again, with what they held kept.
TEST(CustomFrameTest, OnlyThePageShownTakesInputAndFocus)
{
    FrameFixture f;
    f.window->show();
    ScalePageAnimation animation;
    animation.SetDuration(20);
    f.frame->SetPageAnimation(&animation);
    // The control is a child of the page, so whatever disables or hides the page reaches it as
    // well. It must accept Tab focus for the chain below to find it.
    const auto addControl = [](CustomPage* page) {
        auto* control = new QQuickItem(page);
        control->setSize({100, 40});
        control->setActiveFocusOnTab(true);
        control->setFlag(QQuickItem::ItemIsFocusScope, false);
        return control;
    };
    // The controls reached by Tab from the frame, once round.
    const auto tabStops = [&] {
        QList<QQuickItem*> stops;
        QQuickItem* item = f.frame;
        // The focus chain is circular, so the walk ends at the first item seen before. The bound
        // of 20 caps it should no repeat turn up.
        for (int i = 0; i < 20; ++i) {
            item = item->nextItemInFocusChain(true);
            if (!item || stops.contains(item))
                break;
            stops << item;
        }
        return stops;
    };

    f.Navigate(u"A"_s);
    RecordingPage* a = f.Current();
    QQuickItem* aControl = addControl(a);
    // A dynamic property lives on this very item, so reading 42 after the return shows that the
    // control survived and was not built anew.
    aControl->setProperty("kept", 42);
    aControl->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(aControl->hasActiveFocus());

    f.Navigate(u"B"_s);
    RecordingPage* b = f.Current();
    QQuickItem* bControl = addControl(b);
    EXPECT_FALSE(aControl->hasActiveFocus());
    // Either outcome will do: a page taken out of the window cannot receive input, and one that
    // stays in it has to be disabled.
    EXPECT_TRUE(!a->window() || !a->InternalPage()->isEnabled());
    EXPECT_FALSE(tabStops().contains(aControl));
    EXPECT_TRUE(tabStops().contains(bControl));
    for (QQuickItem* child : f.frame->ContentGrid()->childItems())
        if (child != b->InternalPage()) {
            EXPECT_FALSE(child->isEnabled() && child->isVisible());
        }

    EXPECT_TRUE(Await(f.frame->GoBackAsync()));
    // Comparing pointers shows that the page left with default caching is reused, in contrast to
    // one whose cache mode is Disabled.
    EXPECT_EQ(f.Current(), a);
    EXPECT_TRUE(a->InternalPage()->isEnabled());
    EXPECT_TRUE(a->InternalPage()->isVisible());
    EXPECT_TRUE(aControl->isEnabled());
    EXPECT_EQ(aControl->property("kept").toInt(), 42);
    EXPECT_TRUE(tabStops().contains(aControl));
    EXPECT_FALSE(tabStops().contains(bControl));
}
