// The sample world tells one story: a player, a match, a season read the same in every reply that
// carries them, and the figures of one reply add up with those of the others.
#include "SampleServiceFixture.h"
#include "Records.h"

#include "MatchState.h"

#include <QDateTime>
#include <QSet>
#include <cmath>

using namespace Qt::StringLiterals;
using Json = nlohmann::json;

namespace Qorvalynx::Tests {

namespace {

qint64 WorldAt(int year, int month, int day, int hour)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::UTC).toSecsSinceEpoch();
}

// WorldMoments of the cases: a spring evening, the first weeks of a season from July, a winter evening.
const qint64 WorldMoments[] = {WorldAt(2026, 3, 14, 22), WorldAt(2026, 8, 20, 21), WorldAt(2026, 12, 19, 20)};

QString WorldText(const Json& value) { return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString(); }

class SampleWorldTest : public SampleServiceTest
{
protected:
    Json GetJson(const QString& path)
    {
        const auto reply = Get(path);
        EXPECT_EQ(reply.Status, 200) << path.toStdString();
        return Json::parse(reply.Body.toStdString(), nullptr, false);
    }
    const SampleService::World& World() { return Server().GetWorld(); }
    const SampleService::Schedule& Schedule() { return Server().GetSchedule(); }

    // The matches of a sport on the day of the moment.
    QList<SampleService::MatchInfo> DayOf(int sport, qint64 moment)
    {
        return Schedule().Day(sport, SampleService::Schedule::DayNumber(moment));
    }

    // The tournaments of a sport's leagues (the first of each of its first categories).
    std::vector<int> Leagues(int sport, int count)
    {
        std::vector<int> found;
        for (int c : World().CategoriesOf(sport)) {
            const auto& category = World().Categories()[size_t(c)];
            if (category.Id != SampleService::World::FixedCategoryId && int(found.size()) < count)
                found.push_back(category.Tournaments.back());
        }
        return found;
    }
};

int WorldSendingsOff(const Json& incidents, int side)
{
    int n = 0;
    for (const auto& inc : incidents) {
        const QString type = WorldText(inc.value("type", Json()));
        if (inc.value("incidentType", "") == "card" && inc.value("playerTeam", 0) == side && (type == u"Red" || type == u"YellowRed"))
            ++n;
    }
    return n;
}

} // namespace

// The red-card marks of a match row count its sendings-off, as its incidents show them; a match that
// has not started, or is not played, has no score, no cards and no incidents.
TEST_F(SampleWorldTest, RedCardMarksCountTheSendingsOffOfTheIncidents)
{
    for (const qint64 moment : WorldMoments) {
        SetNow(moment);
        for (const int sport : {0, 13}) {
            for (const auto& match : DayOf(sport, moment)) {
                const QString id = QString::number(match.Id);
                SCOPED_TRACE("match " + id.toStdString());
                const Json details = GetJson(u"/event/"_s + id + u"/details"_s);
                const Json& event = details["game"]["tournaments"][0]["events"][0];
                const Json incidents = GetJson(u"/event/"_s + id + u"/incidents"_s);
                const QString status = WorldText(event["status"]["type"]);
                if (status == u"notstarted" || status == u"postponed" || status == u"canceled") {
                    EXPECT_FALSE(event.contains("cardsCode"));
                    EXPECT_FALSE(event["homeScore"].contains("current"));
                    EXPECT_TRUE(incidents.empty());
                    continue;
                }
                if (event.value("coverage", 0) == -1) {
                    EXPECT_FALSE(event.contains("cardsCode")) << "cards of a match whose incidents are not covered";
                    EXPECT_TRUE(incidents.empty());
                    continue;
                }
                ASSERT_TRUE(event.contains("cardsCode"));
                const QString cards = WorldText(event["cardsCode"]);
                ASSERT_EQ(cards.size(), 2);
                EXPECT_EQ(cards[0].digitValue(), WorldSendingsOff(incidents, 1));
                EXPECT_EQ(cards[1].digitValue(), WorldSendingsOff(incidents, 2));
            }
        }
    }
}

// About one football match in ten has a sending-off; a side gets a yellow card or two.
TEST_F(SampleWorldTest, CardsComeAtRealRates)
{
    int matches = 0;
    int reds = 0;
    int yellows = 0;
    const int first = SampleService::Schedule::DayNumber(WorldMoments[0]);
    for (int day = first; day < first + 40; ++day) {
        for (const auto& match : Schedule().Day(0, day)) {
            if (match.Fate != SampleService::MatchFate::Played)
                continue;
            const SampleService::MatchState state(World(), match);
            ++matches;
            for (const auto& b : state.Bookings())
                (SampleService::MatchState::IsSendingOff(b) ? reds : yellows)++;
        }
    }
    ASSERT_GT(matches, 500);
    EXPECT_NEAR(double(reds) / matches, 0.1, 0.04);
    EXPECT_NEAR(double(yellows) / matches / 2, 1.7, 0.5);
}

// A player sent off plays no more: his minutes end at his red card, he neither scores nor is taken
// off after it, and the line-ups show the card on him.
TEST_F(SampleWorldTest, APlayerSentOffStopsPlayingThere)
{
    int checked = 0;
    const int first = SampleService::Schedule::DayNumber(WorldMoments[0]);
    SetNow(WorldMoments[2]);
    for (int day = first; day < first + 20 && checked < 12; ++day) {
        for (const auto& match : Schedule().Day(0, day)) {
            // (A match of low coverage tells nobody's part in it.)
            if (!SampleService::Records::FullCoverage(match))
                continue;
            const SampleService::MatchState state(World(), match);
            for (const auto& red : state.Bookings()) {
                if (!SampleService::MatchState::IsSendingOff(red))
                    continue;
                ++checked;
                const int team = red.Side == 1 ? match.Home : match.Away;
                const auto player = World().Player(team, red.Player);
                const QString id = QString::number(match.Id);
                SCOPED_TRACE("match " + id.toStdString() + ", player " + std::to_string(player.Id));
                const Json stats = GetJson(u"/event/"_s + id + u"/player/"_s + QString::number(player.Id) + u"/statistics"_s);
                EXPECT_EQ(stats["groups"][0]["minutesPlayed"], std::to_string(red.Minute));
                for (const auto& inc : GetJson(u"/event/"_s + id + u"/incidents"_s)) {
                    const bool later = inc.value("time", 0) > red.Minute;
                    if (later && inc.value("incidentType", "") == "goal" && inc.value("playerTeam", 0) == red.Side)
                        EXPECT_NE(inc["player"]["id"], player.Id);
                    if (later && inc.value("incidentType", "") == "substitution" && inc.value("playerTeam", 0) == red.Side)
                        EXPECT_NE(inc["playerOut"]["id"], player.Id);
                }
                const Json lineups = GetJson(u"/event/"_s + id + u"/lineups"_s);
                const Json& cards = lineups[red.Side == 1 ? "homeIncidents" : "awayIncidents"][std::to_string(player.Id)];
                bool shown = false;
                for (const auto& inc : cards)
                    shown = shown || inc.value("type", "") == red.Colour.toStdString();
                EXPECT_TRUE(shown);
            }
        }
    }
    EXPECT_GE(checked, 5);
}

// Line-ups list every player of both squads, a cricket side its eleven; the points of a box score add
// up to the side's score; a side's rating is within its players' ratings; football's substitutions
// are those of the incidents.
TEST_F(SampleWorldTest, LineupsAddUpWithTheMatch)
{
    for (const qint64 moment : WorldMoments) {
        SetNow(moment);
        for (const int sport : {0, 2, 3, 7, 8, 10}) {
            int checked = 0;
            // The matches of the day and of the day before, which have ended.
            for (const auto& match : DayOf(sport, moment) + DayOf(sport, moment - 86400)) {
                const SampleService::MatchState state(World(), match);
                if (match.Fate != SampleService::MatchFate::Played || !SampleService::Records::FullCoverage(match)
                    || state.End() > moment || checked >= 3)
                    continue;
                ++checked;
                const QString id = QString::number(match.Id);
                SCOPED_TRACE("sport " + std::to_string(sport) + ", match " + id.toStdString());
                const Json lineups = GetJson(u"/event/"_s + id + (sport == 2 ? u"/player-statistics"_s : u"/lineups"_s));
                const Json event = GetJson(u"/event/"_s + id + u"/details"_s)["game"]["tournaments"][0]["events"][0];
                for (const char* side : {"home", "away"}) {
                    const Json& players = lineups[side];
                    EXPECT_EQ(int(players.size()), World().PlayersPerTeam(match.Home));
                    int starters = 0;
                    int points = 0;
                    double low = 11;
                    double high = 0;
                    for (const auto& p : players) {
                        ASSERT_GT(p.value("position", 0), 0);
                        starters += p.value("substitute", false) ? 0 : 1;
                        if (p.contains("statistics"))
                            points += p["statistics"].value("points", 0);
                        if (p.contains("rating")) {
                            low = std::min(low, QString::fromStdString(p["rating"].get<std::string>()).toDouble());
                            high = std::max(high, QString::fromStdString(p["rating"].get<std::string>()).toDouble());
                        }
                    }
                    if (sport == 7)
                        EXPECT_EQ(starters, 11);
                    if (sport == 2)
                        EXPECT_EQ(points, event[std::string(side) + "Score"]["current"].get<int>());
                    const double team = QString::fromStdString(lineups["teamAverageRatings"][std::string(side) + "Team"].get<std::string>()).toDouble();
                    EXPECT_GE(team, low - 0.005);
                    EXPECT_LE(team, high + 0.005);
                }
                if (sport == 7) {
                    // A cricketer's rating follows his innings: the best batter of an innings of forty
                    // runs or more is rated above his side's mean.
                    for (const auto& inning : GetJson(u"/event/"_s + id + u"/innings"_s)) {
                        const Json* best = nullptr;
                        for (const auto& batter : inning["battingLine"])
                            if (!best || batter.value("score", 0) > best->value("score", 0))
                                best = &batter;
                        if (!best || best->value("score", 0) < 40)
                            continue;
                        for (const char* side : {"home", "away"})
                            for (const auto& p : lineups[side])
                                if (p.value("id", 0) == best->value("id", -1))
                                    EXPECT_GT(WorldText(p["rating"]).toDouble(),
                                              WorldText(lineups["teamAverageRatings"][std::string(side) + "Team"]).toDouble())
                                        << best->value("score", 0) << " runs";
                    }
                }
                if (sport == 0) {
                    int substitutions = 0;
                    for (const auto& inc : GetJson(u"/event/"_s + id + u"/incidents"_s))
                        substitutions += inc.value("incidentType", "") == "substitution" ? 1 : 0;
                    EXPECT_EQ(int(lineups["homeSubstitutes"].size() + lineups["awaySubstitutes"].size()), substitutions);
                }
            }
            EXPECT_GT(checked, 0) << "sport " << sport;
        }
    }
}

// Every person of the world has a name of his own, so that a search for a player finds him and no
// other; his squad entry, line-up entry, search result and page agree on who he is.
TEST_F(SampleWorldTest, APlayerIsOnePersonEverywhere)
{
    QSet<QString> names;
    int people = 0;
    for (size_t t = 0; t < World().Teams().size(); ++t) {
        const auto& team = World().Teams()[t];
        for (int n = 0; n < (team.Individual ? 1 : World().PlayersPerTeam(int(t))); ++n) {
            names.insert(team.Individual ? team.Name : World().Player(int(t), n).Name);
            ++people;
        }
    }
    EXPECT_EQ(names.size(), people);

    SetNow(WorldMoments[0]);
    for (const int sport : {0, 2, 7}) {
        const auto matches = DayOf(sport, WorldMoments[0]);
        ASSERT_FALSE(matches.isEmpty());
        const auto& match = matches.front();
        const QString teamId = QString::number(World().Teams()[size_t(match.Home)].Id);
        const Json squad = GetJson(u"/team/"_s + teamId + u"/players"_s);
        const Json lineups = GetJson(u"/event/"_s + QString::number(match.Id) + u"/lineups"_s)["home"];
        ASSERT_EQ(squad.size(), lineups.size());
        for (size_t i = 0; i < squad.size(); i += 5) {
            const Json& entry = squad[i];
            const QString id = QString::number(entry["id"].get<int>());
            SCOPED_TRACE("player " + id.toStdString());
            const Json details = GetJson(u"/player/"_s + id + u"/details"_s);
            // Found by his name, and no other of that name ("Leon Berger" may find "Leon Bergerson" too).
            const Json results = GetJson(u"/search/players/"_s + QString::fromStdString(QUrl::toPercentEncoding(WorldText(entry["name"])).toStdString()));
            Json found = Json::array();
            for (const auto& r : results)
                if (r["name"] == entry["name"])
                    found.push_back(r);
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0]["id"], entry["id"]);
            Json inLineup;
            for (const auto& p : lineups)
                if (p["player"]["id"] == entry["id"])
                    inLineup = p["player"];
            for (const char* key : {"name", "position", "shirtNumber", "nationality", "marketValue", "dateOfBirthTimestamp"}) {
                EXPECT_EQ(details.value(key, Json()), entry.value(key, Json())) << key;
                EXPECT_EQ(found[0].value(key, Json()), entry.value(key, Json())) << key;
                EXPECT_EQ(inLineup.value(key, Json()), entry.value(key, Json())) << key;
            }
            EXPECT_EQ(details["team"]["id"], match.Home == -1 ? Json() : Json(World().Teams()[size_t(match.Home)].Id));
        }
    }
}

// A player's season: his appearances are the matches he has a rating in, his average is their mean,
// and his match list rates the same matches with the same ratings.
TEST_F(SampleWorldTest, APlayersAppearancesRatingsAndMatchListAgree)
{
    for (const qint64 moment : WorldMoments) {
        SetNow(moment);
        const int tournament = Leagues(0, 1).front();
        const int team = World().Tournaments()[size_t(tournament)].Teams.front();
        const auto& info = World().Tournaments()[size_t(tournament)];
        const int season = Schedule().SeasonNumber(tournament, SampleService::Schedule::DayNumber(moment));
        const QString seasonPath = u"/unique-tournament/"_s + QString::number(info.UniqueId) + u"/season/"_s
            + QString::number(SampleService::World::SeasonId(info.UniqueId, season));
        for (const int number : {0, 1, 12, 17}) { // a keeper, a defender taken off, a substitute, the last of the bench
            const auto player = World().Player(team, number);
            const QString base = u"/player/"_s + QString::number(player.Id);
            SCOPED_TRACE(base.toStdString());
            const Json stats = GetJson(base + seasonPath + u"/statistics"_s);
            const Json ratings = GetJson(base + seasonPath + u"/last-ratings"_s);
            const int apps = QString::fromStdString(stats["groups"][0]["matchesTotal"].get<std::string>()).toInt();
            EXPECT_EQ(int(ratings.size()), apps);
            QHash<int, QString> byEvent;
            double sum = 0;
            for (const auto& r : ratings) {
                sum += QString::fromStdString(r["rating"].get<std::string>()).toDouble();
                byEvent.insert(r["eventId"].get<int>(), WorldText(r["rating"]));
                // A rating is the one of the match's line-ups, which that match has.
                const QString event = u"/event/"_s + QString::number(r["eventId"].get<int>());
                EXPECT_TRUE(GetJson(event + u"/details"_s).value("hasLineups", false)) << r["eventId"];
                QString inLineups;
                const Json lineups = GetJson(event + u"/lineups"_s);
                for (const char* side : {"home", "away"})
                    for (const auto& p : lineups[side])
                        if (p.value("id", 0) == player.Id)
                            inLineups = WorldText(p.value("rating", Json()));
                EXPECT_EQ(inLineups, WorldText(r["rating"])) << r["eventId"];
            }
            if (apps > 0)
                EXPECT_NEAR(WorldText(stats["avgRating"]).toDouble(), sum / apps, 0.0051);
            else
                EXPECT_FALSE(stats.contains("avgRating"));
            const auto [first, last] = Schedule().SeasonDays(tournament, season);
            const Json events = GetJson(base + u"/events"_s);
            for (const auto& group : events["tournaments"]) {
                for (const auto& e : group["events"]) {
                    const int day = SampleService::Schedule::DayNumber(e["startTimestamp"].get<qint64>());
                    if (day < first || day > last)
                        continue;
                    const bool rated = e.contains("playerMatchInfo");
                    EXPECT_EQ(rated, byEvent.contains(e["id"].get<int>())) << e["id"];
                    if (rated)
                        EXPECT_EQ(WorldText(e["playerMatchInfo"]["rating"]), byEvent.value(e["id"].get<int>()));
                }
            }
        }
    }
}

// Each sport counts its own in a player's season: a cricketer's runs and wickets add up from the
// scorecards of the matches he is rated in; a basketball player's points are points, not goals.
TEST_F(SampleWorldTest, APlayersSeasonCountsWhatHisSportCounts)
{
    for (const qint64 moment : WorldMoments) {
        SetNow(moment);
        for (const int sport : {7, 2}) {
            const int tournament = Leagues(sport, 1).front();
            const auto& info = World().Tournaments()[size_t(tournament)];
            const int team = info.Teams.front();
            const int season = Schedule().SeasonNumber(tournament, SampleService::Schedule::DayNumber(moment));
            const QString seasonPath = u"/unique-tournament/"_s + QString::number(info.UniqueId) + u"/season/"_s
                + QString::number(SampleService::World::SeasonId(info.UniqueId, season));
            for (const int number : {0, 9}) { // an opener, a bowler
                const auto player = World().Player(team, number);
                const QString base = u"/player/"_s + QString::number(player.Id);
                SCOPED_TRACE(base.toStdString() + " sport " + std::to_string(sport));
                const Json stats = GetJson(base + seasonPath + u"/statistics"_s);
                QHash<QString, QString> values;
                for (const auto& group : stats["groups"])
                    for (const auto& item : group["statisticsItems"])
                        for (const auto& [key, label] : item.items())
                            values.insert(QString::fromStdString(key), WorldText(group[key]));
                EXPECT_FALSE(values.contains(u"goals"_s));
                if (sport == 2) {
                    EXPECT_TRUE(values.contains(u"points"_s));
                    continue;
                }
                int runs = 0;
                int wickets = 0;
                for (const auto& rating : GetJson(base + seasonPath + u"/last-ratings"_s)) {
                    for (const auto& inning : GetJson(u"/event/"_s + QString::number(rating["eventId"].get<int>()) + u"/innings"_s)) {
                        for (const auto& batter : inning["battingLine"])
                            runs += batter.value("id", 0) == player.Id ? batter.value("score", 0) : 0;
                        for (const auto& bowler : inning["bowlingLine"])
                            wickets += bowler.value("id", 0) == player.Id ? bowler.value("wicket", 0) : 0;
                    }
                }
                EXPECT_EQ(values.value(u"runs"_s), QString::number(runs));
                EXPECT_EQ(values.value(u"wickets"_s), QString::number(wickets));
            }
        }
    }
}

// Standings count exactly the finished matches of the competition's events list, goals for equal goals
// against over a table, a team's form and last matches are its matches in the table; each sport has its
// own columns, and the last places of a first division go down in the colour of relegation.
TEST_F(SampleWorldTest, StandingsCountTheFinishedMatchesOfTheEventsList)
{
    for (const qint64 moment : WorldMoments) {
        SetNow(moment);
        for (const int sport : {0, 2, 3, 4, 7, 8, 10}) {
            for (const int tournament : Leagues(sport, 1)) {
                const auto& info = World().Tournaments()[size_t(tournament)];
                SCOPED_TRACE("tournament " + std::to_string(info.Id));
                const Json seasons = GetJson(u"/unique-tournament/"_s + QString::number(info.UniqueId) + u"/seasons"_s);
                const QString seasonPath = u"/unique-tournament/"_s + QString::number(info.UniqueId) + u"/season/"_s
                    + QString::number(seasons[0]["id"].get<int>());
                QHash<int, int> finished;
                int total = 0;
                const Json events = GetJson(seasonPath + u"/events"_s);
                for (const auto& group : events["tournaments"]) {
                    for (const auto& e : group["events"]) {
                        if (e["status"]["type"] != "finished")
                            continue;
                        finished[e["homeTeam"]["id"].get<int>()]++;
                        finished[e["awayTeam"]["id"].get<int>()]++;
                        ++total;
                    }
                }
                const Json table = GetJson(seasonPath + u"/standings"_s)[0];
                const Json& keys = table["totalTableKeys"];
                EXPECT_EQ(keys.contains("goalsTotal"), sport == 0 || sport == 3);
                EXPECT_EQ(keys.contains("netRunRate"), sport == 7);
                EXPECT_EQ(keys.contains("drawTotal"), sport == 0 || sport == 3 || sport == 8);
                int played = 0;
                int scored = 0;
                int conceded = 0;
                for (const auto& row : table["tableRows"]) {
                    const int teamId = row["team"]["id"].get<int>();
                    const int matches = QString::fromStdString(row["totalFields"]["matchesTotal"].get<std::string>()).toInt();
                    EXPECT_EQ(matches, finished.value(teamId)) << "team " << teamId;
                    played += matches;
                    if (row["totalFields"].contains("goalsTotal")) {
                        const auto score = WorldText(row["totalFields"]["goalsTotal"]).split(u':');
                        scored += score.value(0).toInt();
                        conceded += score.value(1).toInt();
                    }
                    const QString team = QString::number(teamId);
                    if (WorldText(row["position"]) != u"1" && WorldText(row["position"]) != QString::number(table["tableRows"].size()))
                        continue; // the form of the first and the last are enough
                    EXPECT_EQ(int(GetJson(u"/team/"_s + team + u"/performance"_s).size()), std::min(10, matches));
                    int last = 0;
                    const Json lastNext = GetJson(u"/team/"_s + team + u"/lastnext"_s);
                    for (const auto& group : lastNext["last"]["tournaments"])
                        last += int(group["events"].size());
                    EXPECT_EQ(last, std::min(10, matches));
                }
                EXPECT_EQ(played, 2 * total);
                EXPECT_EQ(scored, conceded);
                // Promotion and relegation places are told apart.
                const Json& rows = table["tableRows"];
                if (info.Tier == 1 && rows.size() > 4) {
                    EXPECT_EQ(rows[0]["promotion"]["name"], "Champions Cup");
                    EXPECT_EQ(rows[rows.size() - 1]["promotion"]["name"], "Relegation");
                    EXPECT_NE(rows[0]["promotion"]["id"], rows[rows.size() - 1]["promotion"]["id"]);
                    EXPECT_EQ(rows[rows.size() - 1]["promotion"]["id"], 8); // the relegation colour
                }
            }
        }
    }
}

// A league's seasons run for a year, one after another, and are named by the years they span.
TEST_F(SampleWorldTest, LeagueSeasonsRunForAYearOneAfterAnother)
{
    for (const qint64 moment : WorldMoments) {
        SetNow(moment);
        for (const int sport : {0, 2, 7, 10}) {
            for (const int tournament : Leagues(sport, 2)) {
                const auto& info = World().Tournaments()[size_t(tournament)];
                SCOPED_TRACE("tournament " + std::to_string(info.Id));
                const Json seasons = GetJson(u"/tournament/"_s + QString::number(info.Id) + u"/seasons"_s);
                ASSERT_EQ(seasons.size(), 3u);
                int previousFirst = 0;
                QSet<QString> names;
                for (const auto& season : seasons) {
                    const int number = SampleService::World::SeasonNumberOf(season["id"].get<int>());
                    const auto [first, last] = Schedule().SeasonDays(tournament, number);
                    EXPECT_GE(last - first + 1, 365);
                    if (previousFirst)
                        EXPECT_EQ(last + 1, previousFirst); // the next season starts the day after
                    previousFirst = first;
                    const int from = QDateTime::fromSecsSinceEpoch(SampleService::Schedule::DayStart(first), Qt::UTC).date().year();
                    const int to = QDateTime::fromSecsSinceEpoch(SampleService::Schedule::DayStart(last), Qt::UTC).date().year();
                    const QString years = from == to ? QString::number(from) : QString::number(from) + u'/' + QString::number(to);
                    EXPECT_EQ(WorldText(season["name"]), info.Name + u' ' + years);
                    EXPECT_EQ(WorldText(season["year"]), years);
                    names.insert(WorldText(season["name"]));
                }
                EXPECT_EQ(names.size(), 3);
                // The current season holds the moment.
                const int current = SampleService::World::SeasonNumberOf(seasons[0]["id"].get<int>());
                const auto [first, last] = Schedule().SeasonDays(tournament, current);
                EXPECT_LE(first, SampleService::Schedule::DayNumber(moment));
                EXPECT_GE(last, SampleService::Schedule::DayNumber(moment));
            }
        }
    }
}

// The fixed competition whose name carries a year, "Euro 2016", was played in that year: one season
// of that name, its groups of four in June 2016, each side meeting the others of its group once.
TEST_F(SampleWorldTest, TheEuro2016WasPlayedIn2016)
{
    SetNow(WorldMoments[2]);
    const QString base = u"/unique-tournament/"_s + QString::number(SampleService::World::FixedUniqueTournamentId);
    const Json seasons = GetJson(base + u"/seasons"_s);
    ASSERT_EQ(seasons.size(), 1u);
    EXPECT_EQ(seasons[0]["name"], "Euro 2016");
    EXPECT_EQ(seasons[0]["year"], "2016");
    const QString season = base + u"/season/"_s + QString::number(seasons[0]["id"].get<int>());
    const Json events = GetJson(season + u"/events"_s);
    int matches = 0;
    for (const auto& group : events["tournaments"]) {
        for (const auto& e : group["events"]) {
            const QDate day = QDateTime::fromSecsSinceEpoch(e["startTimestamp"].get<qint64>(), Qt::UTC).date();
            EXPECT_EQ(day.year(), 2016);
            EXPECT_EQ(day.month(), 6);
            EXPECT_EQ(e["status"]["type"], "finished");
            ++matches;
        }
    }
    const Json tables = GetJson(season + u"/standings"_s);
    ASSERT_EQ(tables.size(), 4u);
    for (const auto& table : tables) {
        ASSERT_EQ(table["tableRows"].size(), 4u);
        for (const auto& row : table["tableRows"])
            EXPECT_EQ(row["totalFields"]["matchesTotal"], "3");
    }
    EXPECT_EQ(matches, 4 * 6);
}

// A side plays about once a week, never on two days running more than now and then.
TEST_F(SampleWorldTest, ASidePlaysAtABelievableRate)
{
    for (const int sport : {0, 2, 3, 7}) {
        const int tournament = Leagues(sport, 1).front();
        const int team = World().Tournaments()[size_t(tournament)].Teams.front();
        const int first = SampleService::Schedule::DayNumber(WorldMoments[0]);
        const auto matches = Schedule().TeamMatches(team, first, first + 27);
        SCOPED_TRACE("sport " + std::to_string(sport));
        EXPECT_GE(matches.size(), 2);
        EXPECT_LE(matches.size(), 12);
    }
}

// The club-competition ranking names every row's country and its league.
TEST_F(SampleWorldTest, UefaRankingRowsNameTheirCountryAndLeague)
{
    const Json rows = GetJson(u"/list/uefa-ranking"_s);
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        const QString country = WorldText(row["country"]);
        EXPECT_FALSE(country.isEmpty());
        ASSERT_TRUE(row.contains("uniqueTournament"));
        EXPECT_EQ(WorldText(row["uniqueTournament"]["category"]["name"]), country);
    }
}

} // namespace Qorvalynx::Tests
