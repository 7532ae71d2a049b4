// Motor racing (seasons, races with their sessions, standings) and the FIFA, UEFA and rugby ranking lists.
#include "Endpoints.h"

#include "Names.h"
#include "Random.h"

#include "api/model/FifaRankingItem.h"
#include "api/model/FormulaDriver.h"
#include "api/model/FormulaRace.h"
#include "api/model/FormulaRanking.h"
#include "api/model/FormulaSeasonRankings.h"
#include "api/model/FormulaSession.h"
#include "api/model/FormulaSessionDriver.h"
#include "api/model/FormulaTeam.h"
#include "api/model/FormulaWeather.h"
#include "api/model/RugbyRankingItem.h"
#include "api/model/Status.h"
#include "api/model/Team.h"
#include "api/model/UefaRankingItem.h"
#include "api/model/UniqueTournament.h"

#include <QDate>
#include <QMap>

using namespace Qt::StringLiterals;

namespace Qorvalynx::SampleService {

using namespace Endpoints;
using namespace API::Model;

namespace {

// Race k starts 14 * k days after the first Sunday of March, so with 20 races the last one falls
// between 22 and 28 November and a season stays inside its year. Race ids keep two decimal digits
// for the race, which sets a ceiling of 99.
constexpr int RacesPerSeason = 20;
constexpr int FormulaSport = 6;

// Race k of a year: every second Sunday from the first Sunday of March, 14:00 UTC.
qint64 RaceStart(int year, int k)
{
    // The search starts on 1 March itself, so a year in which that day is a Sunday opens on it. In
    // 2026 race 0 is on 1 March, race 1 on 15 March and race 19 on 22 November.
    QDate day(year, 3, 1);
    while (day.dayOfWeek() != Qt::Sunday)
        day = day.addDays(1);
    return QDateTime(day.addDays(14 * k), QTime(14, 0), Qt::UTC).toSecsSinceEpoch();
}

// Race 0 of 2026 gets 2601 and race 19 gets 2620. RaceArg undoes this sum, and the hashes of
// sessions and standings take the id in, so changing the formula changes the results as well.
int RaceId(int year, int k) { return (year - 2000) * 100 + k + 1; }

// The order of the indexes matters, because Session works out the car numbers from a team's
// position in this list.
struct Grid
{
    std::vector<int> Teams; // team indexes of the formula tournament
};

Grid FormulaGrid(const World& world)
{
    Grid grid;
    // The first tournament of the first category is taken as the championship. Both front() calls
    // need a list with something in it, so the world must hold a formula category that has a
    // tournament.
    const int category = world.CategoriesOf(FormulaSport).front();
    const auto& tournament = world.Tournaments()[size_t(world.Categories()[size_t(category)].Tournaments.front())];
    grid.Teams = tournament.Teams;
    return grid;
}

// The seat is the player's number within his team; Order hands out seats 0 and 1, so a team races
// with its first two players.
std::shared_ptr<FormulaDriver> Driver(const World& world, int team, int seat)
{
    const auto p = world.Player(team, seat);
    auto d = std::make_shared<FormulaDriver>();
    d->Id = p.Id;
    d->Name = p.Name;
    d->ShortName = p.ShortName;
    d->Country = p.Nationality;
    d->Flag = p.Flag;
    return d;
}

std::shared_ptr<FormulaTeam> Constructor(const World& world, int team)
{
    auto t = std::make_shared<FormulaTeam>();
    t->Id = world.Teams()[size_t(team)].Id;
    // The name comes from the team's town and not from its own Name, so a team placed in Abc is
    // listed as "Abc Racing".
    t->Name = world.Teams()[size_t(team)].Place + u" Racing"_s;
    return t;
}

// The finishing order of a session: (team, seat) pairs, fastest first.
std::vector<std::pair<int, int>> Order(const World& world, const Grid& grid, uint64_t seed)
{
    // A car scores ten times its team's strength plus a draw from 0 to 399, so luck can overturn a
    // strength gap of less than 40. A team of strength 80 scores 800 to 1199 and one of strength
    // 60 scores 600 to 999. The same seed gives the same draws, which lets the standings repeat a
    // race's result without storing it.
    std::vector<std::tuple<int, int, int>> cars;
    for (int team : grid.Teams) {
        for (int seat = 0; seat < 2; ++seat)
            cars.emplace_back(world.Teams()[size_t(team)].Strength * 10 + int(Hash({seed, uint64_t(team), uint64_t(seat)}) % 400),
                              team, seat);
    }
    std::sort(cars.begin(), cars.end(), [](const auto& a, const auto& b) { return std::get<0>(a) > std::get<0>(b); });
    std::vector<std::pair<int, int>> order;
    for (const auto& [score, team, seat] : cars)
        order.emplace_back(team, seat);
    return order;
}

std::shared_ptr<Status> SessionStatus(qint64 start, qint64 length, qint64 now)
{
    // The start belongs to the session and the end does not: at start + length the status is
    // already finished. Race and the standings use the same boundary for the winner and the
    // points.
    auto status = std::make_shared<Status>();
    if (now < start) {
        status->Type = u"notstarted"_s;
        status->Description = u"Not started"_s;
    } else if (now < start + length) {
        status->Type = u"inprogress"_s;
        status->Code = 20;
        status->Description = u"Started"_s;
    } else {
        status->Type = u"finished"_s;
        status->Code = 100;
        status->Description = u"Ended"_s;
    }
    return status;
}

std::shared_ptr<FormulaSession> Session(const World& world, const Grid& grid, int raceId, int kind, qint64 start,
                                        qint64 length, int laps, qint64 now)
{
    auto session = std::make_shared<FormulaSession>();
    // The kind runs from 1 to 7 and takes the last digit, so the race (kind 7) of race id 2601 has
    // session id 26017.
    session->Id = raceId * 10 + kind;
    session->DateTimestamp = start;
    session->Status = SessionStatus(start, length, now);
    session->Weather = std::make_shared<FormulaWeather>();
    // The text and the icon draw the same hash, so they agree; changing the inputs of one means
    // changing the other too. About one session in four gets rain.
    session->Weather->Description = Hash({uint64_t(raceId), uint64_t(kind)}) % 4 ? u"Sunny"_s : u"Light rain"_s;
    session->Weather->Icon = Hash({uint64_t(raceId), uint64_t(kind)}) % 4 ? u"sunny"_s : u"rain"_s;
    // Before the start the session has no Drivers at all, and a caller has to check for that
    // before reading the first of them.
    if (now < start)
        return session;
    // The share of the session that has been run, held at 1 once it is over. A race of 50 laps
    // that is 1800 of its 7200 seconds old is at 0.25, and int(50 * 0.25) shows 12 laps.
    const double done = std::min(1.0, double(now - start) / length);
    // The standings build this same seed for kind 7. If the two differed, the points would no
    // longer follow the finishing order shown for the race.
    const auto order = Order(world, grid, Hash({world.Seed(), uint64_t(raceId), uint64_t(kind)}));
    QList<std::shared_ptr<FormulaSessionDriver>> drivers;
    for (size_t i = 0; i < order.size(); ++i) {
        auto d = std::make_shared<FormulaSessionDriver>();
        d->Driver = Driver(world, order[i].first, order[i].second);
        d->Team = Constructor(world, order[i].first);
        // The team's position in the grid gives it a pair of numbers: the first team drives 1 and
        // 2, and the second seat of the third team has 1 + 1 + 2 * 2 = 6.
        d->Number = order[i].second + 1 + 2 * int(std::find(grid.Teams.begin(), grid.Teams.end(), order[i].first) - grid.Teams.begin());
        d->Rank = int(i) + 1;
        // Starting places are spread by steps of 7: with 20 cars the first four finishers started
        // 1st, 8th, 15th and 2nd. The places are all different as long as the number of cars is
        // not a multiple of 7.
        d->Grid = int((i * 7) % order.size()) + 1;
        d->Laps = int(laps * done);
        d->Pits = kind == 7 ? 1 + int(i % 2) : 0;
        // The leader alone has a time, the others a gap to him. The thousandths run from 100 to
        // 899, so they need no padding.
        d->Duration = i == 0 ? u"1:32.%1"_s.arg(100 + int(Hash({uint64_t(raceId), uint64_t(kind)}) % 800)) : QString();
        // The whole seconds grow by two per place, so the random thousandths cannot put the gaps
        // out of order. They are padded to three digits: 42 at index 3 reads "+6.042".
        d->Gap = i == 0 ? QString() : u"+%1.%2"_s.arg(i * 2).arg(int(Hash({uint64_t(raceId), i}) % 1000), 3, 10, QChar(u'0'));
        drivers.append(d);
    }
    session->Drivers = drivers;
    return session;
}

std::shared_ptr<FormulaRace> Race(const World& world, int year, int k, qint64 now)
{
    const Grid grid = FormulaGrid(world);
    const int id = RaceId(year, k);
    const qint64 start = RaceStart(year, k);
    // The hash leaves the year out, so the k-th race is held in the same town every season. The
    // country depends on k alone in the same way, wrapping round when the list of countries is
    // shorter than the calendar.
    const QString place = Names::Place(Hash({world.Seed(), uint64_t(k), 0xF1}));
    const auto& countries = Names::Countries();
    const auto& country = countries[k % countries.size()];
    auto race = std::make_shared<FormulaRace>();
    race->Id = id;
    race->Name = place + u" Grand Prix"_s;
    race->Season = year;
    race->City = place;
    race->Country = country.Name;
    race->Flag = country.Flag;
    race->Laps = 50 + k % 20;
    race->CircuitName = place + u" Circuit"_s;
    race->CircuitLength = QString::number(4.2 + (k % 9) / 10.0, 'f', 3);
    // The length is worked out again as a number because CircuitLength is already text. For k = 5
    // that is 4.7 * 55 laps, giving "258.5".
    race->RaceDistance = QString::number((4.2 + (k % 9) / 10.0) * race->Laps, 'f', 1);
    // The product is taken before the remainder, so k = 19 gives 100 + 703 and the text
    // "1:29.803".
    race->LapRecord = u"1:2%1.%2"_s.arg(k % 10).arg(100 + k * 37 % 900);
    // The race as a whole begins with its first practice. With the race on Sunday at 14:00,
    // practice is on Friday at 11:00 and 15:00 and on Saturday at 11:00, and qualifying starts on
    // Saturday at 14:00.
    race->StartDateTimestamp = start - 2 * 86400 - 3 * 3600;
    // The two hours are the length given to the race session below, and LatestSeason, the
    // next-race reply and the standings count on the same 7200 seconds. They have to change
    // together.
    race->EndDateTimestamp = start + 7200;
    race->Practice1 = Session(world, grid, id, 1, start - 2 * 86400 - 3 * 3600, 3600, 30, now);
    race->Practice2 = Session(world, grid, id, 2, start - 2 * 86400 + 3600, 3600, 30, now);
    race->Practice3 = Session(world, grid, id, 3, start - 86400 - 3 * 3600, 3600, 20, now);
    // The three parts start 0, 25 and 45 minutes into qualifying and last 18, 15 and 12 minutes,
    // so they do not overlap.
    race->Qualifying1 = Session(world, grid, id, 4, start - 86400, 1080, 8, now);
    race->Qualifying2 = Session(world, grid, id, 5, start - 86400 + 1500, 900, 7, now);
    race->Qualifying3 = Session(world, grid, id, 6, start - 86400 + 2700, 720, 6, now);
    race->Race = Session(world, grid, id, 7, start, 7200, race->Laps, now);
    // Status and weather are the race session's own objects, shared and not copied, so a change
    // made through one is seen through the other.
    race->Status = race->Race->Status;
    race->Weather = race->Race->Weather;
    // The first driver is the leader, so his laps are the race's current lap. Before the start
    // there is no driver list to read.
    if (race->Race->Drivers && now >= start)
        race->CurrentLap = race->Race->Drivers->front()->Laps;
    // By now the session is past its start and has its drivers, so the first of them can be read,
    // provided the grid has a team.
    if (now >= start + 7200)
        race->Winner = race->Race->Drivers->front()->Driver->Name;
    return race;
}

// The season of the next race (or of the race under way): the year's, or once its races are run the
// next year's. The seasons listed run from it back over the two years before the current one.
int LatestSeason(qint64 now)
{
    // In 2026 the last race starts on 22 November at 14:00 UTC, so from 16:00 that day the answer
    // is 2027.
    const int year = Records::CurrentYear(now);
    return RaceStart(year, RacesPerSeason - 1) + 7200 > now ? year : year + 1;
}

// During the 2026 races this lists 2024 to 2026, and 2024 to 2027 once they are run.
bool SeasonListed(int year, qint64 now) { return year >= Records::CurrentYear(now) - 2 && year <= LatestSeason(now); }

// Decodes a race id into (year, index), when the race exists: the seasons listed and the next one,
// whose first race the next-race reply names once this year's races are run.
std::optional<std::pair<int, int>> RaceArg(const QString& text, qint64 now)
{
    const auto id = ParseId(text);
    if (!id)
        return std::nullopt;
    // Id 2605 gives year 2026 and index 4. Ids 2600 and 2621 give indexes -1 and 20, which the
    // range check below turns away.
    const int year = 2000 + *id / 100;
    const int k = *id % 100 - 1;
    const int current = Records::CurrentYear(now);
    if (k < 0 || k >= RacesPerSeason || year < current - 2 || year > current + 1)
        return std::nullopt;
    return std::make_pair(year, k);
}

// The national side of a country in football or rugby, as the rankings name it (its page opens from
// the ranking's row).
std::shared_ptr<Team> NationalTeam(const SampleServer& s, int sport, int index)
{
    const auto& country = Names::Countries()[index];
    // A negative side means the country has no team in this sport: the row then gets a bare team
    // without an id. Otherwise Records builds a new object for the call, so overwriting its names
    // below does not touch other replies.
    const int side = s.GetWorld().NationalSide(sport, index);
    auto team = side >= 0 ? s.GetRecords().Team(side) : std::make_shared<Team>();
    team->Name = country.Name;
    team->ShortName = country.Name.left(3).toUpper();
    team->Slug = Names::Slugify(country.Name);
    team->Country = country.Name;
    team->Flag = country.Flag;
    return team;
}

} // namespace

void AddRacingRankingEndpoints(SampleServer& server)
{
    // The handlers keep this pointer and use it when a request comes in, so the server has to
    // outlive its routes.
    const SampleServer* s = &server;

    server.AddRoute("GET", u"/formula/race/next"_s, [s](const SampleRequest& r) {
        const int year = Records::CurrentYear(r.Now);
        // Next year's first race always lies ahead of now, so two years are enough to find one.
        for (int y = year; y <= year + 1; ++y) {
            for (int k = 0; k < RacesPerSeason; ++k) {
                // A race counts as the next one until its two hours are over, so a race under way
                // is still returned.
                if (RaceStart(y, k) + 7200 > r.Now)
                    return SampleReply::Json(Write(Race(s->GetWorld(), y, k, r.Now)));
            }
        }
        return SampleReply::NotFound();
    });
    server.AddRoute("GET", u"/formula/race/{id}"_s, [s](const SampleRequest& r) {
        const auto race = RaceArg(r.Args[0], r.Now);
        return !race ? SampleReply::NotFound() : SampleReply::Json(Write(Race(s->GetWorld(), race->first, race->second, r.Now)));
    });
    server.AddRoute("GET", u"/formula/season/{year}/races"_s, [s](const SampleRequest& r) {
        const auto year = ParseId(r.Args[0]);
        if (!year || !SeasonListed(*year, r.Now))
            return SampleReply::NotFound();
        QList<std::shared_ptr<FormulaRace>> races;
        for (int k = 0; k < RacesPerSeason; ++k)
            races.append(Race(s->GetWorld(), *year, k, r.Now));
        return SampleReply::Json(WriteList(races));
    });
    server.AddRoute("GET", u"/formula/seasons"_s, [](const SampleRequest& r) {
        auto years = nlohmann::ordered_json::array();
        // Counts down from the latest season; SeasonListed turns false two years before the
        // current one and ends the loop.
        for (int y = LatestSeason(r.Now); SeasonListed(y, r.Now); --y)
            years.push_back(y);
        return SampleReply::Json(years);
    });
    server.AddRoute("GET", u"/formula/ranking/{year}"_s, [s](const SampleRequest& r) {
        // Points of the finished races of the season.
        const auto year = ParseId(r.Args[0]);
        if (!year || !SeasonListed(*year, r.Now))
            return SampleReply::NotFound();
        const auto& world = s->GetWorld();
        const Grid grid = FormulaGrid(world);
        // One entry for each of the first ten places; the loop below stops at the same ten.
        static const int points[] = {25, 18, 15, 12, 10, 8, 6, 4, 2, 1};
        QMap<qint64, std::pair<int, int>> drivers; // team * 10 + seat -> points, wins
        QMap<int, std::pair<int, int>> teams;
        for (int team : grid.Teams) {
            // Entries start at zero so that teams and drivers without a point still appear in the
            // tables.
            teams[team] = {0, 0};
            drivers[qint64(team) * 10] = {0, 0};
            drivers[qint64(team) * 10 + 1] = {0, 0};
        }
        for (int k = 0; k < RacesPerSeason; ++k) {
            // Races are walked in date order, so the first one not yet over ends the count.
            if (RaceStart(*year, k) + 7200 > r.Now)
                break;
            const auto order = Order(world, grid, Hash({world.Seed(), uint64_t(RaceId(*year, k)), 7}));
            for (size_t i = 0; i < order.size() && i < 10; ++i) {
                auto& d = drivers[qint64(order[i].first) * 10 + order[i].second];
                d.first += points[i];
                d.second += i == 0 ? 1 : 0;
                // Both cars score for their team: a first and a second place in one race bring it
                // 25 + 18 = 43 points and one win.
                teams[order[i].first].first += points[i];
                teams[order[i].first].second += i == 0 ? 1 : 0;
            }
        }
        auto rankings = std::make_shared<FormulaSeasonRankings>();
        const QString updated = QDateTime::fromSecsSinceEpoch(r.Now, Qt::UTC).toString(Qt::ISODate);
        std::vector<std::pair<qint64, std::pair<int, int>>> driverList;
        for (auto it = drivers.cbegin(); it != drivers.cend(); ++it)
            driverList.emplace_back(it.key(), it.value());
        // The map hands its entries over in key order and the sort is stable, so drivers level on
        // points stay in order of team and then seat. Wins do not break a tie.
        std::stable_sort(driverList.begin(), driverList.end(), [](const auto& a, const auto& b) { return a.second.first > b.second.first; });
        QList<std::shared_ptr<FormulaRanking>> driverRanking;
        for (size_t i = 0; i < driverList.size(); ++i) {
            auto item = std::make_shared<FormulaRanking>();
            item->Ranking = int(i) + 1;
            // Takes the key apart again: 31 is seat 1 of team 3.
            item->Driver = Driver(world, int(driverList[i].first / 10), int(driverList[i].first % 10));
            item->Team = Constructor(world, int(driverList[i].first / 10));
            item->Points = driverList[i].second.first;
            item->Wins = driverList[i].second.second;
            item->LastUpdate = updated;
            driverRanking.append(item);
        }
        std::vector<std::pair<int, std::pair<int, int>>> teamList;
        for (auto it = teams.cbegin(); it != teams.cend(); ++it)
            teamList.emplace_back(it.key(), it.value());
        std::stable_sort(teamList.begin(), teamList.end(), [](const auto& a, const auto& b) { return a.second.first > b.second.first; });
        QList<std::shared_ptr<FormulaRanking>> teamRanking;
        for (size_t i = 0; i < teamList.size(); ++i) {
            auto item = std::make_shared<FormulaRanking>();
            item->Ranking = int(i) + 1;
            item->Team = Constructor(world, teamList[i].first);
            item->Points = teamList[i].second.first;
            item->Wins = teamList[i].second.second;
            item->LastUpdate = updated;
            teamRanking.append(item);
        }
        rankings->Drivers = driverRanking;
        rankings->Teams = teamRanking;
        return SampleReply::Json(Write(rankings));
    });

    // Ranking lists of national sides, refreshed weekly.
    auto order = [s](uint64_t salt, qint64 now) {
        // A country's score is a fixed part of 0 to 999, different per list through the salt, plus
        // a weekly part of 0 to 59. The weekly part leaves the salt out, so a country moves by the
        // same amount in the lists of one week. Weeks are counted from the epoch and so turn on
        // Thursday at 00:00 UTC.
        std::vector<std::pair<int, int>> ranked; // score, country
        const auto& countries = Names::Countries();
        for (int i = 0; i < int(countries.size()); ++i)
            ranked.emplace_back(int(Hash({s->GetWorld().Seed(), salt, uint64_t(i)}) % 1000) + int(Hash({uint64_t(now / 604800), uint64_t(i)}) % 60), i);
        // Compares the score first and then the country index, so equal scores still have one
        // fixed order.
        std::sort(ranked.begin(), ranked.end(), std::greater<>());
        return ranked;
    };
    server.AddRoute("GET", u"/list/fifa-ranking"_s, [s, order](const SampleRequest& r) {
        QList<std::shared_ptr<FifaRankingItem>> list;
        const auto ranked = order(0xF1FA, r.Now);
        for (size_t i = 0; i < ranked.size(); ++i) {
            auto item = std::make_shared<FifaRankingItem>();
            item->Ranking = int(i) + 1;
            item->Team = NationalTeam(*s, 0, ranked[i].second);
            item->Country = item->Team->Name;
            item->Points = 1000 + ranked[i].first;
            item->PreviousPoints = item->Points - double(int(Hash({uint64_t(i)}) % 20) - 10);
            item->PositionsChanged = int(Hash({uint64_t(i), 1}) % 5) - 2;
            // The division drops the rest of the week, leaving its first second: 1000000 becomes
            // 604800.
            item->UpdatedAtTimestamp = r.Now / 604800 * 604800;
            list.append(item);
        }
        return SampleReply::Json(WriteList(list));
    });
    server.AddRoute("GET", u"/list/uefa-ranking"_s, [s, order](const SampleRequest& r) {
        // The coefficient ranks the countries' leagues: a country without a football league has no
        // place in it. Each row names its country and its first division.
        QList<std::shared_ptr<UefaRankingItem>> list;
        const auto ranked = order(0x0EFA, r.Now);
        const auto& world = s->GetWorld();
        for (const auto& [score, country] : ranked) {
            const QString name = Names::Countries()[country].Name;
            // The league is found by comparing category names with the country's name. It stays at
            // -1 when no football category with a tournament matches, and the country is then left
            // out.
            int league = -1;
            for (int c : world.CategoriesOf(0)) {
                const auto& category = world.Categories()[size_t(c)];
                if (category.Name == name && category.Id != World::FixedCategoryId && !category.Tournaments.empty())
                    league = category.Tournaments.front();
            }
            if (league < 0)
                continue;
            auto item = std::make_shared<UefaRankingItem>();
            // Counted from the rows already in the list, so countries left out do not leave holes
            // in the ranking.
            item->Ranking = int(list.size()) + 1;
            item->Country = name;
            item->Points = score / 10.0;
            item->UniqueTournament = s->GetRecords().UniqueTournament(league);
            // Its clubs in the continental cups: the league's first places (see its standings).
            item->TotalTeams = 2;
            // Draws 0 to 2 afresh each week, so it never exceeds TotalTeams.
            item->PlayingTeams = int(Hash({uint64_t(country), uint64_t(r.Now / 604800), 2}) % 3);
            item->UpdatedAtTimestamp = r.Now / 604800 * 604800;
            list.append(item);
        }
        return SampleReply::Json(WriteList(list));
    });
    for (const auto& [path, salt] : {std::pair{u"/list/rugby-league-ranking"_s, uint64_t(0x4B1)},
                                     std::pair{u"/list/rugby-union-ranking"_s, uint64_t(0x4B2)}}) {
        // The handler runs long after this loop has ended, so it takes copies of the salt and of
        // the ranking function.
        server.AddRoute("GET", path, [s, order, salt](const SampleRequest& r) {
            QList<std::shared_ptr<RugbyRankingItem>> list;
            const auto ranked = order(salt, r.Now);
            for (size_t i = 0; i < ranked.size(); ++i) {
                auto item = std::make_shared<RugbyRankingItem>();
                item->Ranking = int(i) + 1;
                // The earlier place is at most one away from the present one; the lower limit
                // keeps the first row from showing place 0.
                item->RankingPrevious = std::max(1, int(i) + 1 + int(Hash({salt, uint64_t(i)}) % 3) - 1);
                item->Team = NationalTeam(*s, World::RugbySport, ranked[i].second);
                item->Country = item->Team->Name;
                item->Flag = item->Team->Flag;
                item->Points = 60 + ranked[i].first / 40.0;
                item->UpdatedAtTimestamp = r.Now / 604800 * 604800;
                list.append(item);
            }
            return SampleReply::Json(WriteList(list));
        });
    }
}

} // namespace Qorvalynx::SampleService
