/*
 * Checks the texts, colours and flags that a match header derives from an event record. Most tests
 * change the shared event and build a new header from it, as a header already built keeps what it
 * worked out. Two tests also pass a newer header to Update and check that the old one takes over
 * its team items or its clock data. Expected texts come from the same localisation tables the
 * header uses, or are written out where they do not depend on the language.
 */
#include "EventTestSupport.h"

#include "api/model/InningScore.h"
#include "api/model/PreviousLegMatchInfo.h"
#include "api/model/StatusTime.h"
#include "api/model/Time.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/resources/Constants.h"
#include "localization/LookupTables.h"
#include "localization/Strings.h"
#include "viewmodels/match/EventDetailsHeaderViewModel.h"
#include "viewmodels/match/EventDetailsSimpleHeaderViewModel.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using API::Model::Sport;
using API::Model::Status;
using Resources::Constants;
using ViewModels::Visibility;
using ViewModels::Items::EventDetailsHeaderViewModel;

namespace Qorvalynx::Tests {
namespace {

class EventDetailsHeaderTest : public EventPageTestBase
{
protected:
    // Creates the header through the container's factory, with the event wrapped in a model
    // context. The event is shared and not cloned here, so what the header writes to the record
    // can be read from the test's own pointer.
    std::shared_ptr<EventDetailsHeaderViewModel> Build(const std::shared_ptr<API::Model::Event>& event)
    {
        auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
        return factory->CreateViewModel<EventDetailsHeaderViewModel>(
            std::make_shared<ViewModels::ModelWrapperContext<API::Model::Event>>(event));
    }
};

TEST_F(EventDetailsHeaderTest, CompetitionLineLeavesOutInternationalCategoriesAndAddsTheRound)
{
    auto event = MakeMatch(Sport::Football(), Status::Finished());
    event->Tournament->Category = std::make_shared<API::Model::Category>();
    event->Tournament->Category->Name = u"World INTERNATIONAL"_s;
    // A category name containing INTERNATIONAL is left out together with its separator, leaving
    // the tournament name alone.
    EXPECT_EQ(Build(event)->TournamentDetailsName(), u"Premier League"_s);

    event->Tournament->Category->Name = u"England"_s;
    event->RoundInfo = std::make_shared<API::Model::RoundInfo>();
    event->RoundInfo->Name = u"Quarterfinals"_s;
    const QString expected = Localization::StringResources::LocalizedCategoryNames().Get(u"England"_s) + u", Premier League, "_s
        + Localization::StringResources::LocalizedRoundNames().Get(u"Quarterfinals"_s);
    EXPECT_EQ(Build(event)->TournamentDetailsName(), expected);

    // A round the service gives by number only is named by it; one with neither adds nothing, not
    // a separator.
    const QString line = Localization::StringResources::LocalizedCategoryNames().Get(u"England"_s) + u", Premier League"_s;
    event->RoundInfo->Name = QString();
    event->RoundInfo->Round = 7;
    EXPECT_EQ(Build(event)->TournamentDetailsName(), line + u", "_s + Localization::Strings::RoundInfoRoundStringFormat().arg(7));
    // Round 0 with a null name counts as no round at all.
    event->RoundInfo->Round = 0;
    EXPECT_EQ(Build(event)->TournamentDetailsName(), line);
}

TEST_F(EventDetailsHeaderTest, DoublesNeedTwoPlayersOnBothSidesAndHideTheFollowButtons)
{
    auto event = MakeMatch(Sport::Tennis(), Status::NotStarted());
    event->HomeTeam->Name = u"Smith A. / Jones B."_s;
    auto header = Build(event);
    // The home name with a slash is the only change from a plain tennis match, so the name alone
    // hides the follow buttons. The player line stays hidden until both teams list their players.
    EXPECT_EQ(header->FollowButtonsVisibility(), Visibility::Collapsed);
    EXPECT_EQ(header->SubTeamsVisibility(), Visibility::Collapsed);

    event->HomeTeam->SubTeams = QList { MakeEventTeam(11, u"Smith A."_s), MakeEventTeam(12, u"Jones B."_s) };
    event->AwayTeam->SubTeams = QList { MakeEventTeam(21, u"Brown C."_s), MakeEventTeam(22, u"Green D."_s) };
    EXPECT_EQ(Build(event)->SubTeamsVisibility(), Visibility::Visible);

    EXPECT_EQ(Build(MakeMatch(Sport::Tennis(), Status::NotStarted()))->FollowButtonsVisibility(), Visibility::Visible);
}

TEST_F(EventDetailsHeaderTest, TeamItemsAndDoublesPlayers)
{
    auto event = MakeMatch(Sport::Tennis(), Status::NotStarted());
    auto header = Build(event);
    ASSERT_TRUE(header->HomeTeam());
    EXPECT_EQ(header->HomeTeam()->Name(), u"Home"_s);
    // Built before the players were added, this header has none; it gains them only through the
    // Update below.
    EXPECT_FALSE(header->HomeSubTeam1());

    event->HomeTeam->SubTeams = QList { MakeEventTeam(11, u"A"_s), MakeEventTeam(12, u"B"_s) };
    event->AwayTeam->SubTeams = QList { MakeEventTeam(21, u"C"_s), MakeEventTeam(22, u"D"_s) };
    auto doubles = Build(event);
    ASSERT_TRUE(doubles->AwaySubTeam2());
    EXPECT_EQ(doubles->AwaySubTeam2()->Name(), u"D"_s);

    // A refreshed header hands over its own team items.
    const auto refreshed = Build(event);
    header->Update(refreshed.get());
    // Compared by pointer: Update takes over the other header's item objects and does not copy
    // their values into the old ones.
    EXPECT_EQ(header->HomeTeam(), refreshed->HomeTeam());
    EXPECT_EQ(header->HomeSubTeam1(), refreshed->HomeSubTeam1());

    auto simple = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>()
                      ->CreateViewModel<ViewModels::Items::EventDetailsSimpleHeaderViewModel>(
                          std::make_shared<ViewModels::ModelWrapperContext<API::Model::Event>>(event));
    EXPECT_EQ(simple->SubTeamsVisibility(), Visibility::Visible);
    ASSERT_TRUE(simple->HomeSubTeam2());
    EXPECT_EQ(simple->HomeSubTeam2()->Name(), u"B"_s);
}

TEST_F(EventDetailsHeaderTest, RunningClockReadsMinutesThenAddedTime)
{
    // The clock shows initial plus the seconds since the stamp plus the correction. Past max it
    // shows the added time, and past max plus extra only the bare mark.
    struct Case
    {
        qint64 initial, max;
        int extra;
        qint64 sinceStamp;
        int correction;
        QString expected;
    };
    // Traced in order: 0 + 1387 is 23:07; 2700 + 3003 = 5703 is 95:03, still under 6000; 2700 +
    // 2750 is 50 seconds past 5400; 2700 + 3300 is 600 past it, more than the 540 allowed, so no
    // seconds are shown; 2723 + 60 is 83 past 2700; and a stamp 5 seconds ahead gives negative
    // seconds.
    const Case cases[] = {
        { 0, 2700, 300, 23 * 60 + 7, 0, u"23:07"_s },
        { 2700, 6000, 540, 95 * 60 + 3 - 2700, 0, u"95:03"_s },
        { 2700, 5400, 540, 2750, 0, u"90'+ 0:50"_s },
        { 2700, 5400, 540, 2700 + 600, 0, u"90'+"_s },
        { 0, 2700, 300, 2700 + 83 - 60, 60, u"45'+ 1:23"_s }, // the server is a minute ahead
        { 0, 2700, 300, -5, 0, u"00:-05"_s },
    };
    for (const Case& c : cases) {
        API::Model::StatusTime time;
        time.Initial = c.initial;
        time.Max = c.max;
        time.Extra = c.extra;
        time.Timestamp = Now() - c.sinceStamp;
        // The correction lives on the shared service and stays until changed, so each case sets
        // it, zero included; otherwise the 60 of the fifth case would leak into the sixth.
        DataService->ServerTimeCorrection = c.correction;
        EXPECT_EQ(EventDetailsHeaderViewModel::CreateStatusFromStatusTime(time), c.expected) << c.expected.toStdString();
    }
}

TEST_F(EventDetailsHeaderTest, ScoreColoursFollowTheWinner)
{
    auto event = MakeMatch(Sport::Football(), Status::Finished());
    event->HomeScore = MakeEventScore(2);
    event->AwayScore = MakeEventScore(1);
    // Code 1 is a home win: the home score gets the Black40 brush and the away score Black80.
    event->WinnerCode = 1;
    auto header = Build(event);
    EXPECT_EQ(header->HomeScore(), u"2"_s);
    EXPECT_EQ(header->HomeScoreForeground().Key, Constants::QorvalynxBlack40Brush().Key);
    EXPECT_EQ(header->AwayScoreForeground().Key, Constants::QorvalynxBlack80Brush().Key);
    EXPECT_EQ(header->StatusDescriptionForeground().Key, Constants::QorvalynxBlack80Brush().Key);

    // With code 3 the away score gets Black40 as well, the brush that a home win gave to the home
    // score alone.
    event->WinnerCode = 3;
    header = Build(event);
    EXPECT_EQ(header->AwayScoreForeground().Key, Constants::QorvalynxBlack40Brush().Key);

    // The winner code is still 3 here, so the red brushes show that a running match takes
    // precedence over the winner's colours.
    event->Status = MakeEventStatus(Status::InProgress());
    header = Build(event);
    EXPECT_EQ(header->HyphenForeground().Key, Constants::QorvalynxRed1Brush().Key);
    EXPECT_EQ(header->HomeScoreForeground().Key, Constants::QorvalynxRed1Brush().Key);
    EXPECT_EQ(header->StatusDescriptionForeground().Key, Constants::QorvalynxRed1Brush().Key);

    // No score at all gives null texts.
    EXPECT_TRUE(Build(MakeMatch(Sport::Football(), Status::NotStarted()))->HomeScore().isNull());
}

TEST_F(EventDetailsHeaderTest, StatusTextRules)
{
    const auto& statuses = Localization::StringResources::LocalizedStatusDescriptions();

    auto live = MakeMatch(Sport::Basketball(), Status::InProgress());
    // A description made only of digits is a minute of play and gets the minute mark.
    live->Status->Description = u"67"_s;
    live->StatusDescription = u"67"_s;
    EXPECT_EQ(Build(live)->StatusDescription(), u"67'"_s);

    auto tennis = MakeMatch(Sport::Tennis(), Status::Finished());
    tennis->StatusDescription = u"Ended"_s;
    tennis->Time = std::make_shared<API::Model::Time>();
    // Seconds of play: 5400 is 1h 30m, while the 2700 further down is 45m, with the hours left out
    // when there are none.
    tennis->Time->CurrentTime = 5400;
    EXPECT_EQ(Build(tennis)->StatusDescription(), statuses.Get(u"Ended"_s) + u" - 1h 30m"_s);
    tennis->Time->CurrentTime = 2700;
    EXPECT_EQ(Build(tennis)->StatusDescription(), statuses.Get(u"Ended"_s) + u" - 45m"_s);

    auto football = MakeMatch(Sport::Football(), Status::Finished());
    football->StatusDescription = u"Ended"_s;
    EXPECT_EQ(Build(football)->StatusDescription(), statuses.Get(u"Ended"_s));

    auto later = MakeMatch(Sport::Football(), Status::NotStarted());
    later->StatusDescription = u"Not started"_s;
    // Three days ahead, the start time takes the place of the status text.
    later->StartTimestamp = Now() + 3 * 86400;
    auto header = Build(later);
    EXPECT_EQ(header->StatusDescription(), header->StartTime());
    EXPECT_TRUE(header->IsNotStarted());

    // A start at this very moment falls on today, and the status text comes back in place of the
    // time.
    later->StartTimestamp = Clock->Now().toSecsSinceEpoch();
    header = Build(later);
    EXPECT_EQ(header->StartDate(), Localization::Strings::MainPageViewToday());
    EXPECT_EQ(header->StatusDescription(), statuses.Get(u"Not started"_s));

    // No description at all: null, no minute mark.
    EXPECT_TRUE(Build(MakeMatch(Sport::Football(), Status::Finished()))->StatusDescription().isNull());
}

TEST_F(EventDetailsHeaderTest, TennisRetirementNamesTheWinner)
{
    auto event = MakeMatch(Sport::Tennis(), Status::Finished());
    // The code has an effect only together with the sport: the same record turned into football
    // below names no winner.
    event->Status->Code = 92;
    // Code 2 points to the away team, whose name is put into the text.
    event->WinnerCode = 2;
    auto header = Build(event);
    EXPECT_TRUE(header->WinnerSpecified());
    EXPECT_EQ(header->SpecifiedWinnerText(), Localization::Strings::DetailsViewTennisWinner().arg(u"Away"_s));

    event->Sport = Sport::Football();
    header = Build(event);
    EXPECT_FALSE(header->WinnerSpecified());
    EXPECT_TRUE(header->SpecifiedWinnerText().isNull());
}

TEST_F(EventDetailsHeaderTest, TwoLegInformation)
{
    auto event = MakeMatch(Sport::Football(), Status::Finished());
    event->HomeScore = MakeEventScore(1);
    event->AwayScore = MakeEventScore(0);
    event->HomeScore->Aggregated = 1;
    event->AwayScore->Aggregated = 2;
    // The totals 1 and 2 are filled in, yet without an aggregate winner the header does not report
    // an aggregated score.
    event->AggregatedWinnerCode = 0;
    auto header = Build(event);
    EXPECT_FALSE(header->HasAggregatedScore());
    EXPECT_EQ(header->HomeAggregatedScore(), u"1"_s);
    EXPECT_EQ(header->AwayAggregatedScore(), u"2"_s);
    EXPECT_FALSE(header->HasAggregatedScoreOrFirstLeg());

    event->PreviousLegMatchInfo = std::make_shared<API::Model::PreviousLegMatchInfo>();
    event->PreviousLegMatchInfo->EventId = 77;
    // The first leg ended 2 - 0 with the sides the other way round, so it reads 0 - 2 from this
    // match's point of view. Added to today's 1 - 0, that gives the totals 1 and 2 above and the
    // away side as winner.
    event->PreviousLegMatchInfo->HomeScore = 2;
    event->PreviousLegMatchInfo->AwayScore = 0;
    event->AggregatedWinnerCode = 2;
    header = Build(event);
    EXPECT_TRUE(header->HasAggregatedScore());
    EXPECT_TRUE(header->HasFirstLegInfo());
    EXPECT_EQ(header->FirstLegScore(), u"0 - 2"_s);
    EXPECT_TRUE(header->HasAggregatedScoreOrFirstLeg());
}

TEST_F(EventDetailsHeaderTest, CricketTotalsAreWrittenToTheRecord)
{
    auto event = MakeMatch(Sport::Cricket(), Status::InProgress());
    // The score records exist but hold no total of their own, so the total has to come from the
    // innings: 245 + 120 = 365. The away side has no innings and reads 0.
    event->HomeScore = MakeEventScore(std::nullopt);
    event->AwayScore = MakeEventScore(std::nullopt);
    auto first = std::make_shared<API::Model::InningScore>();
    first->Score = 245;
    auto second = std::make_shared<API::Model::InningScore>();
    second->Score = 120;
    event->HomeScore->Innings.emplace();
    event->HomeScore->Innings->Add(u"inning1"_s, first);
    event->HomeScore->Innings->Add(u"inning2"_s, second);
    auto header = Build(event);
    EXPECT_EQ(header->HomeScore(), u"365"_s);
    EXPECT_EQ(header->AwayScore(), u"0"_s);
    // Building the header also stores the sum in the event, so code that reads the record later
    // finds the total there.
    EXPECT_EQ(event->CalculatedHomeScore, u"365"_s);
}

TEST_F(EventDetailsHeaderTest, ClockTicksOnTheLatestRecordAndAlwaysAnnounces)
{
    auto first = MakeMatch(Sport::Football(), Status::InProgress());
    first->StatusTime = std::make_shared<API::Model::StatusTime>();
    first->StatusTime->Max = 2700;
    first->StatusTime->Extra = 300;
    // Ten minutes into the first period: 600 seconds read 10:00.
    first->StatusTime->Timestamp = Now() - 600;
    auto header = Build(first);
    EXPECT_EQ(header->StatusDescription(), u"10:00"_s);

    // A refreshed record of the same match (equal by id) with a new period start.
    auto refreshed = MakeMatch(Sport::Football(), Status::InProgress());
    refreshed->StatusTime = std::make_shared<API::Model::StatusTime>();
    refreshed->StatusTime->Initial = 2700;
    refreshed->StatusTime->Max = 5400;
    refreshed->StatusTime->Extra = 300;
    refreshed->StatusTime->Timestamp = Now() - 60;
    // The new record gives 2700 + 60 = 2760 seconds, or 46:00. If Update skipped it because the
    // two events compare equal, the clock would go on from the old period.
    header->Update(Build(refreshed).get());
    EXPECT_EQ(header->StatusDescription(), u"46:00"_s);

    // Attached after Update, so that only the signals of the ticks are counted.
    QSignalSpy spy(header.get(), &EventDetailsHeaderViewModel::StatusDescriptionChanged);
    header->UpdateStatusTime();
    EXPECT_EQ(spy.count(), 1); // unchanged text, still announced
    Clock->Advance(std::chrono::seconds(1));
    header->UpdateStatusTime();
    EXPECT_EQ(header->StatusDescription(), u"46:01"_s);

    // Not football: nothing moves.
    auto basketball = Build(MakeMatch(Sport::Basketball(), Status::InProgress()));
    QSignalSpy quiet(basketball.get(), &EventDetailsHeaderViewModel::StatusDescriptionChanged);
    basketball->UpdateStatusTime();
    EXPECT_EQ(quiet.count(), 0);
}

} // namespace
} // namespace Qorvalynx::Tests
