// Teams, players, search, sports and country codes.
#include "Endpoints.h"

#include "MatchState.h"
#include "Names.h"
#include "Random.h"
#include "SeasonSummary.h"

#include "api/model/Category.h"
#include "api/model/Event.h"
#include "api/model/EventGroup.h"
#include "api/model/EventList.h"
#include "api/model/Player.h"
#include "api/model/PlayerRating.h"
#include "api/model/PlayerStatisticGroup.h"
#include "api/model/PlayerStatistics.h"
#include "api/model/PlayerStatisticsInfo.h"
#include "api/model/SearchComplete.h"
#include "api/model/Season.h"
#include "api/model/SportTeamList.h"
#include "api/model/Team.h"
#include "api/model/TeamExtraInfo.h"
#include "api/model/TeamLastNext.h"
#include "api/model/TeamPerformance.h"
#include "api/model/TeamTournament.h"
#include "api/model/Tournament.h"
#include "api/model/Transfer.h"
#include "api/model/UniqueTournament.h"

#include <cmath>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace Qorvalynx::SampleService {

using namespace Endpoints;
using namespace API::Model;

namespace {

int TeamArg(const SampleServer& s, const QString& text)
{
    // Text that does not parse as an id becomes -1. The handlers test for a negative index before
    // they use the result as a subscript, and answer not found.
    const auto id = ParseId(text);
    return id ? s.GetWorld().TeamIndex(*id) : -1;
}

// Finished matches of a team in a season of its league up to now, the latest last.
QList<MatchInfo> Played(const SampleServer& s, int team, int season, qint64 now)
{
    const int tournament = s.GetWorld().Teams()[size_t(team)].Tournament;
    const auto [first, last] = s.GetSchedule().SeasonDays(tournament, season);
    QList<MatchInfo> result;
    // The range ends today even when the season runs on, so no future days are fetched. The result
    // keeps the order in which the schedule returns the matches.
    for (const auto& m : s.GetSchedule().TeamMatches(team, first, std::min(last, Schedule::DayNumber(now)))) {
        // The fate is tested first, so a MatchState is built just for matches that were played.
        // The two conditions are the ones Summarize applies, which keeps a team's match list in
        // step with its row in the table.
        if (m.Fate == MatchFate::Played && MatchState(s.GetWorld(), m).End() <= now)
            result.append(m);
    }
    return result;
}

// The finished matches of the team's current season: those its standings count.
QList<MatchInfo> Played(const SampleServer& s, int team, qint64 now)
{
    const int tournament = s.GetWorld().Teams()[size_t(team)].Tournament;
    // Finds the number of the season running at now and leaves the filtering to the overload
    // above.
    return Played(s, team, s.GetRecords().CurrentSeason(tournament, now), now);
}

// A player's rating in a finished match of his team, when he played in it (the one the line-ups
// give); PlayedAt is 1 when his team was at home.
std::shared_ptr<PlayerRating> Rating(const SampleServer& s, const PlayerInfo& player, const MatchInfo& m, qint64 now)
{
    // The appearance is worked out afresh from the match, so a caller that already holds one gets
    // an equal result only by passing the same match and the same now. Without an appearance the
    // result is null, which callers have to expect unless they have checked beforehand that he
    // played.
    const auto appearance = Records::Appearance(MatchState(s.GetWorld(), m), player, now);
    if (!appearance)
        return nullptr;
    auto rating = std::make_shared<PlayerRating>();
    rating->EventId = m.Id;
    rating->StartTimestamp = m.Start;
    rating->Rating = appearance->RatingText();
    // Whatever is not a home match is taken as an away match, so m must be one of the player's own
    // team. The opponent below rests on the same assumption.
    rating->PlayedAt = m.Home == player.Team ? 1 : 2;
    rating->Opponent = s.GetRecords().Team(m.Home == player.Team ? m.Away : m.Home);
    return rating;
}

// A player's season so far: his part in every finished match of his team that he played in, the
// latest last.
QList<std::pair<MatchInfo, PlayerAppearance>> Appearances(const SampleServer& s, const PlayerInfo& player, int season, qint64 now)
{
    QList<std::pair<MatchInfo, PlayerAppearance>> result;
    // Goes through Played, so the season statistics and the ratings built on this list draw on the
    // same finished matches as the standings. Matches he had no part in are skipped, and the order
    // of the rest is kept.
    for (const auto& m : Played(s, player.Team, season, now)) {
        if (const auto a = Records::Appearance(MatchState(s.GetWorld(), m), player, now))
            result.append({m, *a});
    }
    return result;
}

// Looks from today to thirty days ahead. Today's matches are fetched as well, so the start time
// has to be compared too: one that has started, or starts exactly at now, is left out.
QList<MatchInfo> Upcoming(const SampleServer& s, int team, qint64 now)
{
    const int today = Schedule::DayNumber(now);
    QList<MatchInfo> result;
    for (const auto& m : s.GetSchedule().TeamMatches(team, today, today + 30)) {
        if (m.Start > now)
            result.append(m);
    }
    return result;
}

// Builds the full team record and, for sports whose sides are single players, adds personal data.
// Those details are derived from the team's id, place and strength and from its player, with
// nothing drawn at random here, so repeated requests agree.
std::shared_ptr<Team> TeamDetails(const SampleServer& s, int team)
{
    auto t = s.GetRecords().Team(team, true);
    const auto& info = s.GetWorld().Teams()[size_t(team)];
    if (info.Individual) {
        // In the individual sports a squad has a single player, so player 0 is the side itself.
        const auto player = s.GetWorld().Player(team, 0);
        auto extra = std::make_shared<TeamExtraInfo>();
        extra->Id = info.Id;
        extra->Residence = info.Place;
        extra->Birthplace = info.Place;
        extra->DateOfBirth = QDateTime::fromSecsSinceEpoch(player.DateOfBirthTimestamp, Qt::UTC).toString(u"dd.MM.yyyy"_s);
        // The height is held in centimetres and shown in metres: 183 becomes "1.83 m".
        extra->Height = QString::number(player.Height / 100.0, 'f', 2) + u" m"_s;
        extra->Weight = QString::number(player.Weight) + u" kg"_s;
        extra->Plays = info.Id % 5 == 0 ? u"Left-handed"_s : u"Right-handed"_s;
        extra->Country = player.Nationality;
        // Prize money grows with strength: a strength of 80 gives 987600 EUR for the current
        // figure and 7901200 EUR for the total.
        extra->PrizeCurrent = QString::number(info.Strength * 12345) + u" EUR"_s;
        extra->PrizeTotal = QString::number(info.Strength * 98765) + u" EUR"_s;
        // The remainder runs from 0 to 11, so the years lie between 2008 and 2019.
        extra->TurnedPro = QString::number(2008 + info.Id % 12);
        t->ExtraInfo = extra;
    }
    return t;
}

// Extends the player's record with the league he plays in, the seasons that can be asked for, his
// age and the end of his contract. The league is found through his team, as the player himself
// holds just the team's index.
std::shared_ptr<Player> PlayerDetails(const SampleServer& s, const PlayerInfo& info, qint64 now)
{
    auto p = s.GetRecords().Player(info, true);
    const auto& team = s.GetWorld().Teams()[size_t(info.Team)];
    auto stats = std::make_shared<PlayerStatisticsInfo>();
    stats->UniqueTournamentId = s.GetWorld().Tournaments()[size_t(team.Tournament)].UniqueId;
    stats->UniqueTournamentName = s.GetWorld().Tournaments()[size_t(team.Tournament)].Name;
    QList<std::shared_ptr<Season>> seasons;
    const int current = s.GetRecords().CurrentSeason(team.Tournament, now);
    // The current season and up to two before it, newest first. playerSeason below accepts the
    // same range, so a season listed here is not refused by the statistics and ratings routes;
    // change the two together.
    for (int n = current; n >= current - 2; --n) {
        if (s.GetSchedule().HasSeason(team.Tournament, n))
            seasons.append(s.GetRecords().Season(team.Tournament, n));
    }
    const int year = Records::CurrentYear(now);
    stats->Seasons = seasons;
    p->Statistics = QList<std::shared_ptr<PlayerStatisticsInfo>>{stats};
    // Whole years, counted with a mean year of 365.25 days and cut off, so twenty and a half years
    // give 20.
    p->Age = int((now - info.DateOfBirthTimestamp) / (365.25 * 86400));
    // Contracts end on 30 June, one to three years after the current year depending on the id. In
    // 2024 an id with remainder 2 gives 2027.
    p->ContractUntilTimestamp = QDateTime(QDate(year + 1 + info.Id % 3, 6, 30), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    return p;
}

// A statistics group as the client reads it: its name, the list of statistics with their labels, then
// one member per statistic.
Json Group(const QString& name, std::initializer_list<std::tuple<const char*, const char*, QString>> values)
{
    auto group = std::make_shared<PlayerStatisticGroup>();
    group->GroupName = name;
    // The model supplies the group's own members. The statistics have names that vary by sport, so
    // they are added to the JSON object by hand afterwards.
    Json json = Write(group);
    Json items = Json::array();
    // Each item is an object with a single pair, such as "goals": "Goals". The inner braces make
    // the pair and the outer ones the object around it.
    for (const auto& [key, label, value] : values)
        items.push_back(Json{{key, label}});
    json["statisticsItems"] = items;
    // The values follow as members of the group itself, under the same keys and written as
    // strings, for example "goals": "12". The ordered JSON type keeps them behind the item list,
    // in the order given.
    for (const auto& [key, label, value] : values)
        json[key] = value.toStdString();
    return json;
}

bool Matches(const QString& text, const QString& query)
{
    // An empty query has to be turned away first, because contains() is true for an empty string
    // and would match every name.
    return !query.isEmpty() && text.contains(query, Qt::CaseInsensitive);
}

} // namespace

// Registers the routes for players, teams, search, country codes and sports on the server. The
// lambdas defined between the routes resolve arguments and run searches for several handlers; an
// id or slug that names nothing mostly leads to a not-found reply, while searches and country
// codes give an empty list.
void AddTeamPlayerEndpoints(SampleServer& server)
{
    // The handlers run long after this function has returned, so they hold this pointer and copies
    // of the helper lambdas, not references to locals. The server must stay at its address for as
    // long as its routes can be called.
    const SampleServer* s = &server;

    // Players
    auto playerArg = [s](const QString& text) {
        const auto id = ParseId(text);
        return id ? s->GetWorld().PlayerById(*id) : std::nullopt;
    };
    server.AddRoute("GET", u"/player/{id}/details"_s, [s, playerArg](const SampleRequest& r) {
        const auto player = playerArg(r.Args[0]);
        return !player ? SampleReply::NotFound() : SampleReply::Json(Write(PlayerDetails(*s, *player, r.Now)));
    });
    server.AddRoute("GET", u"/player/{id}/transfer-history"_s, [s, playerArg](const SampleRequest& r) {
        const auto player = playerArg(r.Args[0]);
        if (!player)
            return SampleReply::NotFound();
        const auto& world = s->GetWorld();
        const auto& team = world.Teams()[size_t(player->Team)];
        QList<std::shared_ptr<Transfer>> transfers;
        // A player who is his own team has no clubs to move between; his history is an empty list,
        // not an error.
        if (!team.Individual) {
            // Two earlier clubs of the same sport, the last move into the current club.
            Rng rng(Hash({world.Seed(), uint64_t(player->Id), 0x7AF}));
            // The generator is seeded from the world and the player's id, so the same clubs and
            // fees come back with each request. The values depend on the order of the draws:
            // adding, removing or moving one changes what follows it.
            const auto& sportTeams = world.Tournaments()[size_t(team.Tournament)].Teams;
            int from = sportTeams[size_t(rng.Below(int(sportTeams.size())))];
            int earlier = sportTeams[size_t(rng.Below(int(sportTeams.size())))];
            // Dividing and multiplying by 86400 cuts now down to midnight UTC, so the dates don't
            // move between requests on the same day.
            const qint64 lastMove = r.Now / 86400 * 86400 - qint64(rng.Between(100, 900)) * 86400;
            // The moves form a chain: the club joined in the first is the one left in the second,
            // and the second ends at the present club.
            const std::pair<int, int> moves[] = {{earlier, from}, {from, player->Team}};
            // Newest first, as a transfer history is told.
            for (int i = 1; i >= 0; --i) {
                auto t = std::make_shared<Transfer>();
                t->From = s->GetRecords().Team(moves[i].first);
                t->To = s->GetRecords().Team(moves[i].second);
                // A loan now and then, otherwise a transfer: a player with a club has not ended his career.
                t->Type = rng.Below(4) == 0 ? 1 : 3;
                // Fees go in steps of a quarter of a million: a draw of 13 gives 3250000, shown as
                // "3.25M EUR". A draw of 0 is described as a free transfer.
                t->TransferFee = qint64(rng.Between(0, 80)) * 250000;
                t->TransferFeeDescription = t->TransferFee ? QString::number(t->TransferFee / 1000000.0, 'f', 2) + u"M EUR"_s
                                                           : u"Free transfer"_s;
                // For the newest move 1 - i is 0, so it falls on lastMove itself. The older one
                // lies a further drawn number of days back, which keeps the list in descending
                // order.
                t->TransferDateTimestamp = lastMove - (1 - i) * qint64(rng.Between(400, 1200)) * 86400;
                transfers.append(t);
            }
        }
        return SampleReply::Json(WriteList(transfers));
    });
    // Shared by the two season routes: turns their three arguments into a player and a season
    // number, or nothing if they don't belong together.
    auto playerSeason = [s, playerArg](const SampleRequest& r) -> std::optional<std::pair<PlayerInfo, int>> {
        const auto player = playerArg(r.Args[0]);
        const auto unique = ParseId(r.Args[1]);
        const auto season = ParseId(r.Args[2]);
        if (!player || !unique || !season)
            return std::nullopt;
        const auto& team = s->GetWorld().Teams()[size_t(player->Team)];
        const int number = World::SeasonNumberOf(*season);
        const int current = s->GetRecords().CurrentSeason(team.Tournament, r.Now);
        // The tournament must be the league of the player's team, and the season id must belong to
        // that same tournament. The number may go back two seasons at most, and the schedule must
        // have that season. A well-formed id from another league is therefore refused.
        if (s->GetWorld().Tournaments()[size_t(team.Tournament)].UniqueId != *unique
            || World::SeasonUniqueId(*season) != *unique || number < current - 2 || number > current
            || !s->GetSchedule().HasSeason(team.Tournament, number))
            return std::nullopt;
        return std::make_pair(*player, number);
    };
    server.AddRoute("GET", u"/player/{id}/unique-tournament/{uniqueId}/season/{seasonId}/statistics"_s,
                    [s, playerSeason](const SampleRequest& r) {
        const auto ps = playerSeason(r);
        if (!ps)
            return SampleReply::NotFound();
        const auto& [player, season] = *ps;
        // Counted from the matches he played, as his ratings and match list show them.
        int goals = 0;
        int assists = 0;
        int minutes = 0;
        int runs = 0;
        int wickets = 0;
        int tenths = 0; // the ratings are given to a tenth
        const auto appearances = Appearances(*s, player, season, r.Now);
        for (const auto& [match, a] : appearances) {
            goals += a.Goals;
            assists += a.Assists;
            minutes += a.Minutes();
            runs += a.Runs;
            wickets += a.Wickets;
            // The rating is read back from its displayed text, so the average agrees with the
            // ratings a client sees: "7.3" adds 73. Rounding guards against a product that lands
            // just under the whole number, and the integer sum gathers no floating-point error.
            tenths += int(std::lround(a.RatingText().toDouble() * 10));
        }
        const int apps = int(appearances.size());
        // Each sport counts its own: a cricketer's runs and wickets, the points of a points sport.
        const int sport = s->GetWorld().Teams()[size_t(player.Team)].Sport;
        // In points sports the goals total holds points, so just the key and the label change.
        const bool points = SportProfiles()[size_t(sport)].Kind == ScoringKind::Points;
        Json stats;
        if (sport == 7) {
            stats["groups"] = Json::array({Group(u"Matches"_s, {{"matchesTotal", "Appearances", QString::number(apps)}}),
                                           Group(u"Batting"_s, {{"runs", "Runs", QString::number(runs)}}),
                                           Group(u"Bowling"_s, {{"wickets", "Wickets", QString::number(wickets)}})});
        } else {
            stats["groups"] = Json::array(
                {Group(u"Matches"_s, {{"matchesTotal", "Appearances", QString::number(apps)},
                                      {"minutesPlayed", "Minutes played", QString::number(minutes)}}),
                 Group(u"Attacking"_s, {{points ? "points" : "goals", points ? "Points" : "Goals", QString::number(goals)},
                                        {"assists", "Assists", QString::number(assists)}})});
        }
        // Ratings of 7.3, 6.8 and 7.0 sum to 211 tenths; 211 / 30 is shown as "7.03". Without an
        // appearance the member is left out, which also avoids dividing by zero.
        if (apps > 0)
            stats["avgRating"] = QString::number(tenths / (10.0 * apps), 'f', 2).toStdString();
        return SampleReply::Json(stats);
    });
    server.AddRoute("GET", u"/player/{id}/unique-tournament/{uniqueId}/season/{seasonId}/last-ratings"_s,
                    [s, playerSeason](const SampleRequest& r) {
        const auto ps = playerSeason(r);
        if (!ps)
            return SampleReply::NotFound();
        // Every rating of his season so far, the latest first: their mean is his average.
        const auto& [player, season] = *ps;
        const auto appearances = Appearances(*s, player, season, r.Now);
        QList<std::shared_ptr<PlayerRating>> ratings;
        // Walks backwards, as Appearances lists the latest match last. The index is signed, so an
        // empty list starts at -1 and the loop ends at once. Rating can't come back null here: it
        // repeats, with the same now, a lookup that has just succeeded.
        for (qsizetype i = appearances.size() - 1; i >= 0; --i)
            ratings.append(Rating(*s, player, appearances[i].first, r.Now));
        return SampleReply::Json(WriteList(ratings));
    });
    server.AddRoute("GET", u"/player/{id}/events"_s, [s, playerArg](const SampleRequest& r) {
        const auto player = playerArg(r.Args[0]);
        if (!player)
            return SampleReply::NotFound();
        const int today = Schedule::DayNumber(r.Now);
        const int sport = s->GetWorld().Teams()[size_t(player->Team)].Sport;
        // Two weeks either way from today, the same window as the team's event list.
        const auto matches = s->GetSchedule().TeamMatches(player->Team, today - 14, today + 14);
        auto list = s->GetRecords().EventList(sport, matches, r.Now);
        // A finished match carries the player's rating in it.
        QHash<int, std::shared_ptr<PlayerRating>> ratings;
        // The ratings are gathered by match id first, because the event list groups its events by
        // tournament and no longer follows the order of matches.
        for (const auto& m : matches) {
            if (m.Fate == MatchFate::Played && MatchState(s->GetWorld(), m).End() <= r.Now) {
                if (auto rating = Rating(*s, *player, m, r.Now))
                    ratings.insert(m.Id, rating);
            }
        }
        for (const auto& group : *list->Tournaments) {
            for (const auto& event : *group->Events) {
                // An id without a rating yields a null pointer, so events still to come, or played
                // without him, stay as they are.
                if (auto rating = ratings.value(event->Id)) {
                    // Inside its event the rating needs no id or start time of its own. Clearing
                    // them doesn't disturb the lookup, which goes by the event's id.
                    rating->EventId = 0;
                    rating->StartTimestamp = 0;
                    event->PlayerMatchInfo = rating;
                }
            }
        }
        return SampleReply::Json(Write(list));
    });

    // Teams
    server.AddRoute("GET", u"/team/{id}/current-event-ids"_s, [s](const SampleRequest& r) {
        const int team = TeamArg(*s, r.Args[0]);
        if (team < 0)
            return SampleReply::NotFound();
        const int today = Schedule::DayNumber(r.Now);
        auto ids = Json::array();
        // Ids are listed for the whole window whatever the state of the match, so finished and
        // coming ones are both included.
        for (const auto& m : s->GetSchedule().TeamMatches(team, today - CurrentDaysBack, today + CurrentDaysAhead))
            ids.push_back(m.Id);
        return SampleReply::Json(ids);
    });
    server.AddRoute("GET", u"/team/{id}/details"_s, [s](const SampleRequest& r) {
        const int team = TeamArg(*s, r.Args[0]);
        return team < 0 ? SampleReply::NotFound() : SampleReply::Json(Write(TeamDetails(*s, team)));
    });
    server.AddRoute("GET", u"/team/{id}/events"_s, [s](const SampleRequest& r) {
        const int team = TeamArg(*s, r.Args[0]);
        if (team < 0)
            return SampleReply::NotFound();
        const int today = Schedule::DayNumber(r.Now);
        return SampleReply::Json(Write(s->GetRecords().EventList(
            s->GetWorld().Teams()[size_t(team)].Sport, s->GetSchedule().TeamMatches(team, today - 14, today + 14), r.Now)));
    });
    server.AddRoute("GET", u"/team/{id}/lastnext"_s, [s](const SampleRequest& r) {
        const int team = TeamArg(*s, r.Args[0]);
        if (team < 0)
            return SampleReply::NotFound();
        const int sport = s->GetWorld().Teams()[size_t(team)].Sport;
        auto result = std::make_shared<TeamLastNext>();
        const auto played = Played(*s, team, r.Now);
        // Played lists the latest match last, so the tail holds the most recent ones. The start is
        // clamped to 0 for a team that has played fewer than LastMatchCount.
        result->Last = s->GetRecords().EventList(sport, played.mid(qMax<qsizetype>(0, played.size() - LastMatchCount)), r.Now);
        // The next five that have not started, taken from the front of the thirty-day look-ahead;
        // early or late in a season there may be fewer.
        result->Next = s->GetRecords().EventList(sport, Upcoming(*s, team, r.Now).mid(0, 5), r.Now);
        return SampleReply::Json(Write(result));
    });
    server.AddRoute("GET", u"/team/{id}/performance"_s, [s](const SampleRequest& r) {
        const int team = TeamArg(*s, r.Args[0]);
        if (team < 0)
            return SampleReply::NotFound();
        const auto played = Played(*s, team, r.Now);
        QList<std::shared_ptr<TeamPerformance>> list;
        // Covers the same closing stretch of matches as lastnext, oldest first.
        for (qsizetype i = qMax<qsizetype>(0, played.size() - LastMatchCount); i < played.size(); ++i) {
            const auto& m = played[i];
            const auto [home, away] = MatchState(s->GetWorld(), m).FinalScore();
            // The score comes as home and away; from here on it is seen from the side of the team
            // asked for.
            const int own = m.Home == team ? home : away;
            const int other = m.Home == team ? away : home;
            auto p = std::make_shared<TeamPerformance>();
            p->Opponent = s->GetRecords().Team(m.Home == team ? m.Away : m.Home);
            p->EventId = m.Id;
            p->WinFlag = own > other ? u"W"_s : own < other ? u"L"_s : u"D"_s;
            // How the result compares with what the sides' strengths promised: a win counts up, a
            // loss down, by the margin; a draw counts up against a stronger side, down against a weaker.
            const auto& teams = s->GetWorld().Teams();
            // Positive when the opponent is the stronger side.
            const int edge = teams[size_t(m.Home == team ? m.Away : m.Home)].Strength - teams[size_t(team)].Strength;
            // Winning 3-1 against a side 20 stronger gives 2 + 0.5 + 0.2 = 2.7; losing 0-1 to one
            // 10 weaker gives -1 - 0.5 - 0.1 = -1.6. A draw with a side 10 stronger gives 0.6, and
            // one between equals 0.5.
            p->Points = own != other ? (own - other) + (own > other ? 0.5 : -0.5) + edge / 100.0
                                     : (edge >= 0 ? 0.5 : -0.5) + edge / 100.0;
            list.append(p);
        }
        return SampleReply::Json(WriteList(list));
    });
    server.AddRoute("GET", u"/team/{id}/players"_s, [s](const SampleRequest& r) {
        const int team = TeamArg(*s, r.Args[0]);
        if (team < 0)
            return SampleReply::NotFound();
        QList<std::shared_ptr<Player>> players;
        for (const auto& p : s->GetWorld().Squad(team))
            players.append(s->GetRecords().Player(p, false));
        return SampleReply::Json(WriteList(players));
    });
    server.AddRoute("GET", u"/team/{id}/tournaments"_s, [s](const SampleRequest& r) {
        const int team = TeamArg(*s, r.Args[0]);
        if (team < 0)
            return SampleReply::NotFound();
        const int tournament = s->GetWorld().Teams()[size_t(team)].Tournament;
        // A team belongs to one tournament in this world, so the list has a single entry, paired
        // with the season current at the time of the request.
        auto t = std::make_shared<TeamTournament>();
        t->Tournament = s->GetRecords().Tournament(tournament);
        t->Season = s->GetRecords().Season(tournament, s->GetRecords().CurrentSeason(tournament, r.Now));
        return SampleReply::Json(WriteList(QList<std::shared_ptr<TeamTournament>>{t}));
    });

    // Search: names that contain the query, case-insensitive; "/more" gives a longer list.
    auto findTeams = [s](const QString& query, int limit) {
        // Gives team indices in world order, not by how well they match, and stops as soon as the
        // limit is reached.
        QList<int> found;
        const auto& teams = s->GetWorld().Teams();
        for (size_t i = 0; i < teams.size() && found.size() < limit; ++i) {
            if (Matches(teams[i].Name, query))
                found.append(int(i));
        }
        return found;
    };
    auto findPlayers = [s](const QString& query, int limit) {
        QList<PlayerInfo> found;
        const auto& world = s->GetWorld();
        for (size_t t = 0; t < world.Teams().size() && found.size() < limit; ++t) {
            // The limit is tested twice: the outer loop then asks for no further squads, and the
            // inner test keeps a squad with many matching names from running past it.
            for (const auto& p : world.Squad(int(t))) {
                if (Matches(p.Name, query) && found.size() < limit)
                    found.append(p);
            }
        }
        return found;
    };
    auto findTournaments = [s](const QString& query, int limit) {
        QList<int> found;
        const auto& tournaments = s->GetWorld().Tournaments();
        for (size_t i = 0; i < tournaments.size() && found.size() < limit; ++i) {
            if (Matches(tournaments[i].Name, query))
                found.append(int(i));
        }
        return found;
    };
    // Registers each of the four searches twice, with and without the tail. The limit belongs to
    // one turn of the loop, so the handlers capture it by value.
    for (const bool more : {false, true}) {
        const QString tail = more ? u"/more"_s : QString();
        const int limit = more ? 50 : 10;
        server.AddRoute("GET", u"/search/players/{query}"_s + tail, [s, findPlayers, limit](const SampleRequest& r) {
            QList<std::shared_ptr<Player>> list;
            for (const auto& p : findPlayers(r.Args[0], limit))
                list.append(s->GetRecords().Player(p, true));
            return SampleReply::Json(WriteList(list));
        });
        server.AddRoute("GET", u"/search/teams/{query}"_s + tail, [s, findTeams, limit](const SampleRequest& r) {
            QList<std::shared_ptr<Team>> list;
            for (int t : findTeams(r.Args[0], limit))
                list.append(s->GetRecords().Team(t, true));
            return SampleReply::Json(WriteList(list));
        });
        server.AddRoute("GET", u"/search/tournaments/{query}"_s + tail, [s, findTournaments, limit](const SampleRequest& r) {
            QList<std::shared_ptr<Tournament>> list;
            for (int t : findTournaments(r.Args[0], limit))
                list.append(s->GetRecords().Tournament(t));
            return SampleReply::Json(WriteList(list));
        });
        server.AddRoute("GET", u"/search/unique-tournaments/{query}"_s + tail, [s, findTournaments, limit](const SampleRequest& r) {
            // The tournaments' own names are searched, as in the route above; just the kind of
            // record returned differs.
            QList<std::shared_ptr<UniqueTournament>> list;
            for (int t : findTournaments(r.Args[0], limit))
                list.append(s->GetRecords().UniqueTournament(t));
            return SampleReply::Json(WriteList(list));
        });
    }
    server.AddRoute("GET", u"/search/suggest/{query}"_s, [s, findTeams, findTournaments](const SampleRequest& r) {
        auto list = Json::array();
        // At most six team names and then four tournament names, as plain strings in one array
        // with nothing to tell the two kinds apart.
        for (int t : findTeams(r.Args[0], 6))
            list.push_back(s->GetWorld().Teams()[size_t(t)].Name.toStdString());
        for (int t : findTournaments(r.Args[0], 4))
            list.push_back(s->GetWorld().Tournaments()[size_t(t)].Name.toStdString());
        return SampleReply::Json(list);
    });
    server.AddRoute("GET", u"/search/complete/{query}"_s, [s, findTeams, findPlayers, findTournaments](const SampleRequest& r) {
        auto result = std::make_shared<SearchComplete>();
        QList<QString> teams;
        QList<QString> events;
        // Kept in a variable because the team indices are needed twice, for the names and for
        // today's matches below.
        const auto found = findTeams(r.Args[0], 10);
        for (int t : found)
            teams.append(s->GetWorld().Teams()[size_t(t)].Name);
        const int today = Schedule::DayNumber(r.Now);
        for (int t : found) {
            // Events are not searched by their own text: they are today's matches of the teams
            // found, named "home - away".
            for (const auto& m : s->GetSchedule().TeamMatches(t, today, today)) {
                events.append(s->GetWorld().Teams()[size_t(m.Home)].Name + u" - "_s + s->GetWorld().Teams()[size_t(m.Away)].Name);
            }
        }
        QList<QString> players;
        for (const auto& p : findPlayers(r.Args[0], 10))
            players.append(p.Name);
        QList<QString> tournaments;
        for (int t : findTournaments(r.Args[0], 10))
            tournaments.append(s->GetWorld().Tournaments()[size_t(t)].Name);
        result->Teams = teams;
        result->Events = events;
        result->Players = players;
        result->Tournaments = tournaments;
        return SampleReply::Json(Write(result));
    });

    // Country codes
    auto categoriesOf = [s](const QString& text) {
        std::vector<int> found;
        const auto mcc = ParseId(text);
        const auto& cats = s->GetWorld().Categories();
        // The test of mcc in the loop condition guards the dereference inside. Text that is not a
        // number skips the loop, so the country routes answer it with an empty list.
        for (size_t c = 0; mcc && c < cats.size(); ++c) {
            if (cats[c].Mcc.contains(*mcc))
                found.push_back(int(c));
        }
        return found;
    };
    server.AddRoute("GET", u"/mcc/{mcc}/teams"_s, [s, categoriesOf](const SampleRequest& r) {
        QList<std::shared_ptr<Team>> list;
        for (int c : categoriesOf(r.Args[0])) {
            // Goes down from category to tournament to team, across all sports that have a
            // category with this code.
            for (int t : s->GetWorld().Categories()[size_t(c)].Tournaments) {
                for (int team : s->GetWorld().Tournaments()[size_t(t)].Teams)
                    list.append(s->GetRecords().Team(team, true));
            }
        }
        return SampleReply::Json(WriteList(list));
    });
    server.AddRoute("GET", u"/mcc/{mcc}/unique-tournaments"_s, [s, categoriesOf](const SampleRequest& r) {
        QList<std::shared_ptr<UniqueTournament>> list;
        for (int c : categoriesOf(r.Args[0])) {
            for (int t : s->GetWorld().Categories()[size_t(c)].Tournaments)
                list.append(s->GetRecords().UniqueTournament(t));
        }
        return SampleReply::Json(WriteList(list));
    });
    server.AddRoute("GET", u"/mcc/{mcc}/players"_s, [s, categoriesOf](const SampleRequest& r) {
        // The leading players of the country's first-tier sides.
        QList<std::shared_ptr<Player>> list;
        for (int c : categoriesOf(r.Args[0])) {
            // The first tournament of a category counts as its top tier. front() needs the list to
            // be non-empty, which holds while every sport profile has at least one tournament per
            // category.
            const auto& tournament = s->GetWorld().Tournaments()[size_t(s->GetWorld().Categories()[size_t(c)].Tournaments.front())];
            for (int team : tournament.Teams) {
                const auto squad = s->GetWorld().Squad(team);
                // Takes the last two of the squad, the very last first: of 18 players those at 17
                // and 16. The test against 0 covers the individual sports, where a squad has just
                // one.
                for (qsizetype i = squad.size() - 1; i >= 0 && i >= squad.size() - 2; --i)
                    list.append(s->GetRecords().Player(squad[i], true));
            }
        }
        return SampleReply::Json(WriteList(list));
    });

    // Sports
    server.AddRoute("GET", u"/sport/{slug}/categories"_s, [s](const SampleRequest& r) {
        // An unknown slug gives a negative index and must be turned away before the index is used.
        const int sport = SportIndex(r.Args[0]);
        if (sport < 0)
            return SampleReply::NotFound();
        QList<std::shared_ptr<Category>> list;
        for (int c : s->GetWorld().CategoriesOf(sport))
            list.append(s->GetRecords().Category(c));
        return SampleReply::Json(WriteList(list));
    });
    server.AddRoute("GET", u"/sport/{slug}/teams"_s, [s](const SampleRequest& r) {
        const int sport = SportIndex(r.Args[0]);
        if (sport < 0)
            return SampleReply::NotFound();
        QList<std::shared_ptr<SportTeamList>> list;
        for (int c : s->GetWorld().CategoriesOf(sport)) {
            auto group = std::make_shared<SportTeamList>();
            group->Category = s->GetRecords().Category(c);
            QList<std::shared_ptr<Team>> teams;
            // Teams of all the category's tournaments go into one list, so the reply is grouped by
            // category and does not show which tournament a team plays in.
            for (int t : s->GetWorld().Categories()[size_t(c)].Tournaments) {
                for (int team : s->GetWorld().Tournaments()[size_t(t)].Teams)
                    teams.append(s->GetRecords().Team(team));
            }
            group->Teams = teams;
            list.append(group);
        }
        return SampleReply::Json(WriteList(list));
    });
}

} // namespace Qorvalynx::SampleService
