/*
 * Checks the period score tables of a match page: the general five-column table, the baseball
 * innings table and the cricket table. Each test fills the scores of one event by hand, builds the
 * table from it through the factory, and compares texts, winner marks, colours and visibility by
 * column index. After changing the event, the tests build a new table instead of expecting the old
 * one to follow.
 */
#include "EventTestSupport.h"

#include "api/model/InningScore.h"
#include "api/model/Time.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/resources/Constants.h"
#include "viewmodels/match/BaseballInningsTableViewModel.h"
#include "viewmodels/match/CricketResultTableViewModel.h"
#include "viewmodels/match/ResultTableViewModel.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using API::Model::Sport;
using API::Model::Status;
using Resources::Constants;
using ViewModels::Visibility;

namespace Qorvalynx::Tests {
namespace {

class ResultTablesTest : public EventPageTestBase
{
protected:
    template<typename T>
    std::shared_ptr<T> Build(const std::shared_ptr<API::Model::Event>& event)
    {
        return Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>()->CreateViewModel<T>(
            std::make_shared<ViewModels::ModelWrapperContext<API::Model::Event>>(event));
    }

    // Winner marks have three states: true, false, and an invalid QVariant for a period still
    // being played. Plain bools could not hold the third.
    static QVariantList Winners(std::initializer_list<QVariant> values) { return QVariantList(values); }
};

TEST_F(ResultTablesTest, LiveBasketballQuarterHasNoWinnerYet)
{
    auto event = MakeMatch(Sport::Basketball(), Status::InProgress());
    // LastPeriod names the period in play, here the third, and so decides which column is live.
    event->LastPeriod = u"period3"_s;
    // The arguments are the total and the first period: 70 points overall, 20 of them in Q1.
    event->HomeScore = MakeEventScore(70, 20);
    event->AwayScore = MakeEventScore(60, 18);
    event->HomeScore->Period2 = 20;
    event->AwayScore->Period2 = 25;
    event->HomeScore->Period3 = 30;
    event->AwayScore->Period3 = 17;
    auto table = Build<ViewModels::Items::ResultTableViewModel>(event);
    EXPECT_EQ(table->Headers(), (QStringList { u"Q1"_s, u"Q2"_s, u"Q3"_s, u"Q4"_s, u"OT"_s }));
    EXPECT_TRUE(table->IsColumn3Live());
    // Q1 is 20 - 18 for home and Q2 is 20 - 25 for away. Q3 is live, so neither side is marked in
    // spite of 30 - 17. Q4 and OT have no scores and are false for both.
    EXPECT_EQ(table->HomeResultsWinners(), Winners({ true, false, QVariant(), false, false }));
    EXPECT_EQ(table->AwayResultsWinners(), Winners({ false, true, QVariant(), false, false }));
    EXPECT_EQ(table->HomeResults(), (QStringList { u"20"_s, u"20"_s, u"30"_s, u""_s, u""_s }));
}

TEST_F(ResultTablesTest, IceHockeyShootOutIsTheFifthColumn)
{
    auto event = MakeMatch(Sport::IceHockey(), Status::InProgress());
    // A shoot-out takes the column after the regular ones, index 4, so column 5 is live and column
    // 4 is not.
    event->LastPeriod = u"penalties"_s;
    event->HomeScore = MakeEventScore(3, 1);
    event->AwayScore = MakeEventScore(2, 1);
    event->HomeScore->Penalties = 3;
    event->AwayScore->Penalties = 2;
    auto table = Build<ViewModels::Items::ResultTableViewModel>(event);
    EXPECT_EQ(table->Headers().at(4), u"PEN"_s);
    EXPECT_EQ(table->HomeResults().at(4), u"3"_s);
    EXPECT_TRUE(table->IsColumn5Live());
    EXPECT_FALSE(table->IsColumn4Live());
}

TEST_F(ResultTablesTest, TennisSetsTieBreaksServeAndLengths)
{
    auto event = MakeMatch(Sport::Tennis(), Status::Finished());
    event->HomeScore = MakeEventScore(2, 6);
    event->AwayScore = MakeEventScore(0, 4);
    event->HomeScore->Period2 = 7;
    event->AwayScore->Period2 = 6;
    event->HomeScore->Period2TieBreak = 7;
    event->AwayScore->Period2TieBreak = 5;
    // Set together with Time; the set lengths in it are in seconds.
    event->HasTime = true;
    event->Time = std::make_shared<API::Model::Time>();
    event->Time->Period1Time = 2700;
    event->Time->Period2Time = 5400;
    auto table = Build<ViewModels::Items::ResultTableViewModel>(event);
    EXPECT_EQ(table->HomeResults(), (QStringList { u"6"_s, u"7"_s, u""_s, u""_s, u""_s }));
    EXPECT_EQ(table->HomeTieBreakResults().at(1), u"7"_s);
    EXPECT_EQ(table->HomeResultsWinners(), Winners({ true, true, false, false, false }));
    EXPECT_FALSE(table->TennisShowGameScore());
    EXPECT_TRUE(table->HasPeriodTimings());
    // 2700 s is 45 minutes and 5400 s is 1 hour 30 minutes. The third set has no time and gives an
    // empty text.
    EXPECT_EQ(table->PeriodTimings().mid(0, 3), (QStringList { u"45m"_s, u"1h 30m"_s, QString() }));

    // The same event goes back into play: the current game score, hidden for the finished match,
    // must now appear.
    event->Status = MakeEventStatus(Status::InProgress());
    event->HomeScore->Point = u"40"_s;
    event->AwayScore->Point = u"15"_s;
    // 2 stands for the away player, so the serve mark is on that side only.
    event->FirstToServe = 2;
    table = Build<ViewModels::Items::ResultTableViewModel>(event);
    EXPECT_TRUE(table->TennisShowGameScore());
    EXPECT_EQ(table->TennisHomeGameScore(), u"40"_s);
    EXPECT_TRUE(table->TennisAwayPlayerServe());
    EXPECT_FALSE(table->TennisHomePlayerServe());
}

TEST_F(ResultTablesTest, AMissingValueMarksNoWinner)
{
    auto event = MakeMatch(Sport::Volleyball(), Status::Finished());
    // Home has no first-period value against 25 for away. A missing value must not count as 0, or
    // away would be marked as the winner.
    event->HomeScore = MakeEventScore(1, std::nullopt);
    event->AwayScore = MakeEventScore(0, 25);
    auto table = Build<ViewModels::Items::ResultTableViewModel>(event);
    // Compared with QVariant(false) on purpose: an invalid value would mean a live period, and
    // this match is finished.
    EXPECT_EQ(table->HomeResultsWinners().at(0), QVariant(false));
    EXPECT_EQ(table->AwayResultsWinners().at(0), QVariant(false));
    EXPECT_TRUE(table->IsNotBadminton());
}

// Builds a side's score from its runs, in inning order. The keys count from 1, so the first run is
// stored as "inning1".
std::shared_ptr<API::Model::Score> EventBaseballScore(std::initializer_list<int> runs, int hits, int errors)
{
    auto score = MakeEventScore(0);
    score->Innings.emplace();
    int inning = 1;
    for (int run : runs) {
        auto entry = std::make_shared<API::Model::InningScore>();
        entry->Run = run;
        score->Innings->Add(u"inning"_s + QString::number(inning++), entry);
    }
    score->Hits = hits;
    score->Errors = errors;
    return score;
}

TEST_F(ResultTablesTest, BaseballInningsHitsAndErrors)
{
    auto event = MakeMatch(Sport::Baseball(), Status::InProgress());
    // Home has seven innings and away six, which makes the seventh the inning in play.
    event->HomeScore = EventBaseballScore({ 1, 0, 0, 2, 0, 0, 1 }, 8, 1);
    event->AwayScore = EventBaseballScore({ 0, 0, 3, 2, 0, 0 }, 6, 0);
    auto table = Build<ViewModels::Items::BaseballInningsTableViewModel>(event);
    const auto& home = table->HomeInningInfo();
    const auto& away = table->AwayInningInfo();
    // Ten inning cells come first, then hits at index 10 and errors at index 11.
    ASSERT_EQ(home.size(), 12);
    EXPECT_EQ(home[0].Foreground.Key, Constants::QorvalynxBlack40Brush().Key); // 1 - 0
    EXPECT_EQ(away[2].Foreground.Key, Constants::QorvalynxBlack40Brush().Key); // 0 - 3
    // In a tie with runs, the score keeps the same colour as a won inning; only the 0 - 0 below
    // gets Black80.
    EXPECT_EQ(home[3].Foreground.Key, Constants::QorvalynxBlack40Brush().Key); // 2 - 2
    EXPECT_EQ(home[4].Foreground.Key, Constants::QorvalynxBlack80Brush().Key); // 0 - 0
    EXPECT_EQ(home[6].Foreground.Key, Constants::QorvalynxRed1Brush().Key);    // in play
    // Away has no seventh entry, but the other side has, so the cell shows 0 and not an empty
    // text.
    EXPECT_EQ(away[6].Score, u"0"_s);                                             // missing entry
    // No side has an eighth inning yet, so the cell stays empty, while the unplayed tenth shows a
    // dash.
    EXPECT_EQ(home[7].Score, u""_s);
    EXPECT_EQ(home[9].Score, u"-"_s);
    EXPECT_EQ(home[10].Score, u"8"_s);
    EXPECT_EQ(home[11].Score, u"1"_s);

    // Extra innings: only ten are shown and none is in play on screen.
    event->HomeScore = EventBaseballScore({ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1 }, 5, 0);
    event->AwayScore = EventBaseballScore({ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1 }, 5, 0);
    table = Build<ViewModels::Items::BaseballInningsTableViewModel>(event);
    // Eleven innings still give 12 cells; the eleventh, which would be in play, has no cell, so no
    // visible inning may turn red.
    ASSERT_EQ(table->HomeInningInfo().size(), 12);
    for (int i = 0; i < 10; ++i)
        EXPECT_NE(table->HomeInningInfo()[i].Foreground.Key, Constants::QorvalynxRed1Brush().Key);
}

TEST_F(ResultTablesTest, CricketMarksTheBattingSide)
{
    auto event = MakeMatch(Sport::Cricket(), Status::InProgress());
    // No total is given for either side; the table text has to come from the innings alone.
    event->HomeScore = MakeEventScore(std::nullopt);
    event->AwayScore = MakeEventScore(std::nullopt);
    auto inning = std::make_shared<API::Model::InningScore>();
    inning->Score = 245;
    inning->Wickets = 6;
    inning->Overs = 50;
    event->HomeScore->Innings.emplace();
    event->HomeScore->Innings->Add(u"inning1"_s, inning);
    event->CurrentBattingTeam = MakeEventTeam(1, u"Home"_s);
    event->Note = u"Rain delay"_s;
    auto table = Build<ViewModels::Items::CricketResultTableViewModel>(event);
    EXPECT_EQ(table->FirstInningHomeScore(), inning->ToString());
    // Tests for a null string, not just an empty one: away has no first inning entry.
    EXPECT_TRUE(table->FirstInningAwayScore().isNull());
    // One side's entry is enough to show the row, and with no second inning at all that row is
    // hidden.
    EXPECT_EQ(table->FirstInningResultVisibility(), Visibility::Visible);
    EXPECT_EQ(table->SecondInningResultVisibility(), Visibility::Collapsed);
    // Home bats, so its score is red and carries the batting mark; away gets Black40 and the
    // bowling mark, even without a score.
    EXPECT_EQ(table->FirstInningHomeScoreBrush().Key, Constants::QorvalynxRed1Brush().Key);
    EXPECT_EQ(table->FirstInningAwayScoreBrush().Key, Constants::QorvalynxBlack40Brush().Key);
    EXPECT_EQ(table->FirstInningHomeBattingIndicatorVisibility(), Visibility::Visible);
    EXPECT_EQ(table->FirstInningAwayBowlingIndicatorVisibility(), Visibility::Visible);
    EXPECT_EQ(table->FirstInningAwayBattingIndicatorVisibility(), Visibility::Collapsed);
    EXPECT_EQ(table->NoteVisibility(), Visibility::Visible);
}

} // namespace
} // namespace Qorvalynx::Tests
