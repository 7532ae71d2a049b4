// The sample world's sports as a fan would check them: cricket scorecards that add up ball by ball,
// clocks that stop in the breaks, each sport with its own statistics, coverage that matches what a
// match has, scoring rates near the real ones, release notes of the program's own versions, pictures
// of the sport's ground and motor-racing seasons that reach the next race. Each case reads the
// service's replies with the client's readers; the sample world only says which matches to ask for.
#include "SampleServiceFixture.h"

#include "MatchState.h"

#include "api/model/CricketBatsman.h"
#include "api/model/CricketBowler.h"
#include "api/model/CricketInning.h"
#include "api/model/CricketPartnership.h"
#include "api/model/Event.h"
#include "api/model/EventDetails.h"
#include "api/model/EventHighlight.h"
#include "api/model/EventList.h"
#include "api/model/EventStatistics.h"
#include "api/model/EventStatisticsGroup.h"
#include "api/model/EventStatisticsItem.h"
#include "api/model/EventStatisticsPeriod.h"
#include "api/model/FormulaRace.h"
#include "api/model/Incident.h"
#include "api/model/InningScore.h"
#include "api/model/LiveFormItem.h"
#include "api/model/Referee.h"
#include "api/model/Score.h"
#include "api/model/Status.h"
#include "api/model/StatusTime.h"
#include "api/model/Team.h"

#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QVersionNumber>

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API::Model;
using Qorvalynx::SampleService::MatchInfo;
using Qorvalynx::SampleService::MatchState;
using Qorvalynx::SampleService::Schedule;

namespace Qorvalynx::Tests {

namespace {

enum Sport { Football = 0, Tennis = 1, Basketball = 2, IceHockey = 3, Volleyball = 4, Handball = 5, Cricket = 7, Rugby = 8,
             AmericanFootball = 9, Baseball = 10, Badminton = 11, Darts = 12, Futsal = 13, WaterPolo = 14, AussieRules = 15,
             Snooker = 16 };

const char* const Slugs[] = {"football", "tennis", "basketball", "ice-hockey", "volleyball", "handball", "formula", "cricket",
                             "rugby", "american-football", "baseball", "badminton", "darts", "futsal", "waterpolo",
                             "aussie-rules", "snooker"};

// Moments across several days: a Saturday afternoon, a Sunday evening, a Tuesday morning.
constexpr qint64 Saturday = 1773500400; // 2026-03-14 15:00 UTC
const std::pair<const char*, qint64> Moments[] = {
    {"Saturday 15:00", Saturday},
    {"Sunday 20:30", Saturday + 86400 + 5 * 3600 + 1800},
    {"Tuesday 09:00", Saturday + 3 * 86400 - 6 * 3600},
};

// Overs as the scorer writes them, in balls: 15.2 overs are 92 balls.
int BallsOf(double overs)
{
    const double whole = std::floor(overs + 1e-9);
    return int(whole) * 6 + int(std::lround((overs - whole) * 10));
}

class SampleSportsTest : public SampleServiceTest
{
protected:
    // The matches of a sport on the day of the moment (and those of the day before, which have ended).
    QList<MatchInfo> MatchesAround(int sport, qint64 now, int limit = 1000)
    {
        const int day = Schedule::DayNumber(now);
        QList<MatchInfo> matches = Server().GetSchedule().Day(sport, day - 1) + Server().GetSchedule().Day(sport, day);
        return matches.mid(0, limit);
    }
    std::shared_ptr<EventDetails> Details(int id) { return ReadRecord<EventDetails>(Get(u"/event/%1/details"_s.arg(id)).Body); }
    std::shared_ptr<Event> EventOf(int id)
    {
        const auto details = Details(id);
        if (!details || !details->Game)
            return nullptr;
        const auto events = details->Game->ToFlatList();
        return events.size() == 1 ? events.front() : nullptr;
    }
    QList<std::shared_ptr<EventStatisticsItem>> Statistics(int id)
    {
        QList<std::shared_ptr<EventStatisticsItem>> items;
        const auto statistics = ReadRecord<EventStatistics>(Get(u"/event/%1/statistics"_s.arg(id)).Body);
        if (statistics && statistics->Periods && !statistics->Periods->isEmpty())
            for (const auto& group : *statistics->Periods->front()->Groups)
                items += *group->StatisticsItems;
        return items;
    }
    QList<std::shared_ptr<Incident>> Incidents(int id)
    {
        const auto list = ReadList<Incident>(Get(u"/event/%1/incidents"_s.arg(id)).Body);
        return list ? *list : QList<std::shared_ptr<Incident>>{};
    }
};

bool Started(const Event& e) { return e.IsLive() || e.IsFinished(); }

// The statistic of that name: home and away text, or nothing.
std::optional<std::pair<QString, QString>> Stat(const QList<std::shared_ptr<EventStatisticsItem>>& items, const QString& name)
{
    for (const auto& item : items)
        if (item->Name == name)
            return std::pair{item->Home, item->Away};
    return std::nullopt;
}

// "31/68" as made and attempted.
std::pair<int, int> MadeOf(const QString& text) { return {text.section(u'/', 0, 0).toInt(), text.section(u'/', 1, 1).toInt()}; }

} // namespace

// Every innings adds up as a scorer's card does: the batters faced the legal balls (and the no-balls),
// the extras are the sum of their kinds, the bowlers' overs make the innings' overs with at most four
// each and figures of their own, the runs are the batters' runs and the extras, the run rate counts
// balls; the event's score says the same, and a side yet to bat has no innings and no figures.
TEST_F(SampleSportsTest, CricketInningsAreCountedBallByBall)
{
    int innings = 0;
    int sidesYetToBat = 0;
    for (const auto& [moment, at] : Moments) {
        SetNow(at);
        for (const auto& match : MatchesAround(Cricket, at)) {
            SCOPED_TRACE(std::string(moment) + ", match " + std::to_string(match.Id));
            const auto event = EventOf(match.Id);
            ASSERT_TRUE(event);
            const auto reply = ReadList<CricketInning>(Get(u"/event/%1/innings"_s.arg(match.Id)).Body);
            ASSERT_TRUE(reply);
            if (!Started(*event)) {
                EXPECT_TRUE(reply->isEmpty());
                continue;
            }
            QSet<int> batted;
            for (const auto& inning : *reply) {
                ++innings;
                ASSERT_TRUE(inning->BattingTeam && inning->BattingLine && inning->BowlingLine);
                batted.insert(inning->BattingTeam->Id);
                const int legal = BallsOf(inning->Overs);
                EXPECT_LE(legal, 120);
                int faced = 0, batterRuns = 0, out = 0, runOuts = 0;
                for (const auto& batter : *inning->BattingLine) {
                    faced += batter->Balls;
                    batterRuns += batter->Score;
                    out += batter->WicketTypeId != 0 ? 1 : 0;
                    runOuts += batter->WicketTypeId == 5 ? 1 : 0;
                    EXPECT_LE(4 * batter->S4 + 6 * batter->S6, batter->Score);
                }
                EXPECT_LE(inning->BattingLine->size(), 11);
                int bowled = 0, conceded = 0, bowlerWickets = 0, noBalls = 0;
                QSet<QString> figures;
                for (const auto& bowler : *inning->BowlingLine) {
                    bowled += BallsOf(bowler->Over);
                    EXPECT_LE(BallsOf(bowler->Over), 24) << bowler->Name.toStdString();
                    conceded += bowler->Run;
                    bowlerWickets += bowler->Wicket;
                    noBalls += bowler->NoBall;
                    figures.insert(u"%1-%2-%3"_s.arg(bowler->Over).arg(bowler->Run).arg(bowler->Wicket));
                }
                EXPECT_EQ(faced, legal + noBalls) << "balls faced against legal balls and no-balls";
                EXPECT_EQ(inning->Extra, inning->Wide + inning->NoBall + inning->Bye + inning->LegBye + inning->Penalty);
                EXPECT_EQ(bowled, legal) << "the bowlers' overs against the innings' " << inning->Overs;
                EXPECT_EQ(inning->Score, batterRuns + inning->Extra);
                EXPECT_EQ(conceded, inning->Score - inning->Bye - inning->LegBye - inning->Penalty);
                EXPECT_EQ(inning->Wickets, out);
                EXPECT_EQ(bowlerWickets, out - runOuts);
                EXPECT_LE(inning->Wickets, 10);
                if (inning->BowlingLine->size() >= 3) {
                    EXPECT_GT(figures.size(), 1) << "every bowler with the same figures";
                }
                // The event's score of the batting side is this innings.
                const bool home = event->HomeTeam->Id == inning->BattingTeam->Id;
                const auto& score = home ? event->HomeScore : event->AwayScore;
                ASSERT_TRUE(score && score->Innings);
                const auto* side = score->Innings->Find(u"inning1"_s);
                ASSERT_TRUE(side && *side);
                EXPECT_EQ((*side)->Score, inning->Score);
                EXPECT_EQ((*side)->Wickets, inning->Wickets);
                EXPECT_DOUBLE_EQ((*side)->Overs, inning->Overs);
                if (legal > 0) {
                    EXPECT_NEAR((*side)->RunRate, inning->Score * 6.0 / legal, 0.006);
                }
                EXPECT_EQ(score->Current, inning->Score);
            }
            // A side yet to bat: no innings and no figures in the statistics.
            for (const auto& [team, score] : {std::pair{event->HomeTeam, event->HomeScore}, std::pair{event->AwayTeam, event->AwayScore}}) {
                if (batted.contains(team->Id))
                    continue;
                ++sidesYetToBat;
                EXPECT_TRUE(event->IsLive());
                ASSERT_TRUE(score);
                EXPECT_FALSE(score->Innings.has_value());
                if (event->Coverage != -1) {
                    const auto runs = Stat(Statistics(match.Id), u"Runs"_s);
                    ASSERT_TRUE(runs);
                    EXPECT_EQ(team == event->HomeTeam ? runs->first : runs->second, u"-"_s);
                }
            }
            if (event->IsFinished()) {
                ASSERT_EQ(reply->size(), 2);
                const auto& first = *reply->front();
                const auto& second = *reply->back();
                // The chase ends when it passes the target, with the side all out or the overs bowled.
                EXPECT_TRUE(second.Score > first.Score || second.Wickets == 10 || BallsOf(second.Overs) == 120);
                EXPECT_LE(second.Score, first.Score + 6);
                // The note names the winner as the winner code does.
                if (event->WinnerCode == 1 || event->WinnerCode == 2) {
                    const auto& winner = event->WinnerCode == 1 ? event->HomeTeam : event->AwayTeam;
                    EXPECT_TRUE(event->Note.startsWith(winner->Name + u" won by "_s)) << event->Note.toStdString();
                    EXPECT_EQ(event->Note.endsWith(u"wickets"_s) || event->Note.endsWith(u"wicket"_s), winner->Id == second.BattingTeam->Id);
                }
            } else if (event->IsLive() && reply->size() == 2) {
                const auto& chase = *reply->back();
                EXPECT_TRUE(event->Note.contains(u" need "_s)) << event->Note.toStdString();
                ASSERT_TRUE(event->CurrentBattingTeam);
                EXPECT_EQ(event->CurrentBattingTeam->Id, chase.BattingTeam->Id);
            }
        }
    }
    EXPECT_GT(innings, 20);
    EXPECT_GT(sidesYetToBat, 0);
}

// In a break the clock stands: no running clock at half time, between periods or in an innings
// break, in the list as in the match's details; in play it runs from the period's start, into the
// added time the fourth official shows, and the list and the details read it alike.
TEST_F(SampleSportsTest, TheClockStopsInEveryBreakAndListAndDetailsAgree)
{
    const int clocked[] = {Football, Basketball, IceHockey, Handball, Rugby, AmericanFootball, Futsal, WaterPolo, AussieRules};
    int breaks = 0;
    int addedTime = 0;
    for (const int sport : clocked) {
        SCOPED_TRACE(Slugs[sport]);
        for (const auto& match : MatchesAround(sport, Saturday, 3)) {
            if (match.Fate != SampleService::MatchFate::Played)
                continue;
            const MatchState state(Server().GetWorld(), match);
            for (qint64 at = match.Start + 30; at < state.End(); at += 240) {
                SetNow(at);
                SCOPED_TRACE("match " + std::to_string(match.Id) + " at " + std::to_string(at - match.Start) + " s");
                const auto event = EventOf(match.Id);
                ASSERT_TRUE(event && event->Status);
                ASSERT_TRUE(event->IsLive());
                const int code = event->Status->Code;
                if (code == 30 || code == 31) {
                    ++breaks;
                    EXPECT_FALSE(event->StatusTime) << "a running clock in a break";
                    continue;
                }
                ASSERT_TRUE(event->StatusTime);
                const auto& clock = *event->StatusTime;
                const qint64 shown = at - clock.Timestamp + clock.Initial;
                EXPECT_GE(shown, clock.Initial);
                EXPECT_LE(shown, clock.Max + clock.Extra);
                addedTime += shown > clock.Max ? 1 : 0;
            }
        }
    }
    EXPECT_GT(breaks, 10);
    EXPECT_GT(addedTime, 0) << "no added time is ever played";

    // Football at half time and just after the restart, as the live list and the details have it.
    const auto football = MatchesAround(Football, Saturday, 6);
    for (const auto& match : football) {
        if (match.Fate != SampleService::MatchFate::Played)
            continue;
        const MatchState state(Server().GetWorld(), match);
        for (const qint64 at : {state.PeriodEnd(0) + 120, state.PeriodStart(1) + 20, state.PeriodEnd(0) - 30}) {
            SetNow(at);
            const auto live = ReadRecord<EventList>(Get(u"/list/live/football"_s).Body);
            ASSERT_TRUE(live);
            std::shared_ptr<Event> row;
            for (const auto& e : live->ToFlatList())
                if (e->Id == match.Id)
                    row = e;
            ASSERT_TRUE(row) << match.Id;
            const auto event = EventOf(match.Id);
            ASSERT_TRUE(event);
            EXPECT_EQ(row->Status->Code, event->Status->Code);
            EXPECT_EQ(row->StatusDescription, event->StatusDescription);
            ASSERT_EQ(bool(row->StatusTime), bool(event->StatusTime));
            if (at == state.PeriodEnd(0) + 120) {
                EXPECT_EQ(event->Status->Code, 31);
                EXPECT_FALSE(event->StatusTime);
            } else {
                EXPECT_EQ(row->StatusTime->Initial, event->StatusTime->Initial);
                EXPECT_EQ(row->StatusTime->Timestamp, event->StatusTime->Timestamp);
            }
            if (at == state.PeriodEnd(0) - 30 && event->Coverage != -1) {
                // In the added time of the first half: the clock beyond 45 minutes, as long as the
                // added time the incidents announce.
                ASSERT_TRUE(event->StatusTime);
                EXPECT_GT(at - event->StatusTime->Timestamp + event->StatusTime->Initial, event->StatusTime->Max);
                int announced = -1;
                for (const auto& incident : Incidents(match.Id))
                    if (incident->IncidentClass == Incident::Class::InjuryTime && incident->Time == 45)
                        announced = incident->Length;
                EXPECT_EQ(announced * 60, event->StatusTime->Extra);
            }
        }
    }
}

// Each sport with statistics of its own, which agree with its score and incidents; nothing of
// football's possession, corners or cards where the sport has none; no statistics before a match.
TEST_F(SampleSportsTest, EachSportHasItsOwnStatisticsThatAgreeWithTheScore)
{
    const QSet<QString> footballOnly{u"Ball possession"_s, u"Corner kicks"_s, u"Offsides"_s, u"Cards"_s};
    const QSet<QString> cards{u"Yellow cards"_s, u"Red cards"_s, u"Cards"_s};
    const int sports[] = {Football, Tennis, Basketball, IceHockey, Volleyball, Handball, Cricket, Rugby, AmericanFootball,
                          Baseball, Badminton, Darts, Futsal, WaterPolo, AussieRules, Snooker};
    for (const int sport : sports) {
        SCOPED_TRACE(Slugs[sport]);
        int withStatistics = 0;
        for (const auto& [moment, at] : {Moments[0], Moments[1]}) {
            SetNow(at);
            for (const auto& match : MatchesAround(sport, at, 30)) {
                SCOPED_TRACE(std::string(moment) + ", match " + std::to_string(match.Id));
                const auto details = Details(match.Id);
                const auto event = EventOf(match.Id);
                ASSERT_TRUE(details && event);
                const auto items = Statistics(match.Id);
                EXPECT_EQ(details->HasStatistics, !items.isEmpty());
                if (!Started(*event) || event->Coverage == -1) {
                    EXPECT_TRUE(items.isEmpty()) << "statistics of a match that has not begun or is not covered";
                    continue;
                }
                ++withStatistics;
                EXPECT_GE(items.size(), 3);
                for (const auto& item : items) {
                    if (sport != Football && sport != Futsal && sport != Rugby) {
                        EXPECT_FALSE(footballOnly.contains(item->Name)) << item->Name.toStdString();
                    }
                    if (sport != Football && sport != Futsal && sport != Handball) {
                        EXPECT_FALSE(cards.contains(item->Name)) << item->Name.toStdString();
                    }
                }
                const int home = event->HomeScore->Current.value_or(0);
                const int away = event->AwayScore->Current.value_or(0);
                const auto number = [&](const QString& name, bool ofHome) {
                    const auto st = Stat(items, name);
                    EXPECT_TRUE(st) << name.toStdString();
                    return st ? QString(ofHome ? st->first : st->second).remove(u'%').toInt() : -1;
                };
                switch (sport) {
                case Football:
                case Futsal: {
                    // Cards as the incidents book them (a second yellow is a sending-off); at least the
                    // goals on target.
                    int booked[2][2] = {};
                    for (const auto& incident : Incidents(match.Id))
                        if (incident->IncidentClass == Incident::Class::Card)
                            booked[incident->PlayerTeam - 1][incident->Type == u"Red" || incident->Type == u"YellowRed" ? 1 : 0]++;
                    for (const bool ofHome : {true, false}) {
                        EXPECT_EQ(number(u"Yellow cards"_s, ofHome), booked[ofHome ? 0 : 1][0]);
                        EXPECT_EQ(number(u"Red cards"_s, ofHome), booked[ofHome ? 0 : 1][1]);
                        EXPECT_GE(number(u"Total shots"_s, ofHome), number(u"Shots on target"_s, ofHome));
                    }
                    EXPECT_EQ(number(u"Ball possession"_s, true) + number(u"Ball possession"_s, false), 100);
                    break;
                }
                case Basketball:
                    for (const bool ofHome : {true, false}) {
                        const auto side = [&](const QString& name) {
                            const auto st = Stat(items, name);
                            EXPECT_TRUE(st) << name.toStdString();
                            return MadeOf(st ? (ofHome ? st->first : st->second) : QString());
                        };
                        const auto [ft, ftTried] = side(u"Free throws"_s);
                        const auto [two, twoTried] = side(u"2 pointers"_s);
                        const auto [three, threeTried] = side(u"3 pointers"_s);
                        const auto [field, fieldTried] = side(u"Field goals"_s);
                        EXPECT_EQ(ft + 2 * two + 3 * three, ofHome ? home : away);
                        EXPECT_EQ(field, two + three);
                        EXPECT_EQ(fieldTried, twoTried + threeTried);
                        EXPECT_LE(ft, ftTried);
                        EXPECT_LE(two, twoTried);
                        EXPECT_LE(three, threeTried);
                    }
                    break;
                case Rugby:
                    for (const bool ofHome : {true, false}) {
                        EXPECT_EQ(5 * number(u"Tries"_s, ofHome) + 2 * number(u"Conversions"_s, ofHome) + 3 * number(u"Penalty goals"_s, ofHome),
                                  ofHome ? home : away);
                    }
                    break;
                case AussieRules:
                    for (const bool ofHome : {true, false}) {
                        EXPECT_EQ(6 * number(u"Goals"_s, ofHome) + number(u"Behinds"_s, ofHome), ofHome ? home : away);
                    }
                    break;
                case AmericanFootball:
                    for (const bool ofHome : {true, false}) {
                        const int points = ofHome ? home : away;
                        const int td = number(u"Touchdowns"_s, ofHome);
                        const int fg = number(u"Field goals"_s, ofHome);
                        EXPECT_LE(6 * td + 3 * fg, points);
                        EXPECT_GE(7 * td + 3 * fg, points);
                    }
                    break;
                case Baseball:
                    EXPECT_EQ(number(u"Runs"_s, true), home);
                    EXPECT_EQ(number(u"Hits"_s, true), event->HomeScore->Hits);
                    EXPECT_EQ(number(u"Errors"_s, false), event->AwayScore->Errors);
                    break;
                case Volleyball:
                case Badminton:
                    for (const bool ofHome : {true, false}) {
                        const auto& score = ofHome ? event->HomeScore : event->AwayScore;
                        int points = 0;
                        for (const auto& period : {score->Period1, score->Period2, score->Period3, score->Period4, score->Period5})
                            points += period.value_or(0);
                        EXPECT_EQ(number(u"Points won"_s, ofHome), points);
                    }
                    break;
                case Darts:
                    EXPECT_EQ(number(u"Legs won"_s, true), home);
                    EXPECT_EQ(number(u"Legs won"_s, false), away);
                    break;
                case Snooker:
                    EXPECT_EQ(number(u"Frames won"_s, true), home);
                    EXPECT_EQ(number(u"Frames won"_s, false), away);
                    break;
                case Cricket: {
                    const auto runs = Stat(items, u"Runs"_s);
                    ASSERT_TRUE(runs);
                    if (event->HomeScore->Current) {
                        EXPECT_EQ(runs->first.toInt(), home);
                    }
                    break;
                }
                default: break;
                }
            }
        }
        EXPECT_GT(withStatistics, 0);
    }
}

// What a match's page offers follows what the match has: a match of low coverage has its result and
// nothing more (no incidents, statistics, line-ups, live graphs or point by point), any other match
// that has begun has them; a referee's card averages only where the sport has cards.
TEST_F(SampleSportsTest, CoverageAndRefereesMatchWhatAMatchHas)
{
    int low = 0;
    int full = 0;
    SetNow(Moments[1].second);
    for (const int sport : {Football, Tennis, Basketball, Cricket, Handball, IceHockey}) {
        SCOPED_TRACE(Slugs[sport]);
        for (const auto& match : MatchesAround(sport, Now(), 60)) {
            SCOPED_TRACE("match " + std::to_string(match.Id));
            const auto details = Details(match.Id);
            const auto event = EventOf(match.Id);
            ASSERT_TRUE(details && event);
            const bool begun = Started(*event);
            if (event->Coverage == -1) {
                ++low;
                EXPECT_FALSE(details->HasIncidents || details->HasStatistics || details->HasTennisStatistics || details->HasLineups
                             || details->HasEventPlayerStatistics || details->HasPointByPoint || details->HasInnings);
                EXPECT_FALSE(event->HasLiveForm || event->HasScoreGraph);
                EXPECT_TRUE(Incidents(match.Id).isEmpty());
                EXPECT_EQ(Get(u"/event/%1/live-form"_s.arg(match.Id)).Body, "[]");
            } else {
                ++full;
                EXPECT_EQ(details->HasStatistics, begun);
                EXPECT_EQ(details->HasIncidents, sport != Tennis && sport != Cricket);
                EXPECT_EQ(details->HasPointByPoint, sport == Tennis && begun);
                EXPECT_EQ(details->HasInnings, sport == Cricket && begun);
                EXPECT_EQ(event->HasLiveForm, sport == Football);
                EXPECT_EQ(event->HasScoreGraph, sport == Basketball);
            }
            if (event->Referee) {
                const bool booking = sport == Football || sport == Handball;
                EXPECT_EQ(!event->Referee->YellowCardsPerGame.isEmpty(), booking) << event->Referee->YellowCardsPerGame.toStdString();
                EXPECT_EQ(!event->Referee->RedCardsPerGame.isEmpty(), booking);
                if (booking) {
                    EXPECT_GT(event->Referee->YellowCardsPerGame.toDouble(), event->Referee->RedCardsPerGame.toDouble());
                }
            }
        }
    }
    EXPECT_GT(low, 0);
    EXPECT_GT(full, 5 * low);
}

// Over twenty finished matches or more, each sport scores about as often as it does for real, and over
// two weeks football books about four players a match and sends one off in about one match in ten.
TEST_F(SampleSportsTest, ScoresAndCardsComeAtTheRatesOfTheSport)
{
    struct Rate
    {
        int Sport;
        double Low;  // total points (goals, runs ...) of both sides per match
        double High;
        double Margin = 1; // the mean margin between the sides at most, as a share of the total
    };
    const Rate rates[] = {{Football, 2.2, 3.4},        {IceHockey, 4.5, 7.5},   {Handball, 45, 65, 0.2}, {Basketball, 150, 220, 0.15},
                          {Futsal, 4, 8},              {WaterPolo, 14, 26},     {Rugby, 35, 62},         {AmericanFootball, 35, 56},
                          {AussieRules, 140, 210, 0.3}, {Baseball, 6.5, 11.5},  {Cricket, 260, 360}};
    SetNow(Saturday + 4 * 86400);
    const int lastDay = Schedule::DayNumber(Saturday) + 2;
    for (const auto& rate : rates) {
        SCOPED_TRACE(Slugs[rate.Sport]);
        int matches = 0;
        double total = 0;
        double margin = 0;
        // Back from the last day until twenty matches are in: a sport of one match a week takes weeks.
        for (int day = lastDay; day > lastDay - 42 && matches < 20; --day)
            for (const auto& match : Server().GetSchedule().Day(rate.Sport, day)) {
                if (match.Fate != SampleService::MatchFate::Played)
                    continue;
                const auto event = EventOf(match.Id);
                ASSERT_TRUE(event && event->IsFinished());
                total += event->HomeScore->Current.value_or(0) + event->AwayScore->Current.value_or(0);
                margin += std::abs(event->HomeScore->Current.value_or(0) - event->AwayScore->Current.value_or(0));
                ++matches;
            }
        ASSERT_GE(matches, 20);
        EXPECT_GE(total / matches, rate.Low);
        EXPECT_LE(total / matches, rate.High);
        EXPECT_LE(margin / total, rate.Margin) << "a mean margin of " << margin / matches;
    }

    int matches = 0;
    int yellow = 0;
    int red = 0;
    for (int day = lastDay - 13; day <= lastDay; ++day)
        for (const auto& match : Server().GetSchedule().Day(Football, day)) {
            if (match.Fate != SampleService::MatchFate::Played)
                continue;
            ++matches;
            for (const auto& incident : Incidents(match.Id))
                if (incident->IncidentClass == Incident::Class::Card)
                    (incident->Type == u"Red" || incident->Type == u"YellowRed" ? red : yellow)++;
        }
    ASSERT_GT(matches, 300);
    EXPECT_GE(double(yellow) / matches, 2.5);
    EXPECT_LE(double(yellow) / matches, 5.0);
    EXPECT_GE(double(red) / matches, 0.04);
    EXPECT_LE(double(red) / matches, 0.2);
}

// The release notes: five releases a few weeks apart, newest first, numbered as the program numbers
// itself (the newest is this build's version, as its about page shows it).
TEST_F(SampleSportsTest, ReleaseNotesAreAFewWeeksApartAndNumberedLikeTheProgram)
{
    const QString program = QStringLiteral(QORV_SAMPLE_APP_VERSION) + u".0"_s;
    for (const qint64 at : {Saturday, Saturday + 86400 * 17, Saturday + 86400 * 40 + 3600 * 7}) {
        SetNow(at);
        const QString rss = QString::fromUtf8(GetUrl(Url(u"/feeds/app.rss"_s)).Body);
        static const QRegularExpression item(u"<title>Version ([0-9.]+): [^<]+</title>.*?<pubDate>([^<]+)</pubDate>"_s);
        QStringList versions;
        QList<QDateTime> dates;
        for (auto it = item.globalMatch(rss); it.hasNext();) {
            const auto found = it.next();
            versions << found.captured(1);
            QDateTime date = QLocale::c().toDateTime(found.captured(2), u"ddd, dd MMM yyyy HH:mm:ss 'GMT'"_s);
            date.setTimeSpec(Qt::UTC);
            dates << date;
        }
        ASSERT_EQ(versions.size(), 5) << rss.toStdString();
        EXPECT_EQ(versions.front(), program);
        for (int k = 0; k < 5; ++k) {
            EXPECT_TRUE(QRegularExpression(u"^\\d+\\.\\d+\\.\\d+\\.\\d+$"_s).match(versions[k]).hasMatch()) << versions[k].toStdString();
            ASSERT_TRUE(dates[k].isValid());
            EXPECT_LE(dates[k].toSecsSinceEpoch(), at);
            if (k > 0) {
                EXPECT_GE(dates[k].secsTo(dates[k - 1]), 14 * 86400) << "releases too close together";
                EXPECT_LT(QVersionNumber::fromString(versions[k]), QVersionNumber::fromString(versions[k - 1]));
            }
        }
    }
}

// A match's pictures show its sport's ground: a cricket match's preview is not a football pitch.
TEST_F(SampleSportsTest, AMatchPictureShowsTheGroundOfItsSport)
{
    SetNow(Saturday);
    const auto centre = [&](int sport) {
        const auto match = MatchesAround(sport, Saturday, 1).value(0);
        const auto highlights = ReadList<EventHighlight>(Get(u"/event/%1/highlights"_s.arg(match.Id)).Body);
        EXPECT_TRUE(highlights && !highlights->isEmpty());
        const QImage picture = QImage::fromData(GetUrl(QUrl(highlights->front()->ThumbnailUrl)).Body);
        EXPECT_FALSE(picture.isNull());
        return picture.isNull() ? QColor() : picture.pixelColor(picture.width() / 2, picture.height() / 2);
    };
    // The middle of a cricket ground is its brown pitch; of a football pitch the grass and its line.
    const QColor cricket = centre(Cricket);
    EXPECT_GT(cricket.red(), cricket.green()) << cricket.name().toStdString();
    const QColor football = centre(Football);
    EXPECT_GE(football.green(), football.red()) << football.name().toStdString();
    const QColor ice = centre(IceHockey);
    EXPECT_NE(ice.name(), football.name());
}

// The motor-racing seasons reach the season of the next race: in December, once the year's races
// are run, the next year's season is listed first, with its races and its (empty) standings.
TEST_F(SampleSportsTest, TheMotorRacingSeasonsReachTheNextRace)
{
    for (const auto& [at, latest] : {std::pair{qint64(1797674400), 2027} /* 2026-12-19 */, std::pair{Saturday, 2026}}) {
        SetNow(at);
        const auto next = ReadRecord<FormulaRace>(Get(u"/formula/race/next"_s).Body);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->Season, latest);
        const auto seasons = nlohmann::json::parse(Get(u"/formula/seasons"_s).Body.toStdString());
        ASSERT_TRUE(seasons.is_array() && !seasons.empty());
        EXPECT_EQ(seasons.front().get<int>(), latest);
        EXPECT_EQ(seasons.back().get<int>(), QDateTime::fromSecsSinceEpoch(at, Qt::UTC).date().year() - 2);
        const auto races = ReadList<FormulaRace>(Get(u"/formula/season/%1/races"_s.arg(latest)).Body);
        ASSERT_TRUE(races);
        EXPECT_EQ(races->size(), 20);
        EXPECT_TRUE(std::any_of(races->begin(), races->end(), [&](const auto& race) { return race->Id == next->Id; }));
        EXPECT_EQ(Get(u"/formula/ranking/%1"_s.arg(latest)).Status, 200);
        EXPECT_EQ(Get(u"/formula/ranking/%1"_s.arg(latest + 1)).Status, 404);
    }
}

} // namespace Qorvalynx::Tests
