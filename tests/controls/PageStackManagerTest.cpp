/*
 * Exercises the page history as a list of entries with a current index, without building pages.
 * Entries are appended by index, the index then moves among them, and removals must keep it on the
 * same entry. The last test also follows the back button of the shared navigation chrome, whose
 * state outlives each stack.
 */
#include "FrameTestSupport.h"

#include "controls/ControlErrors.h"
#include "controls/paging/NavigationEventArgs.h"
#include "controls/paging/PageStackManager.h"
#include "controls/paging/NavigationChrome.h"

#include <gtest/gtest.h>

using namespace Qorvalynx::Controls;
using namespace Qt::StringLiterals;

namespace {

// The entry carries a type name and an empty parameter, and no page is created for it.
PageStackManager::EntryPtr Entry(const QString& type)
{
    return std::make_shared<CustomPageDescription>(type, QVariant());
}

} // namespace

TEST(PageStackManagerTest, EmptyStackHasNoEntriesAndCannotMove)
{
    PageStackManager stack;
    EXPECT_EQ(stack.CurrentPage(), nullptr);
    EXPECT_EQ(stack.PreviousPage(), nullptr);
    EXPECT_EQ(stack.NextPage(), nullptr);
    EXPECT_EQ(stack.BackStackDepth(), 0);
    EXPECT_FALSE(stack.CanGoBack());
    EXPECT_FALSE(stack.CanGoForward());
}

TEST(PageStackManagerTest, ChangeCurrentPageAppendsAtTheEndAndOnlyMovesInside)
{
    PageStackManager stack;
    stack.ChangeCurrentPage(Entry(u"A"_s), 0);
    stack.ChangeCurrentPage(Entry(u"B"_s), 1);
    // Index 0 already exists, so the stack moves there and drops the X entry: the size stays 2 and
    // A is current.
    stack.ChangeCurrentPage(Entry(u"X"_s), 0);
    EXPECT_EQ(stack.Pages().size(), 2u);
    EXPECT_EQ(stack.CurrentPage()->Type(), u"A"_s);
    EXPECT_EQ(stack.NextPage()->Type(), u"B"_s);
    EXPECT_TRUE(stack.CanGoBackTo(0) == false);
}

TEST(PageStackManagerTest, ClearForwardStackRemovesNewestFirstAndKeepsTheIndex)
{
    PageStackManager stack;
    for (int i = 0; i < 4; ++i)
        stack.ChangeCurrentPage(Entry(QString(QChar(u'A' + i))), i);
    // Appending left the index at 3; going back to 1 makes C and D the forward entries.
    stack.SetCurrentIndex(1);
    QStringList removedAt;
    QObject::connect(&stack, &PageStackManager::PageRemovedFromStack, &stack, [&](PageRemovedFromStackEventArgs* args) {
        EXPECT_EQ(args->Page(), nullptr); // never shown, so no page
        // The size is read while the signal is delivered: 3 and then 2 show that the entry has
        // left the list before its signal.
        removedAt << QString::number(stack.Pages().size());
    });

    stack.ClearForwardStack();

    EXPECT_EQ(removedAt, (QStringList{u"3"_s, u"2"_s}));
    EXPECT_EQ(stack.CurrentIndex(), 1);
    EXPECT_EQ(stack.Pages().back()->Type(), u"B"_s);
}

TEST(PageStackManagerTest, RemovingTheCurrentEntryFailsAndEarlierEntriesShiftTheIndex)
{
    PageStackManager stack;
    for (int i = 0; i < 3; ++i)
        stack.ChangeCurrentPage(Entry(QString(QChar(u'A' + i))), i);
    // Index 2 is the current entry and 5 lies past the end; the two refusals have different
    // exception types, and both leave the three entries in place.
    EXPECT_THROW(stack.RemovePageFromStackAt(2), ArgumentError);
    EXPECT_THROW(stack.RemovePageFromStackAt(5), std::out_of_range);
    EXPECT_EQ(stack.Pages().size(), 3u);
    EXPECT_TRUE(stack.RemovePageFromStackAt(0));
    // With A gone, C moves from index 2 to 1 and the current index follows it.
    EXPECT_EQ(stack.CurrentIndex(), 1);
    EXPECT_EQ(stack.CurrentPage()->Type(), u"C"_s);
}

TEST(PageStackManagerTest, BackButtonFollowsOnlyWithAutomaticHandling)
{
    auto& system = NavigationChrome::Instance();
    PageStackManager stack;
    stack.ChangeCurrentPage(Entry(u"A"_s), 0);
    stack.ChangeCurrentPage(Entry(u"B"_s), 1);
    system.SetAppViewBackButtonVisible(false);
    stack.SetCurrentIndex(0);
    EXPECT_FALSE(system.AppViewBackButtonVisible()); // not automatic

    stack.SetAutomaticBackButtonHandling(true);
    stack.SetCurrentIndex(1);
    EXPECT_TRUE(system.AppViewBackButtonVisible());
    stack.SetCurrentIndex(0);
    EXPECT_FALSE(system.AppViewBackButtonVisible());
    // Set by hand as a probe: if the unchanged index were handled again, index 0 would hide the
    // button.
    system.SetAppViewBackButtonVisible(true);
    stack.SetCurrentIndex(0); // same index: nothing changes
    EXPECT_TRUE(system.AppViewBackButtonVisible());
    // The chrome is a singleton, so the button is hidden again for the tests that follow.
    system.SetAppViewBackButtonVisible(false);
}
