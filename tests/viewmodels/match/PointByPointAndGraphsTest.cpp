/*
 * Checks the point-by-point rows of a match (sets, games and points) and the two graphs, live form
 * and score graph. Row view models are built from a plain API record, whereas the graphs have no
 * record of their own and take their captions from a details header passed in the context. The
 * score graph also loads data through Update(), and its results are read straight afterwards, so
 * the faked service has to answer at once.
 */
#include "EventTestSupport.h"

#include "api/model/LiveFormItemList.h"
#include "api/model/PointByPointGameScore.h"
#include "api/model/PointByPointPoint.h"
#include "api/model/PointByPointSetScore.h"
#include "api/model/ScoreGraph.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"
#include "viewmodels/match/LiveFormViewModel.h"
#include "viewmodels/match/ScoreGraphViewModel.h"
#include "viewmodels/match/PointByPointGameViewModel.h"
#include "viewmodels/match/PointByPointPointViewModel.h"
#include "viewmodels/match/PointByPointSetViewModel.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using API::Model::Sport;
using API::Model::Status;
using Resources::Constants;
using ViewModels::Visibility;
using namespace ViewModels::Items;

namespace Qorvalynx::Tests {
namespace {

class PointByPointAndGraphsTest : public EventPageTestBase
{
protected:
    // The context type is tied to the record type R, which is deduced from the argument; only T is
    // named by the caller.
    template<typename T, typename R>
    std::shared_ptr<T> Build(const std::shared_ptr<R>& record)
    {
        return Factory()->CreateViewModel<T>(std::make_shared<ViewModels::ModelWrapperContext<R>>(record));
    }

    std::shared_ptr<Infrastructure::IViewModelFactory> Factory()
    {
        return Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    }

    std::shared_ptr<EventDetailsHeaderViewModel> Header(const std::shared_ptr<API::Model::Event>& event)
    {
        return Build<EventDetailsHeaderViewModel>(event);
    }

    template<typename T>
    std::shared_ptr<T> BuildGraph(const std::shared_ptr<EventDetailsHeaderViewModel>& header)
    {
        auto context = std::make_shared<ViewModels::ViewModelContext>();
        // The header is stored under its own shared_ptr type, which is the only thing that links
        // the graph to a match.
        context->WithPropertyOfType(header);
        return Factory()->CreateViewModel<T>(context);
    }
};

TEST_F(PointByPointAndGraphsTest, SetHeaders)
{
    auto set = std::make_shared<API::Model::PointByPointSet>();
    set->Set = 3;
    set->Score = std::make_shared<API::Model::PointByPointSetScore>();
    set->Score->HomeScore = 6;
    set->Score->AwayScore = 4;
    // Set 3 has its own name, and the score follows it after a space: " 6 - 4".
    EXPECT_EQ(Build<PointByPointSetViewModel>(set)->HeaderText(), Localization::Strings::DetailsViewTennisThirdSet() + u" 6 - 4"_s);
    // There is no ordinal name for set 6, so the general word for a set is used, and a null score
    // adds nothing to it.
    set->Set = 6;
    set->Score = nullptr;
    EXPECT_EQ(Build<PointByPointSetViewModel>(set)->HeaderText(), Localization::Strings::DetailsViewTennisSet());
}

TEST_F(PointByPointAndGraphsTest, GamesAndPoints)
{
    auto game = std::make_shared<API::Model::PointByPointGame>();
    game->Game = 7;
    // Score and Points are both unset here: the score is hidden, and Points() is an empty list
    // rather than null.
    auto item = Build<PointByPointGameViewModel>(game);
    EXPECT_EQ(item->GameOrder(), u"7."_s);
    EXPECT_EQ(item->GameScoreVisibility(), Visibility::Collapsed);
    EXPECT_EQ(item->Points()->Count(), 0);

    // Side 1 is home and side 2 is away, for the server as well as for the side that won the game.
    struct Case
    {
        int serving, scoring;
        QString home, away;
    };
    // A game won against the serve turns the winner orange, as with serving 2 and scoring 1 for
    // home. On a hold the winner gets Black40 instead. The losing side is Black80 in every case.
    const Case cases[] = {
        { 2, 1, Constants::QorvalynxOrangeBrush().Key, Constants::QorvalynxBlack80Brush().Key }, // break
        { 2, 2, Constants::QorvalynxBlack80Brush().Key, Constants::QorvalynxBlack40Brush().Key }, // hold
        { 1, 2, Constants::QorvalynxBlack80Brush().Key, Constants::QorvalynxOrangeBrush().Key },
    };
    for (const Case& c : cases) {
        game->Score = std::make_shared<API::Model::PointByPointGameScore>();
        game->Score->HomeScore = 3;
        game->Score->AwayScore = 2;
        game->Score->Serving = c.serving;
        game->Score->Scoring = c.scoring;
        item = Build<PointByPointGameViewModel>(game);
        EXPECT_EQ(item->HomeGameScoreForeground().Key, c.home);
        EXPECT_EQ(item->AwayGameScoreForeground().Key, c.away);
        EXPECT_EQ(item->AwayTeamServeVisibility(), c.serving == 2 ? Visibility::Visible : Visibility::Collapsed);
        // The order number and the score exclude each other: the number gives way once a score
        // exists.
        EXPECT_EQ(item->GameOrderVisibility(), Visibility::Collapsed);
    }

    auto point = std::make_shared<API::Model::PointByPointPoint>();
    point->HomePoint = u"40"_s;
    point->AwayPoint = u"30"_s;
    // The type picks the colour of each side's point separately: 2 is orange and 1 is Black40.
    point->HomePointType = 2;
    point->AwayPointType = 1;
    game->Points = QList { point };
    item = Build<PointByPointGameViewModel>(game);
    ASSERT_EQ(item->Points()->Count(), 1);
    auto pointItem = std::static_pointer_cast<PointByPointPointViewModel>(item->Points()->At(0));
    EXPECT_EQ(pointItem->HomePointScoreForeground().Key, Constants::QorvalynxOrangeBrush().Key);
    EXPECT_EQ(pointItem->AwayPointScoreForeground().Key, Constants::QorvalynxBlack40Brush().Key);
    // An unknown type gives a brush with an empty key instead of falling back to one of the known
    // colours.
    point->HomePointType = 9;
    EXPECT_TRUE(Build<PointByPointPointViewModel>(point)->HomePointScoreForeground().Key.isEmpty());
}

TEST_F(PointByPointAndGraphsTest, GraphCaptions)
{
    auto finished = MakeMatch(Sport::Football(), Status::Finished());
    finished->StatusDescription = u"Ended"_s;
    auto header = Header(finished);
    auto liveForm = BuildGraph<LiveFormViewModel>(header);
    // A finished match shows the date as well as the time, while the live one below shows only the
    // time.
    EXPECT_EQ(liveForm->LiveFormStartTime(), header->StartDate() + u" "_s + header->StartTime());
    EXPECT_EQ(liveForm->LiveFormEndStatus(), header->StatusDescription());
    EXPECT_EQ(liveForm->LiveFormStatusForeground().Key, Constants::QorvalynxBlack80Brush().Key);
    EXPECT_EQ(liveForm->EventId(), u"100"_s);

    auto live = Header(MakeMatch(Sport::Football(), Status::InProgress()));
    auto scoreGraph = BuildGraph<ScoreGraphViewModel>(live);
    EXPECT_EQ(scoreGraph->LiveFormStartTime(), live->StartTime());
    // While the match runs, the right end is labelled with the fixed text FT and coloured green;
    // once finished it takes the status description in Black80.
    EXPECT_EQ(scoreGraph->LiveFormEndStatus(), u"FT"_s);
    EXPECT_EQ(scoreGraph->LiveFormStatusForeground().Key, Constants::QorvalynxGreenBBrush().Key);
}

std::shared_ptr<API::Model::ScoreGraph> EventGraphOf(std::initializer_list<std::pair<double, int>> points)
{
    auto graph = std::make_shared<API::Model::ScoreGraph>();
    graph->Quantum = 5;
    // Points is created even when none are given, so EventGraphOf({}) means an answer with an
    // empty list, which is different from a null answer.
    graph->Points.emplace();
    for (const auto& [minute, value] : points) {
        auto point = std::make_shared<API::Model::ScoreGraphPoint>();
        point->Minute = minute;
        point->Value = value;
        graph->Points->append(point);
    }
    return graph;
}

TEST_F(PointByPointAndGraphsTest, ScoreGraphPointsAndStreaks)
{
    auto graph = BuildGraph<ScoreGraphViewModel>(Header(MakeMatch(Sport::Basketball(), Status::InProgress())));
    // The spy counts over the whole test, so the later count of 3 includes this first load.
    QSignalSpy updated(graph.get(), &ScoreGraphViewModel::DataUpdated);
    DataService->GetEventScoreGraphAsyncValue = EventGraphOf({ { 10, -7 }, { 67.5, 12 } });
    // The returned task is kept in a variable while the results are read; nothing waits for it.
    auto load = graph->Update();
    EXPECT_EQ(updated.count(), 1);
    // The largest value here is 12, yet the scale is 20; further down a lone -25 gives 25, so
    // larger swings widen it and the sign is dropped.
    EXPECT_EQ(graph->MaxStreak(), 20);
    EXPECT_EQ(graph->BalanceStreak(), 0);
    // Minute 67.5 of the second point is shown as a whole number, 68.
    EXPECT_EQ(graph->CurrentMinute(), u"68'"_s);
    EXPECT_EQ(graph->Quantum(), 5);

    DataService->GetEventScoreGraphAsyncValue = EventGraphOf({ { 3, -25 } });
    load = graph->Update();
    EXPECT_EQ(graph->MaxStreak(), 25);

    // An empty point list is stored without failing; a failed request keeps the points.
    DataService->GetEventScoreGraphAsyncValue = EventGraphOf({});
    load = graph->Update();
    EXPECT_TRUE(graph->ScoreGraphPoints()->isEmpty());
    DataService->GetEventScoreGraphAsyncValue = nullptr;
    load = graph->Update();
    // Three answers with a list, the empty one included, each raise DataUpdated once; the null
    // answer raises nothing.
    EXPECT_EQ(updated.count(), 3);
}

} // namespace
} // namespace Qorvalynx::Tests
