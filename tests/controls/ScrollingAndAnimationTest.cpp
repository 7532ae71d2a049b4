/*
 * Tests the helpers that scroll lists, run animations, wait for item events and show memory use.
 * Most scenes are built from QML by the fixture, and the tests that need layout or scrolling show
 * the window first. WaitFor runs an asynchronous helper to its end, so a wait that never finishes
 * is itself a failure; where the effect may come later than the wait, the value is polled with a
 * time limit. Device facts and the memory overlay are process-wide state, which the last test puts
 * back.
 */
#include "HelpersFixture.h"

#include "controls/helpers/DependencyObjectExtensions.h"
#include "controls/helpers/ListViewBaseExtensions.h"
#include "controls/helpers/MemoryDiagnosticsHelper.h"
#include "controls/helpers/ScrollIntoViewBehavior.h"
#include "controls/helpers/ScrollViewerExtensions.h"
#include "controls/helpers/StoryboardExtensions.h"
#include "controls/helpers/UIElementAnimationExtensions.h"
#include "controls/helpers/UIElementExtensions.h"
#include "foundation/async/WaitFor.h"
#include "foundation/helpers/DeviceInfo.h"
#include "foundation/helpers/collections/ObservableCollection.h"
#include "foundation/infrastructure/Exceptions.h"
#include "platform/fakes/FakeDeviceFacts.h"

#include <QPropertyAnimation>
#include <QTimer>

using namespace Qorvalynx::Controls;
using namespace Qorvalynx;
using Qorvalynx::Async::WaitFor;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// 100 rows of 40 pixels in a view 200 pixels high.
const QByteArray ListScene = R"(Item {
    width: 400; height: 600
    property Item list: theList
    property var behavior: scroller
    property Item plain: plainItem
    property Item nested: nestedHolder
    Item { id: plainItem }
    Item { id: nestedHolder; Item { Flickable { objectName: "inner" } } }
    ListView {
        id: theList
        width: 400; height: 200
        model: 100
        delegate: Rectangle { width: 400; height: 40 }
        ScrollIntoViewBehavior { id: scroller }
    }
})";

// Read by property name, because the class behind a ListView is not part of Qt's public C++ API.
double ContentY(const QQuickItem* list)
{
    return list->property("contentY").toDouble();
}

} // namespace

TEST_F(HelpersFixture, ScrollViewerIsTheFlickableItselfOrTheFirstInside)
{
    Build(ListScene);
    auto* list = Find("list");
    EXPECT_EQ(DependencyObjectExtensions::GetScrollViewer(list), list);
    EXPECT_EQ(DependencyObjectExtensions::GetScrollViewer(Find("plain")), nullptr);
    // The flickable lies two levels below the holder, so the search must go deeper than direct
    // children.
    EXPECT_EQ(DependencyObjectExtensions::GetScrollViewer(Find("nested"))->objectName(), u"inner"_s);
    // With a number as model the item is its own index; rows run from 0 to 99, so 100 is not
    // found.
    EXPECT_EQ(ListViewBaseExtensions::IndexOfItem(list, 42), 42);
    EXPECT_EQ(ListViewBaseExtensions::IndexOfItem(list, 100), -1);

    // Objects are found by identity, whatever class the caller names them by.
    Helpers::ObservableCollection<QTimer*> timers;
    QTimer first;
    QTimer second;
    timers.Add(&first);
    timers.Add(&second);
    // The collection is handed over as a plain QObject, so the lookup cannot rely on its element
    // type.
    list->setProperty("model", QVariant::fromValue<QObject*>(&timers));
    EXPECT_EQ(ListViewBaseExtensions::IndexOfItem(list, QVariant::fromValue(&second)), 1);
    EXPECT_EQ(ListViewBaseExtensions::IndexOfItem(list, QVariant::fromValue<QObject*>(&first)), 0);
    EXPECT_EQ(ListViewBaseExtensions::IndexOfItem(list, QVariant::fromValue<QObject*>(list)), -1);
    // The collection and timers are locals that die before the fixture's list, so the model is
    // cleared first.
    list->setProperty("model", QVariant());
}

TEST_F(HelpersFixture, ScrollIntoViewBehaviorScrollsOncePerNewItem)
{
    Build(ListScene);
    Show();
    auto* list = Find("list");
    auto* behavior = Find<ScrollIntoViewBehavior>("behavior");
    EXPECT_EQ(behavior->AssociatedObject(), list);
    behavior->SetItemToScrollTo(50);
    // Row 50 starts at 2000, and the behavior brings it to the top of the view.
    EXPECT_EQ(ContentY(list), 50 * 40);
    // Moved away by hand, so that a repeated scroll to the same item would show.
    list->setProperty("contentY", 0.0);
    behavior->SetItemToScrollTo(50);
    EXPECT_EQ(ContentY(list), 0) << "the same item again scrolls nothing";
    behavior->SetItemToScrollTo(QVariant());
    EXPECT_EQ(ContentY(list), 0);
    behavior->SetItemToScrollTo(10);
    EXPECT_EQ(ContentY(list), 10 * 40);
    // Scrolling to an index moves no further than needed to show the row.
    ListViewBaseExtensions::ScrollToIndex(list, 20);
    // Row 20 covers 800 to 840 and the view showed 400 to 600, so the row is brought to the bottom
    // edge: 840 - 200 = 640.
    EXPECT_EQ(ContentY(list), 21 * 40 - 200);
    // A negative index is ignored and leaves the position alone.
    ListViewBaseExtensions::ScrollToIndex(list, -1);
    EXPECT_EQ(ContentY(list), 21 * 40 - 200);
}

TEST_F(HelpersFixture, ScrollToItemAnimatesToARealisedRow)
{
    Build(ListScene);
    Show();
    auto* list = Find("list");
    QList<double> positions;
    ViewChangedWatcher watcher(list, [&] { positions.append(ContentY(list)); });
    WaitFor(ListViewBaseExtensions::ScrollToItem(list, 2));
    QTRY_COMPARE_WITH_TIMEOUT(ContentY(list), 80.0, 2000);
    // A jump would report a single position; several show steps on the way, and the loop below
    // checks that none overshoots 0 to 80.
    ASSERT_GT(positions.size(), 1) << "the change is animated";
    for (double y : positions)
        EXPECT_TRUE(y >= 0 && y <= 80) << y;
}

TEST_F(HelpersFixture, ScrollToItemJumpsNearAFarRowFirst)
{
    Build(ListScene);
    Show();
    auto* list = Find("list");
    // ListView creates delegates near the visible part, so row 80 has no item to aim at yet.
    ASSERT_EQ(ListViewBaseExtensions::ContainerFromItem(list, 80), nullptr);
    QList<double> positions;
    ViewChangedWatcher watcher(list, [&] { positions.append(ContentY(list)); });
    WaitFor(ListViewBaseExtensions::ScrollToItem(list, 80));
    // Row 80 starts at 3200; two views of 200 less is 2800, from where the rest of the way is
    // scrolled.
    EXPECT_TRUE(positions.contains(80 * 40 - 2 * 200)) << "an instant jump to two view heights above the row";
    QTRY_COMPARE_WITH_TIMEOUT(ContentY(list), 80.0 * 40, 2000);
}

TEST_F(HelpersFixture, ChangeViewAsyncEndsAtOnceWhenNothingMoves)
{
    Build(ListScene);
    Show();
    auto* list = Find("list");
    // The list is already at 0, so no change will be reported and the wait has to end without one.
    WaitFor(ScrollViewerExtensions::ChangeViewAsync(list, std::nullopt, 0.0, true));
    WaitFor(ScrollViewerExtensions::ChangeViewAsync(list, std::nullopt, 120.0, true));
    EXPECT_EQ(ContentY(list), 120);
    // Offsets beyond the scroll range stop at its end.
    WaitFor(ScrollViewerExtensions::ChangeViewAsync(list, std::nullopt, 1e6, true));
    // The rows make 4000 pixels, and the last full view starts 200 before the end.
    EXPECT_EQ(ContentY(list), 100 * 40 - 200);
    // There is no row 1000, and the wait must still end.
    WaitFor(ListViewBaseExtensions::ScrollIntoViewAsync(list, 1000));
}

TEST(StoryboardExtensionsTest, BeginAsyncEndsWhenTheAnimationEndsOrIsDestroyed)
{
    QObject target;
    target.setProperty("value", 0.0);
    QPropertyAnimation animation(&target, "value");
    animation.setDuration(30);
    animation.setStartValue(0.0);
    animation.setEndValue(1.0);
    WaitFor(StoryboardExtensions::BeginAsync(&animation));
    EXPECT_EQ(target.property("value").toDouble(), 1.0);

    auto* doomed = new QPropertyAnimation(&target, "value");
    // A minute is far longer than the test should take, so the wait can end in time just through
    // the deletion.
    doomed->setDuration(60000);
    doomed->setStartValue(0.0);
    doomed->setEndValue(1.0);
    // The delete runs from the event loop while BeginAsync is being waited for, with the animation
    // still running.
    QTimer::singleShot(20, doomed, [doomed] { delete doomed; });
    WaitFor(StoryboardExtensions::BeginAsync(doomed));
    // A plain QObject is no animation, so there is nothing to start and the wait must end by
    // itself.
    WaitFor(StoryboardExtensions::BeginAsync(&target));
}

TEST_F(HelpersFixture, FadesAndAnimatedVisibility)
{
    Build(R"(Rectangle { width: 10; height: 10 })");
    auto* item = qobject_cast<QQuickItem*>(root.get());
    WaitFor(UIElementAnimationExtensions::FadeOutCustomAsync(item, 30ms));
    EXPECT_EQ(item->opacity(), 0.0);
    WaitFor(UIElementAnimationExtensions::FadeInCustomAsync(item, 30ms, QEasingCurve::OutQuad, 0.5));
    EXPECT_EQ(item->opacity(), 0.5);
    // The finished fade has been detached, so a non-null result means that one is still running.
    EXPECT_EQ(UIElementAnimationExtensions::GetAttachedFadeStoryboard(item), nullptr);

    // A new fade stops the running one, whose wait ends as well.
    auto slow = UIElementAnimationExtensions::FadeOutAsync(item, 60000ms);
    ASSERT_NE(UIElementAnimationExtensions::GetAttachedFadeStoryboard(item), nullptr);
    WaitFor(UIElementAnimationExtensions::FadeInAsync(item, 20ms));
    // Left alone this fade would take a minute; replacing it must also release whoever waits for
    // it.
    WaitFor(slow);
    EXPECT_EQ(item->opacity(), 1.0);

    auto* attached = qobject_cast<UIElementExtensionsAttached*>(qmlAttachedPropertiesObject<UIElementExtensions>(item, true));
    attached->SetAnimatedVisibility(false);
    // Hiding fades first, so the item stays visible until the fade is over.
    EXPECT_TRUE(item->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!item->isVisible(), 2000);
    attached->SetAnimatedVisibility(true);
    // Showing works the other way round: the item is visible at once and its opacity follows.
    EXPECT_TRUE(item->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(item->opacity(), 1.0, 2000);
}

TEST_F(HelpersFixture, ElementAwaitersEndAtTheirEvent)
{
    QQuickItem item;
    auto sized = FrameworkElementExtensions::WaitForNonZeroSizeAsync(&item);
    auto loaded = FrameworkElementExtensions::WaitForLoadedAsync(&item);
    item.setWidth(10);
    // Pending events get their chance to finish the wait wrongly: a width of 10 with height 0 is
    // not yet a size.
    QCoreApplication::processEvents();
    EXPECT_FALSE(sized.isReady());
    item.setHeight(5);
    WaitFor(sized);
    // The item has its size already, so no further change will come to end this wait.
    WaitFor(FrameworkElementExtensions::WaitForNonZeroSizeAsync(&item));
    // Joining the window's item tree is what counts as loaded, and leaving it below as unloaded.
    item.setParentItem(window.contentItem());
    WaitFor(loaded);
    auto unloaded = FrameworkElementExtensions::WaitForUnloadedAsync(&item);
    item.setParentItem(nullptr);
    WaitFor(unloaded);
}

TEST(MemoryDiagnosticsTest, SafetyBandsAtTheirLimits)
{
    const quint64 mib = 1024 * 1024;
    const struct
    {
        quint64 usage;
        // The limits belong to the lower band: 192 MiB is still 0 and one byte more is 1. 230.4
        // MiB is 241591910.4 bytes, cut to 241591910, so the next whole byte is the first in band
        // 2.
        int band;
    } cases[] = {{0, 0}, {192 * mib, 0}, {192 * mib + 1, 1}, {static_cast<quint64>(230.4 * mib), 1},
                 {static_cast<quint64>(230.4 * mib) + 1, 2}, {1024 * mib, 2}};
    for (const auto& entry : cases)
        EXPECT_EQ(MemoryDiagnosticsHelper::GetSafetyBand(entry.usage), entry.band) << entry.usage;
    EXPECT_EQ(MemoryDiagnosticsHelper::GetColorForSafetyBand(1), QColor(u"orange"_s));
}

TEST_F(HelpersFixture, MemoryOverlayShowsTheUsageAndRefusesASecondStart)
{
    auto facts = std::make_shared<Platform::FakeDeviceFacts>();
    // 100 MiB and a half, which the overlay shows as 100.50. The facts are shared, so changing
    // them later reaches the helper.
    facts->memoryUsage = 100 * 1024 * 1024 + 512 * 1024;
    Helpers::DeviceInfo::SetDeviceFacts(facts);
    Show();
    // With an interval of an hour the timer stays out of the test, and Tick and Refresh are called
    // by hand.
    MemoryDiagnosticsHelper::Start(1h, true, &window);
    QQuickItem* overlay = MemoryDiagnosticsHelper::Overlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(MemoryDiagnosticsHelper::CurrentText(), u"---"_s);
    // Caught by hand because the message is checked too; the refused start must leave the running
    // overlay in place.
    try {
        MemoryDiagnosticsHelper::Start(1s, false, &window);
        FAIL();
    } catch (const Infrastructure::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Diagnostics already running");
    }
    EXPECT_EQ(MemoryDiagnosticsHelper::Overlay(), overlay);
    MemoryDiagnosticsHelper::Tick();
    EXPECT_EQ(MemoryDiagnosticsHelper::CurrentText(), u"100.50"_s);
    EXPECT_EQ(overlay->property("usageText").toString(), u"100.50"_s);
    EXPECT_EQ(overlay->property("usageColor").value<QColor>(), QColor(u"green"_s));
    // 250 MiB lies above the 230.4 limit, so the refresh moves from green straight to band 2 and
    // red.
    facts->memoryUsage = 250ULL * 1024 * 1024;
    MemoryDiagnosticsHelper::Refresh();
    EXPECT_EQ(MemoryDiagnosticsHelper::LastSafetyBand(), 2);
    EXPECT_EQ(overlay->property("usageColor").value<QColor>(), QColor(u"red"_s));
    MemoryDiagnosticsHelper::Stop();
    EXPECT_FALSE(MemoryDiagnosticsHelper::IsRunning());
    // Stopping again with nothing running must pass quietly.
    MemoryDiagnosticsHelper::Stop();
    // The fake is taken out of the process-wide device info, so later tests do not read it.
    Helpers::DeviceInfo::SetDeviceFacts(nullptr);
}
