/*
 * Checks that the lineups sort selector starts on points, hands out a new command at each read of
 * the assists command, and raises its change signal only when the sort really changes.
 */
#include "viewmodels/match/lineups/BasketballLineupsSortSelectorViewModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using Qorvalynx::ViewModels::Items::BasketballLineupsSortSelectorViewModel;
using SortType = BasketballLineupsSortSelectorViewModel::SortType;

TEST(BoxScoreSortSelectorTest, EachReadGivesANewCommandAndASelectionNotifiesOnce)
{
    BasketballLineupsSortSelectorViewModel selector;
    EXPECT_EQ(selector.CurrentSortType(), SortType::ByPoints);
    QSignalSpy changes(&selector, &BasketballLineupsSortSelectorViewModel::CurrentSortTypeChanged);

    auto first = selector.ByAssistsSelectedCommand();
    auto second = selector.ByAssistsSelectedCommand();
    EXPECT_NE(first, second);
    first->Execute();
    EXPECT_EQ(selector.CurrentSortType(), SortType::ByAssists);
    EXPECT_EQ(changes.count(), 1);
    second->Execute();
    EXPECT_EQ(changes.count(), 1);

    // Read by property name, the command arrives as a plain QObject, so qobject_cast has to find
    // the interface; null means Qt does not see it.
    auto* viewCommand = qobject_cast<Qorvalynx::Infrastructure::ICommand*>(selector.property("ByReboundsSelectedCommand").value<QObject*>());
    ASSERT_NE(viewCommand, nullptr);
    viewCommand->Execute();
    EXPECT_EQ(selector.CurrentSortType(), SortType::ByRebounds);
    EXPECT_EQ(changes.count(), 2);
}
