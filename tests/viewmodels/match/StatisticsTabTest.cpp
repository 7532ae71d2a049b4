/*
 * Drives the statistics tab from a service reply to the rows on show. A test hands the tab an
 * event, puts a reply into the fixture's data object, waits for LoadStatisticsAsync and then reads
 * the item list. The event has to come first, because its id is what the request carries. The
 * replies encode period and version in the home value, so one string shows which period and which
 * load a row came from.
 */
#include "EventTabsFixture.h"

#include "api/model/EventStatistics.h"
#include "api/model/EventStatisticsGroup.h"
#include "api/model/EventStatisticsItem.h"
#include "api/model/EventStatisticsPeriod.h"
#include "viewmodels/match/statistics/EventStatisticsItemViewModel.h"
#include "viewmodels/match/StatisticsTabViewModel.h"
#include "viewmodels/common/EmptyItemViewModel.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API::Model;
using namespace Qorvalynx::ViewModels;
using Qorvalynx::Async::WaitFor;
using Qorvalynx::ViewModels::Items::EventStatisticsItemViewModel;
using Qorvalynx::ViewModels::Tabs::StatisticsTabViewModel;

namespace {

// Builds a group whose items are identical, since the tests look at how many rows there are and at
// the home value, not at single statistics.
std::shared_ptr<EventStatisticsGroup> StatisticsGroup(int items, const QString& value)
{
    auto group = std::make_shared<EventStatisticsGroup>();
    group->StatisticsItems.emplace();
    for (int i = 0; i < items; ++i) {
        auto item = std::make_shared<EventStatisticsItem>();
        item->Name = u"Stat"_s;
        item->Home = value;
        group->StatisticsItems->append(item);
    }
    return group;
}

// Home is the period name followed by the value: period 2ND with value 7 gives 2ND7. Both groups
// of a period share that text.
std::shared_ptr<EventStatistics> StatisticsReply(const QStringList& periods, const QString& value = u"1"_s)
{
    auto statistics = std::make_shared<EventStatistics>();
    statistics->Periods.emplace();
    for (const auto& name : periods) {
        auto period = std::make_shared<EventStatisticsPeriod>();
        period->Period = name;
        period->Groups.emplace();
        // The sizes differ, 3 and 2, so the place of the separator between the groups shows in the
        // row kinds.
        period->Groups->append(StatisticsGroup(3, name + value));
        period->Groups->append(StatisticsGroup(2, name + value));
        statistics->Periods->append(period);
    }
    return statistics;
}

QStringList StatisticsKinds(const ViewModelCollection& rows)
{
    QStringList kinds;
    for (const auto& row : rows.ItemList())
        kinds.append(row->TypeName());
    return kinds;
}

// Needs a first row that is a statistics row: the cast result is dereferenced without a check, so
// an empty list or a separator on top would crash the test.
QString FirstHomeValue(const ViewModelCollection& rows)
{
    return std::dynamic_pointer_cast<EventStatisticsItemViewModel>(rows.At(0))->HomeValue();
}

class StatisticsTabTest : public EventTabsTesting::EventTabsFixture
{
};

} // namespace

TEST_F(StatisticsTabTest, OnePeriodShowsItsGroupsWithoutASelector)
{
    StatisticsTabViewModel tab;
    tab.Handle(MakeEvent(3));
    data->GetEventStatisticsAsyncValue = StatisticsReply({ u"ALL"_s });
    WaitFor(tab.LoadStatisticsAsync());
    // With one period there is nothing to choose, so no selector is made.
    EXPECT_EQ(tab.PeriodSelector(), nullptr);
    // Three rows, one empty item as a gap, then two rows make 6. No gap comes before the first
    // group or after the last.
    EXPECT_EQ(StatisticsKinds(*tab.Items()), (QStringList { u"EventStatisticsItemViewModel"_s, u"EventStatisticsItemViewModel"_s,
                                                 u"EventStatisticsItemViewModel"_s, u"EmptyItemViewModel"_s,
                                                 u"EventStatisticsItemViewModel"_s, u"EventStatisticsItemViewModel"_s }));
    EXPECT_EQ(data->Calls.last().second, QStringList { u"3"_s });

    // A failed request leaves the rows as they were.
    data->GetEventStatisticsAsyncValue = nullptr;
    WaitFor(tab.LoadStatisticsAsync());
    EXPECT_EQ(tab.Items()->Count(), 6);
}

TEST_F(StatisticsTabTest, SelectedPeriodSurvivesARefresh)
{
    StatisticsTabViewModel tab;
    tab.Handle(MakeEvent(3));
    data->GetEventStatisticsAsyncValue = StatisticsReply({ u"ALL"_s, u"1ST"_s, u"2ND"_s });
    WaitFor(tab.LoadStatisticsAsync());
    ASSERT_NE(tab.PeriodSelector(), nullptr);
    EXPECT_EQ(FirstHomeValue(*tab.Items()), u"ALL1"_s);
    // Holding the shared pointer keeps the row alive, so the identity check at the end cannot
    // match a new row that happens to reuse the address.
    auto shownRow = tab.Items()->At(0);

    // Switching the period needs no new load: the same reply already holds the rows of 2ND.
    tab.PeriodSelector()->SelectPeriod(u"2ND"_s);
    Drain();
    EXPECT_EQ(FirstHomeValue(*tab.Items()), u"2ND1"_s);

    auto selector = tab.PeriodSelector();
    data->GetEventStatisticsAsyncValue = StatisticsReply({ u"ALL"_s, u"1ST"_s, u"2ND"_s }, u"7"_s);
    WaitFor(tab.LoadStatisticsAsync());
    Drain();
    // The refresh updates the selector and the first row in place. The row that first read ALL1 is
    // the same object that now reads 2ND7, so views bound to it stay valid.
    EXPECT_EQ(tab.PeriodSelector(), selector);
    EXPECT_EQ(tab.PeriodSelector()->SelectedPeriod(), u"2ND"_s);
    EXPECT_EQ(FirstHomeValue(*tab.Items()), u"2ND7"_s);
    EXPECT_EQ(tab.Items()->At(0), shownRow);
}

TEST_F(StatisticsTabTest, AnotherMatchLeavesTheHeaderAndTheMatchAlone)
{
    StatisticsTabViewModel tab;
    auto event = MakeEvent(3);
    tab.Handle(event);
    auto header = tab.EventHeader();
    ASSERT_NE(header, nullptr);
    // An event with another id is ignored. One with the same id, as below, replaces the event
    // object but keeps the header object, which is why the two are compared separately.
    tab.Handle(MakeEvent(4));
    EXPECT_EQ(tab.Event(), event);
    EXPECT_EQ(tab.EventHeader(), header);
    auto again = MakeEvent(3);
    tab.Handle(again);
    EXPECT_EQ(tab.Event(), again);
    EXPECT_EQ(tab.EventHeader(), header);
}
