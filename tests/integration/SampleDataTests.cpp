// The sample service's replies in the form the match, team, player and favourites pages read them: a
// score graph of one point a minute over periods of their real length, period marks only for periods
// played out and with their scoring under them, a team's last matches the same in its list and its
// chart, transfers newest first, current events reaching a week back and the sets of a match without a
// half time. Each case reads the replies with the client's readers; the sample world only says which
// matches to ask for and when.
#include "SampleServiceFixture.h"

#include "MatchState.h"

#include "api/model/Event.h"
#include "api/model/EventDetails.h"
#include "api/model/EventList.h"
#include "api/model/Incident.h"
#include "api/model/Score.h"
#include "api/model/ScoreGraph.h"
#include "api/model/ScoreGraphPoint.h"
#include "api/model/Status.h"
#include "api/model/StatusTime.h"
#include "api/model/Team.h"
#include "api/model/TeamLastNext.h"
#include "api/model/TeamPerformance.h"
#include "api/model/Transfer.h"

#include <QSet>

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API::Model;
using Qorvalynx::SampleService::MatchInfo;
using Qorvalynx::SampleService::MatchState;
using Qorvalynx::SampleService::Schedule;

namespace Qorvalynx::Tests::DataReplies {

namespace {

enum Sport { Football = 0, Tennis = 1, Basketball = 2, IceHockey = 3, Volleyball = 4, Handball = 5, Baseball = 10 };

// A Saturday afternoon, a Sunday evening and a Tuesday morning of a season in full swing.
constexpr qint64 Saturday = 1773500400; // 2026-03-14 15:00 UTC
const std::pair<const char*, qint64> Moments[] = {
    {"Saturday 15:00", Saturday},
    {"Sunday 20:30", Saturday + 86400 + 5 * 3600 + 1800},
    {"Tuesday 09:00", Saturday + 3 * 86400 - 6 * 3600},
};

class SampleDataTest : public Tests::SampleServiceTest
{
protected:
    // The matches of a sport on the day of the moment and the day before.
    QList<MatchInfo> MatchesAround(int sport, qint64 now)
    {
        const int day = Schedule::DayNumber(now);
        return Server().GetSchedule().Day(sport, day - 1) + Server().GetSchedule().Day(sport, day);
    }
    std::shared_ptr<Event> EventOf(int id)
    {
        const auto details = ReadRecord<EventDetails>(Get(u"/event/%1/details"_s.arg(id)).Body);
        if (!details || !details->Game)
            return nullptr;
        const auto events = details->Game->ToFlatList();
        return events.size() == 1 ? events.front() : nullptr;
    }
    QList<std::shared_ptr<Incident>> Incidents(int id)
    {
        const auto list = ReadList<Incident>(Get(u"/event/%1/incidents"_s.arg(id)).Body);
        return list ? *list : QList<std::shared_ptr<Incident>>{};
    }
    QSet<int> Ids(const QString& path)
    {
        QSet<int> ids;
        for (const auto& v : nlohmann::ordered_json::parse(Get(path).Body.toStdString()))
            ids.insert(v.get<int>());
        return ids;
    }
    int TeamId(int team) { return Server().GetWorld().Teams()[size_t(team)].Id; }
};

std::optional<int> PeriodScore(const Score& s, int period)
{
    switch (period) {
    case 0: return s.Period1;
    case 1: return s.Period2;
    case 2: return s.Period3;
    case 3: return s.Period4;
    case 4: return s.Period5;
    default: return std::nullopt;
    }
}

// Periods with a score so far: the one in play (or just over) and those before it.
int PeriodsBegun(const Event& e)
{
    int n = 0;
    while (n < 5 && PeriodScore(*e.HomeScore, n))
        ++n;
    return n;
}

// In play rather than in a break or over: the clock of a period runs.
bool PeriodInPlay(const Event& e) { return e.IsLive() && e.StatusTime != nullptr; }

} // namespace

// The score graph has one point for every minute of the clock played, the quantum is a quarter's length,
// and the graph at the end of each quarter is the difference of the quarters' points so far.
TEST_F(SampleDataTest, ScoreGraphHasAPointAMinuteOverQuartersOfTheirLength)
{
    int finished = 0;
    int live = 0;
    for (const auto& [moment, at] : Moments) {
        SetNow(at);
        for (const auto& match : MatchesAround(Basketball, at)) {
            SCOPED_TRACE(std::string(moment) + ", match " + std::to_string(match.Id));
            const auto event = EventOf(match.Id);
            ASSERT_NE(event, nullptr);
            if (!event->HasScoreGraph || !(event->IsLive() || event->IsFinished()))
                continue;
            const auto graph = ReadRecord<ScoreGraph>(Get(u"/event/%1/score-graph"_s.arg(match.Id)).Body);
            ASSERT_TRUE(graph && graph->Points);
            const auto& points = *graph->Points;
            EXPECT_EQ(graph->Quantum, 12);
            if (event->IsFinished()) {
                ++finished;
                ASSERT_EQ(points.size(), 48);
                EXPECT_EQ(points.back()->Value, *event->HomeScore->Current - *event->AwayScore->Current);
            } else if (PeriodInPlay(*event)) {
                ++live;
                const qint64 clock = event->StatusTime->Initial + (at - event->StatusTime->Timestamp);
                EXPECT_EQ(points.size(), clock / 60);
            } else {
                ++live;
                EXPECT_EQ(points.size(), 12 * PeriodsBegun(*event)); // a break: the quarters played out
            }
            for (qsizetype i = 0; i < points.size(); ++i)
                EXPECT_EQ(points[i]->Minute, i + 1);
            int diff = 0;
            for (int q = 0; q < 4 && 12 * (q + 1) <= points.size(); ++q) {
                diff += PeriodScore(*event->HomeScore, q).value_or(0) - PeriodScore(*event->AwayScore, q).value_or(0);
                EXPECT_EQ(points[12 * (q + 1) - 1]->Value, diff) << "end of quarter " << q + 1;
            }
        }
    }
    EXPECT_GT(finished, 10);
    EXPECT_GT(live, 0);
}

// Period marks come once a period is over, never for the one in play, headed as the match page heads
// the sport's periods; under each lie the scoring plays of its period, and the mark carries the score
// at its end.
TEST_F(SampleDataTest, PeriodMarksFollowTheEndOfEachPeriodWithItsScoringUnderIt)
{
    struct Case
    {
        Sport SportIndex;
        QStringList Texts; // the marks' headings, first period first
        bool Scoring;      // the sport's incidents carry its scoring plays
    };
    const Case cases[] = {
        {Basketball, {u"Q1"_s, u"Q2"_s, u"Q3"_s, u"Q4"_s}, true},
        {IceHockey, {u"1P"_s, u"2P"_s, u"3P"_s}, true},
        {Football, {u"HT"_s, u"FT"_s}, true},
        {Handball, {u"HT"_s, u"FT"_s}, true},
        {Volleyball, {u"1st set"_s, u"2nd set"_s, u"3rd set"_s, u"4th set"_s, u"5th set"_s}, false},
    };
    for (const auto& c : cases) {
        int checked = 0;
        int inPlay = 0;
        for (const auto& [moment, at] : Moments) {
            SetNow(at);
            for (const auto& match : MatchesAround(c.SportIndex, at)) {
                SCOPED_TRACE(std::string(moment) + ", sport " + std::to_string(c.SportIndex) + ", match " + std::to_string(match.Id));
                const auto event = EventOf(match.Id);
                ASSERT_NE(event, nullptr);
                if (event->HasLowCoverage() || !(event->IsLive() || event->IsFinished()))
                    continue;
                ++checked;
                const auto incidents = Incidents(match.Id); // the latest first
                QStringList marks;
                for (const auto& inc : incidents)
                    if (inc->IncidentClass == Incident::Class::Period)
                        marks.prepend(inc->Text);
                const int begun = PeriodsBegun(*event);
                // Sets, frames and innings count the one in play among those begun.
                const int over = event->IsFinished() ? begun : PeriodInPlay(*event) || c.SportIndex == Volleyball ? begun - 1 : begun;
                if (PeriodInPlay(*event))
                    ++inPlay;
                if (c.SportIndex != Volleyball || !event->IsLive())
                    EXPECT_EQ(marks, c.Texts.mid(0, over)) << event->Status->Description.toStdString();
                else
                    EXPECT_TRUE(marks == c.Texts.mid(0, over) || marks == c.Texts.mid(0, over + 1)) << marks.join(u',').toStdString();
                // Reading from the first incident, each mark's score is that of the scoring under it.
                int home = 0;
                int away = 0;
                int goals = 0;
                for (auto it = incidents.rbegin(); it != incidents.rend(); ++it) {
                    const auto& inc = **it;
                    if (inc.IncidentClass == Incident::Class::Goal) {
                        ++goals;
                        home = inc.HomeScore;
                        away = inc.AwayScore;
                    } else if (inc.IncidentClass == Incident::Class::Period && c.Scoring) {
                        EXPECT_EQ(std::pair(inc.HomeScore, inc.AwayScore), std::pair(home, away)) << inc.Text.toStdString();
                    }
                }
                if (c.Scoring) {
                    EXPECT_EQ(std::pair(home, away), std::pair(*event->HomeScore->Current, *event->AwayScore->Current));
                    if (c.SportIndex == Basketball) {
                        EXPECT_GT(goals, 10);
                    }
                } else {
                    EXPECT_EQ(goals, 0);
                }
            }
        }
        EXPECT_GT(checked, 5) << "sport " << c.SportIndex;
        if (c.SportIndex == Basketball) {
            EXPECT_GT(inPlay, 0);
        }
    }
}

// A team's last-next list and its performance chart give the same last matches, ten of them, so the
// chart's dates are those of its bars.
TEST_F(SampleDataTest, LastMatchesAreTheSameInTheListAndTheChart)
{
    int teams = 0;
    for (const int sport : {Football, Basketball, IceHockey}) {
        const auto matches = MatchesAround(sport, Saturday);
        for (qsizetype i = 0; i < matches.size() && i < 12; i += 3) {
            const QString team = QString::number(TeamId(matches[i].Home));
            SCOPED_TRACE("team " + team.toStdString());
            const auto lastNext = ReadRecord<TeamLastNext>(Get(u"/team/"_s + team + u"/lastnext"_s).Body);
            const auto performance = ReadList<TeamPerformance>(Get(u"/team/"_s + team + u"/performance"_s).Body);
            ASSERT_TRUE(lastNext && lastNext->Last && performance);
            auto last = lastNext->Last->ToFlatList();
            std::sort(last.begin(), last.end(), [](const auto& a, const auto& b) { return a->StartTimestamp < b->StartTimestamp; });
            QList<int> listed;
            for (const auto& e : last)
                listed.append(e->Id);
            QList<int> charted;
            for (const auto& p : *performance)
                charted.append(p->EventId);
            EXPECT_EQ(listed, charted);
            EXPECT_EQ(charted.size(), 10);
            ++teams;
        }
    }
    EXPECT_GT(teams, 6);
}

// A player's transfers come newest first.
TEST_F(SampleDataTest, TransferHistoryComesNewestFirst)
{
    int histories = 0;
    for (const auto& match : MatchesAround(Football, Saturday).mid(0, 6)) {
        const QString team = QString::number(TeamId(match.Home));
        const auto doc = nlohmann::ordered_json::parse(Get(u"/team/"_s + team + u"/players"_s).Body.toStdString());
        ASSERT_FALSE(doc.empty());
        for (size_t k = 0; k < doc.size() && k < 3; ++k) {
            const int player = doc[k]["id"].get<int>();
            SCOPED_TRACE("player " + std::to_string(player));
            const auto transfers = ReadList<Transfer>(Get(u"/player/%1/transfer-history"_s.arg(player)).Body);
            ASSERT_TRUE(transfers);
            ASSERT_GE(transfers->size(), 2);
            for (qsizetype i = 1; i < transfers->size(); ++i)
                EXPECT_GT((*transfers)[i - 1]->TransferDateTimestamp, (*transfers)[i]->TransferDateTimestamp);
            ++histories;
        }
    }
    EXPECT_GT(histories, 10);
}

// The current events of a team and of a competition reach from a week back, which the favourites keep
// for the days before, to three weeks ahead.
TEST_F(SampleDataTest, CurrentEventsReachAWeekBackAndThreeWeeksAhead)
{
    const int today = Schedule::DayNumber(Saturday);
    int before = 0;
    for (const int sport : {Football, Basketball}) {
        const auto matches = MatchesAround(sport, Saturday);
        for (qsizetype i = 0; i < matches.size() && i < 20; i += 2) {
            const int team = matches[i].Home;
            const auto& info = Server().GetWorld().Teams()[size_t(team)];
            const int unique = Server().GetWorld().Tournaments()[size_t(info.Tournament)].UniqueId;
            SCOPED_TRACE("team " + std::to_string(info.Id));
            const QSet<int> teamIds = Ids(u"/team/%1/current-event-ids"_s.arg(info.Id));
            const QSet<int> competitionIds = Ids(u"/unique-tournament/%1/current-event-ids"_s.arg(unique));
            for (const auto& m : Server().GetSchedule().TeamMatches(team, today - 7, today + 21)) {
                EXPECT_TRUE(teamIds.contains(m.Id)) << "match " << m.Id << " of day " << m.Day - today;
                EXPECT_TRUE(competitionIds.contains(m.Id)) << "match " << m.Id << " of day " << m.Day - today;
                if (m.Day < today - 1)
                    ++before;
            }
        }
    }
    EXPECT_GT(before, 3) << "matches of the days before yesterday";
}

// A match of sets has no half time: between two sets it pauses, whether it is decided in two sets or
// more; a live match began not long before the moment and names the set in play.
TEST_F(SampleDataTest, MatchesOfSetsPauseBetweenSetsWithoutAHalfTime)
{
    int breaks = 0;
    for (const int sport : {Tennis, Volleyball}) {
        for (const auto& match : MatchesAround(sport, Saturday)) {
            const MatchState state(Server().GetWorld(), match);
            if (match.Fate != SampleService::MatchFate::Played || state.PeriodsPlayed() < 2)
                continue;
            SetNow(state.PeriodEnd(0) + 30); // just after the first set
            const auto event = EventOf(match.Id);
            ASSERT_NE(event, nullptr);
            SCOPED_TRACE("match " + std::to_string(match.Id) + ", " + std::to_string(state.PeriodsPlayed()) + " sets");
            ASSERT_TRUE(event->IsLive());
            EXPECT_EQ(event->Status->Description, u"Pause"_s);
            EXPECT_LE(event->StartTimestamp, Now());
            EXPECT_GT(event->StartTimestamp, Now() - 4 * 3600);
            // In the second set the rows and the result table read the set in play.
            SetNow(state.PeriodStart(1) + 60);
            const auto second = EventOf(match.Id);
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(second->Status->Description, u"2nd set"_s);
            EXPECT_EQ(second->LastPeriod, u"period2"_s);
            ++breaks;
        }
    }
    EXPECT_GT(breaks, 20);
}

} // namespace Qorvalynx::Tests::DataReplies
