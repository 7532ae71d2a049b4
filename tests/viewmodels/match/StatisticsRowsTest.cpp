/*
 * Checks how match statistics turn into rows and how the chosen period holds when new results
 * arrive. The two row tests build a model item by hand, wrap it in a ModelWrapperContext and let
 * the IViewModelFactory from IoC make the view model whose getters are read. The selector test
 * takes its models from StatisticsWithPeriods, which puts the period name on the group as a marker
 * that FirstGroupName reads back. That test is one sequence, so its later expectations rely on the
 * period picked earlier.
 */
#include "EventTabsFixture.h"

#include "api/model/EventStatistics.h"
#include "api/model/EventStatisticsGroup.h"
#include "api/model/EventStatisticsItem.h"
#include "api/model/EventStatisticsPeriod.h"
#include "api/model/Statistics.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/resources/Constants.h"
#include "viewmodels/match/statistics/EventStatisticsItemViewModel.h"
#include "viewmodels/match/statistics/EventStatisticsViewModel.h"
#include "viewmodels/match/statistics/StatisticsItemViewModel.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API::Model;
using namespace Qorvalynx::ViewModels;
using namespace Qorvalynx::ViewModels::Items;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Infrastructure::IViewModelFactory;
using Qorvalynx::Resources::Constants;

namespace {

class StatisticsRowsTest : public EventTabsTesting::EventTabsFixture
{
};

// Gives each period one group with one item, and both carry the period's name, so reading the
// first group name is enough to tell which period is showing. The value lands in Home and lets a
// test tell two results with the same periods apart.
std::shared_ptr<EventStatistics> StatisticsWithPeriods(const QStringList& names, const QString& value = u"1"_s)
{
    auto statistics = std::make_shared<EventStatistics>();
    // Periods, Groups and StatisticsItems start without a list, so each one is emplaced before
    // anything is appended through it.
    statistics->Periods.emplace();
    for (const auto& name : names) {
        auto period = std::make_shared<EventStatisticsPeriod>();
        period->Period = name;
        period->Groups.emplace();
        auto group = std::make_shared<EventStatisticsGroup>();
        group->GroupName = name;
        group->StatisticsItems.emplace();
        auto item = std::make_shared<EventStatisticsItem>();
        item->Name = name;
        item->Home = value;
        group->StatisticsItems->append(item);
        period->Groups->append(group);
        statistics->Periods->append(period);
    }
    return statistics;
}

// Returns a null string both when there is no group list and when the list is empty, so a
// comparison with a period name fails cleanly instead of dereferencing nothing.
QString FirstGroupName(const EventStatisticsViewModel& selector)
{
    return selector.SelectedGroups() && !selector.SelectedGroups()->isEmpty() ? selector.SelectedGroups()->first()->GroupName
                                                                                : QString();
}

} // namespace

TEST_F(StatisticsRowsTest, CompareCodeMarksTheBetterSide)
{
    // Code 1 colours the home marker and code 2 the away marker, while 0 leaves both transparent.
    // The values stay at 55% and 45% throughout, so the marker follows the code and not the
    // numbers: with code 2 the away side is marked although 45 is less than 55.
    const struct
    {
        int code;
        QString home;
        QString away;
    } cases[] = { { 1, Constants::QorvalynxGreen5Brush().Key, Constants::QorvalynxTransparentBrush().Key },
        { 2, Constants::QorvalynxTransparentBrush().Key, Constants::QorvalynxBlue5Brush().Key },
        { 0, Constants::QorvalynxTransparentBrush().Key, Constants::QorvalynxTransparentBrush().Key } };
    for (const auto& c : cases) {
        auto item = std::make_shared<EventStatisticsItem>();
        // For this name the description must come back as the raw text, so a statistic without a
        // friendlier label still reads as something.
        item->Name = u"No such statistic"_s;
        item->Home = u"55%"_s;
        item->Away = u"45%"_s;
        item->CompareCode = c.code;
        auto row = IoC::Resolve<IViewModelFactory>()->CreateViewModel<EventStatisticsItemViewModel>(
            std::make_shared<ModelWrapperContext<EventStatisticsItem>>(item));
        EXPECT_EQ(row->HomeMarkerBackground().Key, c.home);
        EXPECT_EQ(row->AwayMarkerBackground().Key, c.away);
        EXPECT_EQ(row->Description(), u"No such statistic"_s);
        EXPECT_EQ(row->HomeValue(), u"55%"_s);
    }
}

TEST_F(StatisticsRowsTest, PercentagesSplitTheSumOrStayEven)
{
    // A side's share is its value over the sum: 3 and 1 give 3/4 = 75 and 25, 0 and 4 give 0 and
    // 100. A sum of zero has no share to compute and falls back to 50/50, and so does a pair where
    // either text is not a number.
    const struct
    {
        QString home;
        QString away;
        double homePercentage;
        double awayPercentage;
    } cases[] = { { u"3"_s, u"1"_s, 75.0, 25.0 }, { u"0"_s, u"0"_s, 50.0, 50.0 }, { u"3"_s, u"n/a"_s, 50.0, 50.0 },
        { u"x"_s, u"1"_s, 50.0, 50.0 }, { u"0"_s, u"4"_s, 0.0, 100.0 } };
    for (const auto& c : cases) {
        auto item = std::make_shared<StatisticsItem>();
        item->HomeValue = c.home;
        item->AwayValue = c.away;
        auto row = IoC::Resolve<IViewModelFactory>()->CreateViewModel<StatisticsItemViewModel>(
            std::make_shared<ModelWrapperContext<StatisticsItem>>(item));
        EXPECT_DOUBLE_EQ(row->HomePercentage(), c.homePercentage) << c.home.toStdString();
        EXPECT_DOUBLE_EQ(row->AwayPercentage(), c.awayPercentage) << c.away.toStdString();
    }
}

TEST_F(StatisticsRowsTest, SelectorKeepsTheChosenPeriodAcrossNewResults)
{
    auto factory = IoC::Resolve<IViewModelFactory>();
    auto selector = factory->CreateViewModel<EventStatisticsViewModel>(
        std::make_shared<ModelWrapperContext<EventStatistics>>(StatisticsWithPeriods({ u"ALL"_s, u"1ST"_s, u"2ND"_s })));
    EXPECT_EQ(selector->SelectedPeriod(), u"ALL"_s);
    // The spy is attached after construction, so the initial choice of the first period is not
    // counted.
    QSignalSpy changes(selector.get(), &EventStatisticsViewModel::SelectedGroupsChanged);

    selector->SelectPeriod(u"2ND"_s);
    EXPECT_EQ(FirstGroupName(*selector), u"2ND"_s);
    EXPECT_EQ(changes.count(), 1);
    // The model has no such period: the choice stays on 2ND and no second signal is sent, so the
    // count remains 1.
    selector->SelectPeriod(u"3RD"_s);
    EXPECT_EQ(selector->SelectedPeriod(), u"2ND"_s);
    EXPECT_EQ(changes.count(), 1);

    // Same periods, but Home is now 9 instead of 1. The selector must keep 2ND and still hand out
    // the new groups, which the value check below proves.
    auto refreshed = factory->CreateViewModel<EventStatisticsViewModel>(
        std::make_shared<ModelWrapperContext<EventStatistics>>(StatisticsWithPeriods({ u"ALL"_s, u"1ST"_s, u"2ND"_s }, u"9"_s)));
    selector->Update(refreshed.get());
    EXPECT_EQ(selector->SelectedPeriod(), u"2ND"_s);
    EXPECT_EQ(selector->SelectedGroups()->first()->StatisticsItems->first()->Home, u"9"_s);

    // A result without the selected period falls back to its first period.
    auto other = factory->CreateViewModel<EventStatisticsViewModel>(
        std::make_shared<ModelWrapperContext<EventStatistics>>(StatisticsWithPeriods({ u"ALL"_s, u"1ST"_s })));
    selector->Update(other.get());
    EXPECT_EQ(selector->SelectedPeriod(), u"ALL"_s);
}
