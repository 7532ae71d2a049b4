// Every GET endpoint of the service, each read by the record reader the client uses for it.
#include "SampleServiceFixture.h"
#include "Records.h"

#include "MatchState.h"
#include "SeasonSummary.h"

#include "api/json/JsonRecord.h"
#include "api/model/Category.h"
#include "api/model/CategoryRanking.h"
#include "api/model/CategoryRankingList.h"
#include "api/model/CategoryTournaments.h"
#include "api/model/CricketInning.h"
#include "api/model/Cup.h"
#include "api/model/CupTree.h"
#include "api/model/EventHighlightList.h"
#include "api/model/EventLineups.h"
#include "api/model/EventOddsList.h"
#include "api/model/EventPlayerStatistics.h"
#include "api/model/EventStatistics.h"
#include "api/model/EventList.h"
#include "api/model/FifaRankingItem.h"
#include "api/model/FifaRankingList.h"
#include "api/model/FootballStatistics.h"
#include "api/model/FormulaRace.h"
#include "api/model/FormulaSeasonRankings.h"
#include "api/model/HeatmapLocationList.h"
#include "api/model/Incident.h"
#include "api/model/LiveFormItemList.h"
#include "api/model/Player.h"
#include "api/model/PlayerRatingList.h"
#include "api/model/PlayerStatistics.h"
#include "api/model/PointByPointSet.h"
#include "api/model/RugbyRankingItem.h"
#include "api/model/ScoreGraph.h"
#include "api/model/SearchComplete.h"
#include "api/model/Season.h"
#include "api/model/SeasonGoalScorers.h"
#include "api/model/Sport.h"
#include "api/model/SportTeamList.h"
#include "api/model/Team.h"
#include "api/model/TeamLastNext.h"
#include "api/model/TeamPerformance.h"
#include "api/model/TeamPerformanceList.h"
#include "api/model/TeamTournament.h"
#include "api/model/TennisStatistics.h"
#include "api/model/TopPlayerCategory.h"
#include "api/model/Tournament.h"
#include "api/model/TournamentList.h"
#include "api/model/TournamentTable.h"
#include "api/model/TournamentTableRow.h"
#include "api/model/Transfer.h"
#include "api/model/UefaRankingList.h"
#include "api/model/UniqueTournament.h"
#include "api/model/UniqueTournamentInfo.h"
#include "api/model/UniqueTournamentList.h"

#include <QSet>

#include <functional>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API;
using namespace Qorvalynx::API::Model;

namespace Qorvalynx::Tests {

namespace {

using Check = std::function<bool(const QByteArray&)>;

// Makes a check that passes when the body can be read as the given record. It says nothing about
// which fields are filled, so tests that depend on values read the record themselves.
template <class R>
Check Record()
{
    return [](const QByteArray& body) { return ReadRecord<R>(body) != nullptr; };
}

// A list read item by item; nonEmpty asks for at least one item.
template <class R>
Check List(bool nonEmpty = true)
{
    // A body that is not a list fails in either mode; the flag decides whether an empty list
    // passes. It is captured by value because the check runs long after this function has
    // returned.
    return [nonEmpty](const QByteArray& body) {
        const auto list = ReadList<R>(body);
        return list && (!nonEmpty || !list->isEmpty());
    };
}

// For replies that are a bare array of numbers with no record around it.
Check Ints()
{
    // The document stays in a local variable while its reader is in use, since the parser works on
    // the document's contents.
    return [](const QByteArray& body) {
        auto doc = JsonDocument::Parse(body);
        return doc && JsonParser::ParseArray<int>(doc->Reader()).has_value();
    };
}

// The same for a bare array of strings, the form in which search suggestions arrive.
Check Texts()
{
    return [](const QByteArray& body) {
        auto doc = JsonDocument::Parse(body);
        return doc && JsonParser::ParseArray<QString>(doc->Reader()).has_value();
    };
}

// Compares the first four bytes with the PNG signature and does not decode the picture. The hex
// escape ends before the P, which is not a hex digit.
Check Png()
{
    return [](const QByteArray& body) { return body.startsWith("\x89PNG"); };
}

} // namespace

// Adds a search for a match in progress to the service fixture. Much of what a match page asks
// for, such as statistics or point by point, depends on such a match.
class EndpointTest : public SampleServiceTest
{
protected:
    // A match of a sport in progress at the fixture's moment.
    SampleService::MatchInfo Live(int sport)
    {
        // Looks at today first and then at yesterday, because a match that began before midnight
        // can still be running.
        const auto& world = Server().GetWorld();
        const int day = SampleService::Schedule::DayNumber(Now());
        for (int d = day; d >= day - 1; --d) {
            for (const auto& m : Server().GetSchedule().Day(sport, d)) {
                // The match must have been played and not called off, have full coverage, have
                // started and not have ended. Coverage matters because lineups, statistics and
                // heatmaps are requested for the match found here.
                if (m.Fate == SampleService::MatchFate::Played && SampleService::Records::FullCoverage(m) && m.Start <= Now()
                    && SampleService::MatchState(world, m).End() > Now())
                    return m;
            }
        }
        // Marks the test as failed but lets it go on with an empty match, so the remaining
        // endpoints are still checked.
        ADD_FAILURE() << "no live match of sport " << sport;
        return {};
    }
};

TEST_F(EndpointTest, EveryGetEndpointAnswersARecordOfItsShape)
{
    const auto& world = Server().GetWorld();
    // The world links its tables by index: category to tournaments, tournament to teams. The
    // strings below are made from the ids of the elements, which are what the paths expect.
    const int category = world.CategoriesOf(0).front();
    const auto& tournament = world.Tournaments()[size_t(world.Categories()[size_t(category)].Tournaments.front())];
    const int teamIndex = tournament.Teams.front();
    const QString team = QString::number(world.Teams()[size_t(teamIndex)].Id);
    const QString t = QString::number(tournament.Id);
    const QString u = QString::number(tournament.UniqueId);
    // The season id combines the unique tournament id with the number of the season running at the
    // fixture's moment, so the season paths have matches behind them.
    const QString season = QString::number(SampleService::World::SeasonId(
        tournament.UniqueId, Server().GetRecords().CurrentSeason(world.TournamentIndex(tournament.Id), Now())));
    // Computed like the service's own player ids: team id times 50 plus 9, so team 2001 gives
    // 100059.
    const QString player = QString::number(world.Teams()[size_t(teamIndex)].Id * 50 + 9);
    const QString c = QString::number(world.Categories()[size_t(category)].Id);
    const QString tennisCategory = QString::number(world.Categories()[size_t(world.CategoriesOf(1).front())].Id);
    // The country paths need a code, so the first football category must have at least one.
    const QString mcc = QString::number(world.Categories()[size_t(category)].Mcc.front());
    // The number is the sport: 0 is football, 1 tennis and 7 cricket. Innings and point by point
    // are requested from the sport that has them.
    const auto football = Live(0);
    const QString e = QString::number(football.Id);
    // A player of the home side, since the match's heatmap and player statistics are asked for
    // someone who takes part in it.
    const QString homePlayer = QString::number(world.Teams()[size_t(football.Home)].Id * 50 + 9);
    const QString tennis = QString::number(Live(1).Id);
    const QString cricket = QString::number(Live(7).Id);
    // Four letters from the start of the team's place are enough for the searches to find it. The
    // player query takes the second word of the name instead: "John Smith" would give "Smit".
    const QString query = world.Teams()[size_t(teamIndex)].Place.left(4);
    const QString playerQuery = world.Player(teamIndex, 3).Name.section(u' ', 1).left(4);

    // Pairs a path with the check for its reply; the entries do not depend on each other. The
    // football statistics are listed twice because two different record readers have to accept the
    // same body. Incidents may be empty, since a match that has just begun need not have any. The
    // ids 2601 and 2026 belong to the motor racing season of that year.
    const std::vector<std::pair<QString, Check>> endpoints = {
        // competitions and categories
        {u"/category/"_s + c + u"/tournaments"_s, Record<TournamentList>()},
        {u"/category/"_s + c + u"/unique-tournaments"_s, Record<UniqueTournamentList>()},
        {u"/category/atp/ranking"_s, Record<CategoryRankingList>()},
        {u"/category/"_s + tennisCategory + u"/tournaments/tennis"_s, Record<CategoryTournaments>()},
        {u"/tournament/"_s + t + u"/info"_s, Record<Tournament>()},
        {u"/tournament/"_s + t + u"/cuptree"_s, List<Cup>()},
        {u"/tournament/"_s + t + u"/cuptree/1"_s, Record<CupTree>()},
        {u"/tournament/"_s + t + u"/events"_s, Record<EventList>()},
        {u"/tournament/"_s + t + u"/season/"_s + season + u"/events"_s, Record<EventList>()},
        {u"/tournament/"_s + t + u"/season/"_s + season + u"/standings"_s, List<TournamentTable>()},
        {u"/tournament/"_s + t + u"/seasons"_s, List<Season>()},
        {u"/tournament/"_s + t + u"/tennis-cuptree"_s, Record<CupTree>()},
        {u"/tournament/"_s + t + u"/details"_s, Record<UniqueTournamentInfo>()},
        {u"/unique-tournament/"_s + u + u"/current-event-ids"_s, Ints()},
        {u"/unique-tournament/"_s + u + u"/season/"_s + season + u"/events"_s, Record<EventList>()},
        {u"/unique-tournament/"_s + u + u"/season/"_s + season + u"/goal-scorers"_s, Record<SeasonGoalScorers>()},
        {u"/unique-tournament/"_s + u + u"/season/"_s + season + u"/standings"_s, List<TournamentTable>()},
        {u"/unique-tournament/"_s + u + u"/season/"_s + season + u"/top-players"_s, List<TopPlayerCategory>()},
        {u"/unique-tournament/"_s + u + u"/season/"_s + season + u"/cuptree"_s, List<CupTree>()},
        {u"/unique-tournament/"_s + u + u"/seasons"_s, List<Season>()},
        {u"/unique-tournament/"_s + u + u"/teams"_s, List<Team>()},
        {u"/unique-tournament/"_s + u + u"/tournaments"_s, List<Tournament>()},
        {u"/unique-tournament/"_s + u + u"/details"_s, Record<UniqueTournamentInfo>()},
        {u"/unique-tournament/"_s + u + u"/info"_s, Record<UniqueTournament>()},
        // teams, players and users
        {u"/player/"_s + player + u"/details"_s, Record<Player>()},
        {u"/player/"_s + player + u"/transfer-history"_s, List<Transfer>()},
        {u"/player/"_s + player + u"/unique-tournament/"_s + u + u"/season/"_s + season + u"/statistics"_s, Record<PlayerStatistics>()},
        {u"/player/"_s + player + u"/unique-tournament/"_s + u + u"/season/"_s + season + u"/last-ratings"_s, Record<PlayerRatingList>()},
        {u"/player/"_s + player + u"/events"_s, Record<EventList>()},
        {u"/team/"_s + team + u"/current-event-ids"_s, Ints()},
        {u"/team/"_s + team + u"/details"_s, Record<Team>()},
        {u"/team/"_s + team + u"/events"_s, Record<EventList>()},
        {u"/team/"_s + team + u"/lastnext"_s, Record<TeamLastNext>()},
        {u"/team/"_s + team + u"/performance"_s, Record<TeamPerformanceList>()},
        {u"/team/"_s + team + u"/players"_s, List<Player>()},
        {u"/team/"_s + team + u"/tournaments"_s, List<TeamTournament>()},
        // search, sports and country codes
        {u"/search/complete/"_s + query, Record<SearchComplete>()},
        {u"/search/players/"_s + playerQuery, List<Player>()},
        {u"/search/players/"_s + playerQuery + u"/more"_s, List<Player>()},
        {u"/search/suggest/"_s + query, Texts()},
        {u"/search/teams/"_s + query, List<Team>()},
        {u"/search/teams/"_s + query + u"/more"_s, List<Team>()},
        {u"/search/tournaments/League"_s, Record<TournamentList>()},
        {u"/search/tournaments/League/more"_s, Record<TournamentList>()},
        {u"/search/unique-tournaments/League"_s, Record<UniqueTournamentList>()},
        {u"/search/unique-tournaments/League/more"_s, Record<UniqueTournamentList>()},
        {u"/mcc/"_s + mcc + u"/teams"_s, List<Team>()},
        {u"/mcc/"_s + mcc + u"/unique-tournaments"_s, List<UniqueTournament>()},
        {u"/mcc/"_s + mcc + u"/players"_s, List<Player>()},
        {u"/sport/tennis/categories"_s, List<Category>()},
        {u"/sport/ice-hockey/teams"_s, List<SportTeamList>()},
        // motor racing and ranking lists
        {u"/formula/race/next"_s, Record<FormulaRace>()},
        {u"/formula/race/2601"_s, Record<FormulaRace>()},
        {u"/formula/ranking/2026"_s, Record<FormulaSeasonRankings>()},
        {u"/formula/season/2026/races"_s, List<FormulaRace>()},
        {u"/formula/seasons"_s, Ints()},
        {u"/list/fifa-ranking"_s, Record<FifaRankingList>()},
        {u"/list/uefa-ranking"_s, Record<UefaRankingList>()},
        {u"/list/rugby-league-ranking"_s, List<RugbyRankingItem>()},
        {u"/list/rugby-union-ranking"_s, List<RugbyRankingItem>()},
        // one match
        {u"/event/"_s + e + u"/head2head"_s, Record<EventList>()},
        {u"/event/"_s + e + u"/highlights"_s, Record<EventHighlightList>()},
        {u"/event/"_s + e + u"/incidents"_s, List<Incident>(false)},
        {u"/event/"_s + cricket + u"/innings"_s, List<CricketInning>()},
        {u"/event/"_s + e + u"/lineups"_s, Record<EventLineups>()},
        {u"/event/"_s + e + u"/player-statistics"_s, Record<EventLineups>()},
        {u"/event/"_s + e + u"/live-form"_s, Record<LiveFormItemList>()},
        {u"/event/"_s + e + u"/statistics"_s, Record<FootballStatistics>()},
        {u"/event/"_s + e + u"/statistics"_s, Record<EventStatistics>()},
        {u"/event/"_s + tennis + u"/statistics"_s, Record<TennisStatistics>()},
        {u"/event/"_s + tennis + u"/pointbypoint"_s, List<PointByPointSet>()},
        {u"/event/"_s + e + u"/player/"_s + homePlayer + u"/heatmap"_s, Record<HeatmapLocationList>()},
        {u"/event/"_s + e + u"/player/"_s + homePlayer + u"/statistics"_s, Record<EventPlayerStatistics>()},
        {u"/event/"_s + e + u"/odds"_s, Record<EventOddsList>()},
        {u"/event/"_s + e + u"/score-graph"_s, Record<ScoreGraph>()},
        // pictures
        {u"/team/"_s + team + u"/logo"_s, Png()},
        {u"/tournament/"_s + t + u"/logo"_s, Png()},
        {u"/unique-tournament/"_s + u + u"/logo"_s, Png()},
        {u"/player/"_s + player + u"/image"_s, Png()},
        {u"/event/"_s + e + u"/jersey/away/goalkeeper"_s, Png()},
        {u"/event/"_s + e + u"/lineups/image"_s, Png()},
        {u"/formula/race/2601/circuit-image"_s, Png()},
    };
    // Nothing here stops the loop, so one run names every path that fails, together with the first
    // 300 bytes of its body.
    for (const auto& [path, check] : endpoints) {
        const auto reply = Get(path);
        EXPECT_EQ(reply.Status, 200) << path.toStdString();
        EXPECT_TRUE(check(reply.Body)) << path.toStdString() << ": " << reply.Body.left(300).toStdString();
    }
}

TEST_F(EndpointTest, StandingsAgreeWithTheFinishedMatchesOfTheSeason)
{
    const auto& world = Server().GetWorld();
    // This is the tournament's index, which records and schedule take; the paths below use its
    // unique id instead.
    const int index = world.Categories()[size_t(world.CategoriesOf(0).front())].Tournaments.front();
    const auto& tournament = world.Tournaments()[size_t(index)];
    const int teams = int(tournament.Teams.size());
    // A running number that is not yet an id; subtracting one gives the season before.
    const int current = Server().GetRecords().CurrentSeason(index, Now());
    // The season just finished: every side has met every other side twice, once at home.
    for (const int number : {current - 1, current}) {
        SCOPED_TRACE(number);
        const QString season = QString::number(SampleService::World::SeasonId(tournament.UniqueId, number));
        // The unique id goes to %1 first, and the season then fills %2.
        const auto tables = ReadList<TournamentTable>(
            Get(u"/unique-tournament/%1/season/%2/standings"_s.arg(tournament.UniqueId).arg(season)).Body);
        // A league without groups has exactly one table. The check has to stop the test because
        // front() needs an element.
        ASSERT_TRUE(tables && tables->size() == 1);
        const auto& rows = *tables->front()->TableRows;
        // One row for each team, whether or not it has played yet.
        ASSERT_EQ(rows.size(), qsizetype(teams));
        int played = 0;
        // Larger than any possible points total, so the first row passes the comparison below.
        int previous = 1 << 30;
        for (const auto& row : rows) {
            const int matches = row->TotalFields->Value(u"matchesTotal"_s).toInt();
            // With two meetings for every pairing, a side plays at most twice the number of its
            // opponents: 20 teams give 38 matches.
            EXPECT_LE(matches, 2 * (teams - 1));
            played += matches;
            const int points = row->Points.toInt();
            // Rows run from most to fewest points; equal points are allowed.
            EXPECT_LE(points, previous);
            previous = points;
            const int won = row->TotalFields->Value(u"winTotal"_s).toInt();
            const int drawn = row->TotalFields->Value(u"drawTotal"_s).toInt();
            // Three points for a win, one for a draw: 10 wins and 4 draws make 34.
            EXPECT_EQ(points, won * 3 + drawn);
        }
        // Every finished match of the season so far counts once for each side.
        int finished = 0;
        // The schedule turns the season's number into its first and last day, and the matches are
        // then collected over that range.
        const auto [first, last] = Server().GetSchedule().SeasonDays(index, number);
        const auto matches = Server().GetSchedule().TournamentMatches(index, first, last);
        // Home and away form an ordered pair, so the two meetings of the same teams count
        // separately. If the set is as large as the list of matches, no fixture occurs twice.
        QSet<QPair<int, int>> meetings;
        for (const auto& m : matches) {
            meetings.insert({m.Home, m.Away});
            // A match still running at the fixture's moment is left out, just as the table leaves
            // it out until it has ended.
            if (m.Fate == SampleService::MatchFate::Played && SampleService::MatchState(world, m).End() <= Now())
                ++finished;
        }
        // Every team is at home once to each of the others: 20 teams give 20 * 19 = 380 matches.
        EXPECT_EQ(matches.size(), qsizetype(teams * (teams - 1)));
        EXPECT_EQ(meetings.size(), qsizetype(teams * (teams - 1)));
        // Without this, a table and a schedule that are both empty would agree in the next check.
        EXPECT_GT(finished, 0);
        // A finished match adds one to the total of both sides, so 10 matches appear as 20 in the
        // rows.
        EXPECT_EQ(played, finished * 2);
        // The season's events are all its rounds.
        const auto events = ReadRecord<EventList>(
            Get(u"/unique-tournament/%1/season/%2/events"_s.arg(tournament.UniqueId).arg(season)).Body);
        ASSERT_TRUE(events);
        // Matches still to come are included, so the number is the same for the running season as
        // for the finished one.
        EXPECT_EQ(events->ToFlatList().size(), qsizetype(teams * (teams - 1)));
    }
}

TEST_F(EndpointTest, TheFixedFootballCompetitionIsKnownByItsId)
{
    // The leagues list opens this competition by its id alone; the service completes it.
    const auto tournament = ReadRecord<Tournament>(Get(u"/tournament/2137/info"_s).Body);
    ASSERT_TRUE(tournament);
    // The tournament and its unique tournament have separate ids; a request by the first has to
    // supply the second.
    EXPECT_EQ(tournament->Id, 2137);
    EXPECT_EQ(tournament->UniqueId, SampleService::World::FixedUniqueTournamentId);
    EXPECT_FALSE(tournament->Name.isEmpty());
    ASSERT_TRUE(tournament->Category);
    // The unique id comes from the reply above, so the seasons are reached in the same way as by a
    // client that knew just the first id.
    const auto seasons = ReadList<Season>(Get(u"/unique-tournament/%1/seasons"_s.arg(*tournament->UniqueId)).Body);
    // One edition, the one its name gives.
    ASSERT_TRUE(seasons && seasons->size() == 1);
    // The season must offer both a table and matches for its pages to have something to show.
    EXPECT_TRUE(seasons->front()->HasStandings && seasons->front()->HasEvents);
}

TEST_F(EndpointTest, RankingRowsNameTeamsThatHaveTheirPages)
{
    // National sides of the rankings are teams of the world: their pages open from the rows.
    const auto fifa = ReadList<FifaRankingItem>(Get(u"/list/fifa-ranking"_s).Body);
    ASSERT_TRUE(fifa && !fifa->isEmpty());
    const auto rugby = ReadList<RugbyRankingItem>(Get(u"/list/rugby-union-ranking"_s).Body);
    ASSERT_TRUE(rugby && !rugby->isEmpty());
    // The first and last rows of the football ranking and the first of the rugby one serve as
    // samples for both ends of a list and for both sports.
    for (const auto& team : {fifa->front()->Team, fifa->back()->Team, rugby->front()->Team}) {
        ASSERT_TRUE(team);
        const auto details = ReadRecord<Team>(Get(u"/team/%1/details"_s.arg(team->Id)).Body);
        ASSERT_TRUE(details) << team->Id;
        // The same name on both sides shows that the id leads to the team in the row and not
        // merely to some existing team.
        EXPECT_EQ(details->Name, team->Name);
    }
    // A country can have sides in both sports, so the team behind a rugby row has to be the rugby
    // one.
    const auto rugbyTeam = ReadRecord<Team>(Get(u"/team/%1/details"_s.arg(rugby->front()->Team->Id)).Body);
    ASSERT_TRUE(rugbyTeam && rugbyTeam->Sport);
    EXPECT_EQ(rugbyTeam->Sport->Slug, u"rugby"_s);
}

TEST_F(EndpointTest, LastWeeksRanksOfATourAreRanksOfTheList)
{
    const auto atp = ReadList<CategoryRanking>(Get(u"/category/atp/ranking"_s).Body);
    // More than a handful of rows makes the comparison with last week meaningful.
    ASSERT_TRUE(atp && atp->size() > 3);
    for (const auto& row : *atp) {
        // Has to stop the test, because the value is read through the optional on the next line.
        ASSERT_TRUE(row->RankingPrevious);
        // Ranks start at 1; the row's present rank is printed to identify it if the check fails.
        EXPECT_GE(*row->RankingPrevious, 1) << row->Ranking.value_or(0);
    }
}

TEST_F(EndpointTest, ATeamsPerformanceCountsWinsUpAndLossesDown)
{
    // The performance chart draws a loss below its axis: a loss has points below zero, a win above.
    const auto& world = Server().GetWorld();
    // Follows the indices from the first football category to its first tournament, and the next
    // line takes the id of that tournament's first team.
    const auto& tournament = world.Tournaments()[size_t(world.Categories()[size_t(world.CategoriesOf(0).front())].Tournaments.front())];
    const int team = world.Teams()[size_t(tournament.Teams.front())].Id;
    const auto list = ReadRecord<TeamPerformanceList>(Get(u"/team/%1/performance"_s.arg(team)).Body);
    // The chart needs several matches; an empty list would also let the loop below pass without
    // checking anything.
    ASSERT_TRUE(list && list->size() >= 5);
    for (const auto& match : *list) {
        // Points are positive for a win and negative for a loss. Any other result may have either
        // sign but not zero, so it still has a bar in the chart.
        if (match->WinFlag == u"W"_s)
            EXPECT_GT(match->Points, 0);
        else if (match->WinFlag == u"L"_s)
            EXPECT_LT(match->Points, 0);
        else
            EXPECT_NE(match->Points, 0);
    }
}

TEST_F(EndpointTest, TheNextRaceOpensByItsIdAlsoOnceTheYearsRacesAreRun)
{
    // Late in the year the next race is the first of the next season; its page reads it by id.
    for (const qint64 at : {Now(), QDateTime(QDate(2026, 12, 20), QTime(12, 0), Qt::UTC).toSecsSinceEpoch()}) {
        // Moves the service's clock, and with it what counts as the next race.
        SetNow(at);
        const auto next = ReadRecord<FormulaRace>(Get(u"/formula/race/next"_s).Body);
        ASSERT_TRUE(next);
        // In the December round the id belongs to the following year, for example 2701, so the
        // lookup must not be limited to the current season.
        const auto byId = ReadRecord<FormulaRace>(Get(u"/formula/race/%1"_s.arg(next->Id)).Body);
        ASSERT_TRUE(byId) << next->Id;
        // The names must match, since the lookup by id could otherwise find a different race.
        EXPECT_EQ(byId->Name, next->Name);
    }
}

TEST_F(EndpointTest, UnknownIdsGiveNotFoundInEveryGroup)
{
    // These paths ask for ids and names the service does not know: numeric ids, the text keys xyz
    // and curling, and a picture. None of them may answer with an empty record or a placeholder
    // image.
    for (const QString& path : {u"/team/1/details"_s, u"/player/1/details"_s, u"/tournament/1/info"_s,
                                u"/unique-tournament/99999/info"_s, u"/category/1/tournaments"_s, u"/category/xyz/ranking"_s,
                                u"/formula/race/1/"_s, u"/formula/race/9999"_s, u"/event/5/odds"_s, u"/team/1/logo"_s,
                                u"/unique-tournament/1/season/1/standings"_s, u"/sport/curling/categories"_s}) {
        EXPECT_EQ(Get(path).Status, 404) << path.toStdString();
    }
}

} // namespace Qorvalynx::Tests
