// One match: its details, incidents and the further sections of the match page.
#include "Endpoints.h"

#include "MatchState.h"
#include "Random.h"

#include "api/model/BasketballPlayerStatistics.h"
#include "api/model/CricketBatsman.h"
#include "api/model/CricketBowler.h"
#include "api/model/CricketInning.h"
#include "api/model/CricketPartnership.h"
#include "api/model/CricketPlayer.h"
#include "api/model/EventDetails.h"
#include "api/model/EventHighlight.h"
#include "api/model/EventHighlightList.h"
#include "api/model/EventLineups.h"
#include "api/model/EventList.h"
#include "api/model/EventOddsCategory.h"
#include "api/model/EventOddsItem.h"
#include "api/model/EventOddsList.h"
#include "api/model/EventOddsUnit.h"
#include "api/model/EventPlayerStatistics.h"
#include "api/model/EventStatistics.h"
#include "api/model/EventStatisticsGroup.h"
#include "api/model/EventStatisticsItem.h"
#include "api/model/EventStatisticsPeriod.h"
#include "api/model/HeatmapLocation.h"
#include "api/model/HeatmapLocationList.h"
#include "api/model/Incident.h"
#include "api/model/LineupsColor.h"
#include "api/model/LineupsPlayer.h"
#include "api/model/LineupsPlayerColor.h"
#include "api/model/LiveFormItem.h"
#include "api/model/LiveFormItemList.h"
#include "api/model/Manager.h"
#include "api/model/Player.h"
#include "api/model/PointByPointGame.h"
#include "api/model/PointByPointGameScore.h"
#include "api/model/PointByPointPoint.h"
#include "api/model/PointByPointSet.h"
#include "api/model/PointByPointSetScore.h"
#include "api/model/ScoreGraph.h"
#include "api/model/ScoreGraphPoint.h"
#include "api/model/Substitute.h"
#include "api/model/Team.h"
#include "api/model/TeamAverageRatings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

using namespace Qt::StringLiterals;

namespace Qorvalynx::SampleService {

using namespace Endpoints;

namespace {
std::optional<MatchInfo> FindMatch(const SampleServer& server, const QString& id)
{
    const auto parsed = ParseId(id);
    return parsed ? server.GetSchedule().Find(*parsed) : std::nullopt;
}
using namespace API::Model;
using Json = nlohmann::ordered_json;

// How far into the match a moment is, in clock minutes (0 before the start, the whole match after it).
double ElapsedMinutes(const MatchState& state, qint64 now)
{
    const auto& p = state.Profile();
    const qint64 elapsed = std::clamp<qint64>(now, state.Match().Start, state.End()) - state.Match().Start;
    const int cycle = p.PeriodSeconds + p.BreakSeconds;
    const int period = int(elapsed / cycle);
    return (period * p.PeriodSeconds + std::min<qint64>(elapsed % cycle, p.PeriodSeconds)) / 60.0;
}

// The line-ups: every player of both squads in squad order (the starters first), each with his
// rating once he has played; the substitutions and each player's goals and cards as the incidents
// give them; a basketball box score counts the points of the scoring plays.
std::shared_ptr<EventLineups> Lineups(const SampleServer& s, const MatchInfo& match, qint64 now)
{
    const auto& world = s.GetWorld();
    const auto& records = s.GetRecords();
    const MatchState state(world, match);
    const int starters = state.Starters();
    auto lineups = std::make_shared<EventLineups>();
    // The incidents of the match so far, by the player they name.
    QHash<int, QList<std::shared_ptr<Incident>>> incidentsOf;
    for (const auto& inc : records.Incidents(match, now)) {
        const bool kept = inc->IncidentType() == u"goal" || inc->IncidentType() == u"card";
        if (kept && inc->Player)
            incidentsOf[inc->Player->Id].prepend(inc);
    }
    auto side = [&](int team, int sideCode) {
        EventLineups::PlayerList list;
        EventLineups::IncidentMap incidents;
        for (const auto& p : world.Squad(team)) {
            auto lp = std::make_shared<LineupsPlayer>();
            lp->Id = p.Id;
            lp->Player = records.Player(p, false);
            if (p.ShirtNumber > 0)
                lp->ShirtNumber = p.ShirtNumber;
            lp->Substitute = p.Number >= starters;
            lp->Position = p.Number + 1;
            lp->PositionName = p.Position == u"G" ? u"Goalkeeper"_s : p.Position == u"D" ? u"Defender"_s
                : p.Position == u"M" ? u"Midfielder"_s : p.Position == u"C" ? u"Centre"_s : u"Forward"_s;
            lp->PositionNameShort = p.Position;
            const auto appearance = Records::Appearance(state, p, now);
            if (appearance)
                lp->Rating = appearance->RatingText();
            if (match.Sport == 2 && now >= match.Start && match.Fate == MatchFate::Played) {
                auto st = std::make_shared<BasketballPlayerStatistics>();
                Rng r(Hash({match.Seed, uint64_t(p.Id), 0xBA5}));
                st->Points = appearance ? appearance->Goals : 0;
                st->Assists = appearance ? appearance->Assists : 0;
                const double share = std::min(1.0, ElapsedMinutes(state, now) / 48.0);
                st->Rebounds = appearance ? int(r.Below(10) * share) : 0;
                st->InPlay = !lp->Substitute && now < state.End();
                lp->Statistics = st;
            }
            if (incidentsOf.contains(p.Id))
                incidents.Add(QString::number(p.Id), std::optional(incidentsOf.value(p.Id)));
            list.append(lp);
        }
        API::JsonMap<std::shared_ptr<Substitute>> substitutes;
        for (const auto& sub : state.Substitutions()) {
            if (sub.Side != sideCode || sub.At > now)
                continue;
            auto entry = std::make_shared<Substitute>();
            entry->PlayerOut = records.Player(world.Player(team, sub.PlayerOut), false);
            entry->Time = sub.Minute;
            substitutes.Add(QString::number(world.Player(team, sub.PlayerIn).Id), entry);
        }
        return std::make_tuple(list, incidents, substitutes);
    };
    auto [home, homeIncidents, homeSubstitutes] = side(match.Home, 1);
    auto [away, awayIncidents, awaySubstitutes] = side(match.Away, 2);
    lineups->SetHome(home);
    lineups->SetAway(away);
    if (now >= match.Start && match.Fate == MatchFate::Played) {
        lineups->HomeIncidents = homeIncidents;
        lineups->AwayIncidents = awayIncidents;
        lineups->HomeSubstitutes = homeSubstitutes;
        lineups->AwaySubstitutes = awaySubstitutes;
    }
    // Both squads list a goalkeeper, four defenders, four midfielders and two forwards first.
    lineups->HomeFormation = match.Sport == 0 ? u"4-4-2"_s : QString();
    lineups->AwayFormation = match.Sport == 0 ? u"4-4-2"_s : QString();
    auto colour = [&](int team) {
        const auto& t = world.Teams()[size_t(team)];
        auto c = std::make_shared<LineupsColor>();
        c->Player = std::make_shared<LineupsPlayerColor>();
        c->Player->Number = t.Text;
        c->Player->Outline = t.Primary;
        c->Goalkeeper = std::make_shared<LineupsPlayerColor>();
        c->Goalkeeper->Number = t.Text;
        c->Goalkeeper->Outline = t.Secondary;
        return c;
    };
    lineups->HomeColor = colour(match.Home);
    lineups->AwayColor = colour(match.Away);
    lineups->HomeManager = records.Team(match.Home, true)->Manager;
    lineups->AwayManager = records.Team(match.Away, true)->Manager;
    const auto homeRating = Records::TeamRating(world, state, 1, now);
    const auto awayRating = Records::TeamRating(world, state, 2, now);
    if (homeRating && awayRating) {
        auto ratings = std::make_shared<TeamAverageRatings>();
        ratings->HomeTeam = QString::number(*homeRating, 'f', 2);
        ratings->AwayTeam = QString::number(*awayRating, 'f', 2);
        lineups->TeamAverageRatings = ratings;
    }
    return lineups;
}

// One statistic of a match: counts and, for cricket, overs and rates alike.
struct MatchStatistic
{
    template<typename H, typename A>
    MatchStatistic(const char* key, const char* name, H home, A away) : Key(key), Name(name), Home(double(home)), Away(double(away))
    {
    }
    const char* Key;
    const char* Name;
    double Home;
    double Away;
};

// Match statistics in both forms the client reads from one address: the periods with their groups, and
// the flat form (the list of statistics with one home and one away member each).
Json Statistics(const SampleServer& s, const MatchInfo& match, qint64 now)
{
    const MatchState state(s.GetWorld(), match);
    const MatchMoment m = state.At(now);
    const double progress = ElapsedMinutes(state, now) / std::max(1.0, MatchLengthSeconds(state.Profile()) / 60.0);
    Rng r(match.Seed ^ 0x57A7);
    std::vector<MatchStatistic> stats;
    if (match.Sport == 1 || match.Sport == 11) {
        // Named as the service names them, so that the client finds their translations.
        stats = {{"aces", "Aces", int(r.Between(2, 14) * progress), int(r.Between(2, 14) * progress)},
                 {"doubleFaults", "Double Faults", int(r.Between(0, 6) * progress), int(r.Between(0, 6) * progress)},
                 {"servicePointsWon", "Service Points Won", int(r.Between(30, 60) * progress), int(r.Between(30, 60) * progress)},
                 {"breakPoints", "Break Points", int(r.Between(0, 5) * progress), int(r.Between(0, 5) * progress)}};
    } else if (match.Sport == 7) {
        // Cricket: the sides' innings as the score gives them, not corners and possession.
        const auto rate = [](const SideScore& side) { return side.Overs > 0 ? std::round(side.Current / side.Overs * 100) / 100 : 0.0; };
        stats = {{"runs", "Runs", m.Home.Current, m.Away.Current},
                 {"wickets", "Wickets", m.Home.Wickets, m.Away.Wickets},
                 {"overs", "Overs", m.Home.Overs, m.Away.Overs},
                 {"runRate", "Run rate", rate(m.Home), rate(m.Away)}};
    } else {
        int cards[2] = {0, 0};
        for (const auto& b : state.Bookings()) {
            if (b.At <= now)
                cards[b.Side - 1]++;
        }
        const int possession = 35 + r.Below(31);
        stats = {{"ballPossession", "Ball possession", possession, 100 - possession},
                 {"shotsOnGoal", "Shots on target", m.Home.Current + int(r.Below(6) * progress), m.Away.Current + int(r.Below(6) * progress)},
                 {"cornerKicks", "Corner kicks", int(r.Below(10) * progress), int(r.Below(10) * progress)},
                 {"fouls", "Fouls", int(r.Between(5, 16) * progress), int(r.Between(5, 16) * progress)},
                 {"cards", "Cards", cards[0], cards[1]}};
    }
    auto statistics = std::make_shared<EventStatistics>();
    auto period = std::make_shared<EventStatisticsPeriod>();
    period->Period = u"ALL"_s;
    auto group = std::make_shared<EventStatisticsGroup>();
    group->GroupName = u"Match"_s;
    QList<std::shared_ptr<EventStatisticsItem>> items;
    for (const auto& st : stats) {
        auto item = std::make_shared<EventStatisticsItem>();
        item->Name = QLatin1String(st.Name);
        item->Home = QString::number(st.Home);
        item->Away = QString::number(st.Away);
        item->CompareCode = st.Home > st.Away ? 1 : st.Home < st.Away ? 2 : 3;
        items.append(item);
    }
    group->StatisticsItems = items;
    period->Groups = QList<std::shared_ptr<EventStatisticsGroup>>{group};
    statistics->Periods = QList<std::shared_ptr<EventStatisticsPeriod>>{period};
    Json json = Write(statistics);
    Json names = Json::object();
    for (const auto& st : stats)
        names[st.Key] = st.Name;
    json["statisticsItems"] = names;
    for (const auto& st : stats) {
        json[std::string("home") + st.Key] = QString::number(st.Home).toStdString();
        json[std::string("away") + st.Key] = QString::number(st.Away).toStdString();
    }
    return json;
}

// A price written in the three notations the client offers: decimal, a reduced fraction of the
// winnings, and the American money line.
std::shared_ptr<EventOddsUnit> OddsPrice(double price, const QString& choice, int change, const QString& betSlip)
{
    price = std::max(1.01, price);
    auto unit = std::make_shared<EventOddsUnit>();
    unit->DecimalValue = QString::number(price, 'f', 2);
    int numerator = int(std::lround((price - 1) * 100));
    int denominator = 100;
    const int divisor = std::gcd(numerator, denominator);
    numerator /= divisor;
    denominator /= divisor;
    unit->FractionalValue = QString::number(numerator) + u"/"_s + QString::number(denominator);
    unit->AmericanValue = price >= 2 ? u"+"_s + QString::number(std::lround((price - 1) * 100))
                                     : QString::number(std::lround(-100 / (price - 1)));
    unit->Choice = choice;
    unit->Change = change;
    unit->BetSlipLink = betSlip;
    return unit;
}

// The bookmaker's markets of a match: the result (with an in-play line while it is played), the
// handicap lines and, for sports with draws, the goals and the double chance, plus a correct-score market
// of a kind the client does not show. Prices follow the sides' strengths and move a little every five
// minutes; once the match is over the choices that came in are marked. A match the bookmaker does not
// price has no markets (an empty list).
QList<std::shared_ptr<EventOddsCategory>> Odds(const SampleServer& s, const MatchInfo& match, qint64 now)
{
    QList<std::shared_ptr<EventOddsCategory>> markets;
    if (!Records::OffersOdds(match))
        return markets;
    const auto& world = s.GetWorld();
    const MatchState state(world, match);
    const MatchMoment moment = state.At(now);
    const bool finished = moment.Type == u"finished"_s;
    const bool live = moment.Type == u"inprogress"_s;
    const auto [homeFinal, awayFinal] = state.FinalScore();
    const bool draws = SportProfiles()[size_t(match.Sport)].Kind == ScoringKind::Goals;
    const bool goals = draws;

    const double h = world.Teams()[size_t(match.Home)].Strength + 5;
    const double a = world.Teams()[size_t(match.Away)].Strength;
    const double draw = draws ? 0.26 : 0.0;
    const double pHome = (1 - draw) * h / (h + a);
    const double pAway = (1 - draw) * a / (h + a);
    const int drift = int(Hash({match.Seed, uint64_t(now / 300)}) % 3) - 1;

    const QString slipBase = u"https://www.bookmaker.example/betslip/?selection="_s + QString::number(match.Id);
    int marketIndex = 0;
    auto market = [&](const QString& name, int type) {
        auto category = std::make_shared<EventOddsCategory>();
        category->SourceId = QString::number(qint64(match.Id) * 10 + marketIndex++);
        category->Type = type;
        category->Name = name;
        category->Regular = QList<std::shared_ptr<EventOddsItem>>{};
        markets.append(category);
        return category;
    };
    auto line = [](const QString& handicap, QList<std::shared_ptr<EventOddsUnit>> units) {
        auto item = std::make_shared<EventOddsItem>();
        item->Handicap = handicap;
        item->Odds = std::move(units);
        return item;
    };
    auto slip = [&](int line, int choice) -> QString {
        return slipBase + u"-"_s + QString::number(marketIndex - 1) + u"-"_s + QString::number(line) + u"-"_s
               + QString::number(choice);
    };
    auto mark = [finished](std::shared_ptr<EventOddsUnit> unit, bool won) {
        unit->Winning = finished && won;
        return unit;
    };

    // The result.
    {
        auto category = market(u"Full time"_s, 1);
        auto results = [&](int lineIndex, double shift, int change) {
            QList<std::shared_ptr<EventOddsUnit>> units{
                mark(OddsPrice(0.94 / std::max(0.02, pHome + shift), u"1"_s, change, slip(lineIndex, 0)), homeFinal > awayFinal)};
            if (draws)
                units.append(mark(OddsPrice(0.94 / draw, u"X"_s, 0, slip(lineIndex, 1)), homeFinal == awayFinal));
            units.append(mark(OddsPrice(0.94 / std::max(0.02, pAway - shift), u"2"_s, -change, slip(lineIndex, 2)), awayFinal > homeFinal));
            return units;
        };
        category->Regular->append(line(QString(), results(0, 0, drift)));
        if (live) {
            const double lead = std::clamp(0.08 * (moment.Home.Current - moment.Away.Current), -0.3, 0.3);
            category->Live = QList<std::shared_ptr<EventOddsItem>>{line(QString(), results(1, lead, drift))};
        }
    }

    // Handicap lines: the favourite gives a start to the other side.
    {
        auto category = market(u"Handicap"_s, 2);
        const double step = goals ? 1.0 : 3.0;
        for (int k = 0; k < 2; ++k) {
            const double start = step * (k + 0.5);
            const QString handicap = u"-"_s + QString::number(start) + u" / +"_s + QString::number(start);
            const double shift = 0.12 * (k + 1);
            const bool homeCovers = homeFinal - start > awayFinal;
            category->Regular->append(line(handicap, {mark(OddsPrice(0.94 / std::max(0.05, pHome - shift), u"1"_s, k == 0 ? drift : 0, slip(k, 0)), homeCovers),
                                                      mark(OddsPrice(0.94 / std::min(0.95, pAway + shift + draw), u"2"_s, k == 0 ? -drift : 0, slip(k, 1)), !homeCovers)}));
        }
    }

    // The goals of the match.
    if (goals) {
        auto category = market(u"Match goals"_s, 1);
        const bool over = homeFinal + awayFinal > 2;
        category->Regular->append(line(u"2.5"_s, {mark(OddsPrice(1.9, u"Over"_s, 0, slip(0, 0)), over),
                                                  mark(OddsPrice(1.9, u"Under"_s, 0, slip(0, 1)), !over)}));
    }

    if (draws) {
        auto category = market(u"Double chance"_s, 1);
        category->Regular->append(line(QString(), {mark(OddsPrice(0.94 / (pHome + draw), u"1X"_s, 0, slip(0, 0)), homeFinal >= awayFinal),
                                                   mark(OddsPrice(0.94 / (pHome + pAway), u"12"_s, 0, slip(0, 1)), homeFinal != awayFinal),
                                                   mark(OddsPrice(0.94 / (pAway + draw), u"X2"_s, 0, slip(0, 2)), awayFinal >= homeFinal)}));
    }

    // A kind of market the client leaves out.
    {
        auto category = market(u"Correct score"_s, 3);
        category->Regular->append(line(QString(), {OddsPrice(7.5, u"1-0"_s, 0, slip(0, 0)), OddsPrice(9.0, u"0-1"_s, 0, slip(0, 1))}));
    }
    return markets;
}

QList<std::shared_ptr<CricketInning>> Innings(const SampleServer& s, const MatchInfo& match, qint64 now)
{
    QList<std::shared_ptr<CricketInning>> innings;
    if (match.Sport != 7)
        return innings;
    const auto& world = s.GetWorld();
    const MatchMoment m = MatchState(world, match).At(now);
    const bool homeFirst = (match.Seed & 1) != 0;
    for (int i = 0; i <= m.Period && m.Period >= 0; ++i) {
        const bool homeBats = (i == 0) == homeFirst;
        const SideScore& score = homeBats ? m.Home : m.Away;
        const int batting = homeBats ? match.Home : match.Away;
        const int bowling = homeBats ? match.Away : match.Home;
        auto inning = std::make_shared<CricketInning>();
        inning->Number = i + 1;
        inning->Score = score.Current;
        inning->Wickets = score.Wickets;
        inning->Overs = score.Overs;
        inning->Extra = score.Current / 20;
        inning->Wide = inning->Extra / 2;
        inning->BattingTeam = s.GetRecords().Team(batting);
        inning->BowlingTeam = s.GetRecords().Team(bowling);
        QList<std::shared_ptr<CricketBatsman>> batsmen;
        int left = score.Current - inning->Extra;
        for (int k = 0; k <= std::min(score.Wickets + 1, 10); ++k) {
            const auto p = world.Player(batting, k);
            auto b = std::make_shared<CricketBatsman>();
            b->Id = p.Id;
            b->Name = p.Name;
            b->Score = k == std::min(score.Wickets + 1, 10) ? left : std::min(left, int(Hash({match.Seed, uint64_t(k)}) % 40));
            left -= b->Score;
            b->Balls = b->Score + 3;
            b->S4 = b->Score / 8;
            b->S6 = b->Score / 25;
            if (k < score.Wickets) {
                b->WicketTypeId = 1;
                b->WicketTypeName = u"Bowled"_s;
            }
            batsmen.append(b);
        }
        inning->BattingLine = batsmen;
        QList<std::shared_ptr<CricketBowler>> bowlers;
        for (int k = 6; k < 10; ++k) {
            const auto p = world.Player(bowling, k);
            auto b = std::make_shared<CricketBowler>();
            b->Id = p.Id;
            b->Name = p.Name;
            b->Over = std::floor(score.Overs / 4);
            b->Run = score.Current / 4;
            b->Wicket = score.Wickets / 4 + (k == 6 ? score.Wickets % 4 : 0);
            bowlers.append(b);
        }
        inning->BowlingLine = bowlers;
        innings.append(inning);
    }
    return innings;
}

QList<std::shared_ptr<PointByPointSet>> PointByPoint(const SampleServer& s, const MatchInfo& match, qint64 now)
{
    QList<std::shared_ptr<PointByPointSet>> sets;
    if (match.Sport != 1)
        return sets;
    const MatchMoment m = MatchState(s.GetWorld(), match).At(now);
    static const char* const calls[] = {"0", "15", "30", "40"};
    for (size_t i = 0; i < m.Home.Periods.size(); ++i) {
        auto set = std::make_shared<PointByPointSet>();
        set->Set = int(i) + 1;
        set->Score = std::make_shared<PointByPointSetScore>();
        set->Score->HomeScore = m.Home.Periods[i];
        set->Score->AwayScore = m.Away.Periods[i];
        QList<std::shared_ptr<PointByPointGame>> games;
        int home = 0;
        int away = 0;
        const int total = m.Home.Periods[i] + m.Away.Periods[i];
        for (int g = 0; g < total; ++g) {
            // Deal the games so that the running score ends at the set score.
            const bool homeWins = home < m.Home.Periods[i] && (away >= m.Away.Periods[i] || Hash({match.Seed, i, uint64_t(g)}) % 2);
            (homeWins ? home : away)++;
            auto game = std::make_shared<PointByPointGame>();
            game->Game = g + 1;
            game->Score = std::make_shared<PointByPointGameScore>();
            game->Score->HomeScore = home;
            game->Score->AwayScore = away;
            game->Score->Serving = g % 2 + 1;
            game->Score->Scoring = homeWins ? 1 : 2;
            QList<std::shared_ptr<PointByPointPoint>> points;
            for (int k = 0; k < 4; ++k) {
                auto point = std::make_shared<PointByPointPoint>();
                point->HomePoint = QLatin1String(calls[homeWins ? k : std::min(k, 2)]);
                point->AwayPoint = QLatin1String(calls[homeWins ? std::min(k, 2) : k]);
                points.append(point);
            }
            game->Points = points;
            games.append(game);
        }
        set->Games = games;
        sets.append(set);
    }
    return sets;
}

} // namespace

void AddEventEndpoints(SampleServer& server)
{
    const SampleServer* s = &server;

    server.AddRoute("GET", u"/event/{id}/details"_s, [s](const SampleRequest& r) {
        const auto match = FindMatch(*s, r.Args[0]);
        if (!match)
            return SampleReply::NotFound();
        return SampleReply::Json(Write(s->Details(*match, r.Now)));
    });

    server.AddRoute("GET", u"/event/{id}/incidents"_s, [s](const SampleRequest& r) {
        const auto match = FindMatch(*s, r.Args[0]);
        if (!match)
            return SampleReply::NotFound();
        return SampleReply::Json(WriteList(s->GetRecords().Incidents(*match, r.Now)));
    });

    server.AddRoute("GET", u"/event/{id}/head2head"_s, [s](const SampleRequest& r) {
        // Earlier meetings of the two sides in their competition.
        const auto match = FindMatch(*s, r.Args[0]);
        if (!match)
            return SampleReply::NotFound();
        QList<MatchInfo> meetings;
        for (const auto& m : s->GetSchedule().TournamentMatches(match->Tournament, match->Day - 120, match->Day)) {
            const bool same = (m.Home == match->Home && m.Away == match->Away) || (m.Home == match->Away && m.Away == match->Home);
            if (same && m.Id != match->Id && m.Start < match->Start)
                meetings.append(m);
        }
        return SampleReply::Json(Write(s->GetRecords().EventList(match->Sport, meetings, r.Now)));
    });

    server.AddRoute("GET", u"/event/{id}/highlights"_s, [s](const SampleRequest& r) {
        const auto match = FindMatch(*s, r.Args[0]);
        if (!match)
            return SampleReply::NotFound();
        QList<std::shared_ptr<EventHighlight>> list;
        const QString id = QString::number(match->Id);
        // What there is to watch follows the match: the preview before it, the highlights and the
        // report once it has ended, the live stream only while it can still be watched live.
        const MatchMoment moment = MatchState(s->GetWorld(), *match).At(r.Now);
        const bool ended = moment.Type == u"finished"_s;
        const bool watchable = moment.Type == u"notstarted"_s || moment.Type == u"inprogress"_s;
        const qint64 end = moment.End > 0 ? moment.End : r.Now;
        for (int k = 0; k < (ended ? 2 : 1); ++k) {
            auto h = std::make_shared<EventHighlight>();
            // Match ids come close to the largest int: the highlight's id folds the wider number back.
            h->Id = int((qint64(match->Id) * 10 + k) % std::numeric_limits<int>::max());
            h->Title = k == 0 ? u"Preview"_s : u"Highlights"_s;
            h->Subtitle = s->GetWorld().Teams()[size_t(match->Home)].Name + u" - "_s + s->GetWorld().Teams()[size_t(match->Away)].Name;
            h->Url = r.Origin + u"/media/"_s + id + u'-' + QString::number(k) + u".mp4"_s;
            h->ThumbnailUrl = r.Origin + u"/media/"_s + id + u'-' + QString::number(k) + u".jpg"_s;
            h->CreatedAtTimestamp = k == 0 ? std::min(match->Start - 3600, r.Now) : std::min(end + 900, r.Now);
            h->MediaType = 1;
            list.append(h);
        }
        // A match report without a picture and the bookmaker's stream of the match.
        const QString subtitle = list[0]->Subtitle;
        auto report = std::make_shared<EventHighlight>();
        report->Id = int((qint64(match->Id) * 10 + 2) % std::numeric_limits<int>::max());
        report->Title = u"Match report"_s;
        report->Subtitle = subtitle;
        report->Url = r.Origin + u"/news/"_s + id + u".html"_s;
        report->CreatedAtTimestamp = std::min(end + 1800, r.Now);
        report->MediaType = 2;
        if (ended)
            list.append(report);
        auto stream = std::make_shared<EventHighlight>();
        stream->Id = int((qint64(match->Id) * 10 + 3) % std::numeric_limits<int>::max());
        stream->Title = u"Watch live"_s;
        stream->Subtitle = subtitle;
        stream->Url = r.Origin + u"/media/"_s + id + u"-stream.m3u8"_s;
        stream->IsMobileStream = true;
        stream->CreatedAtTimestamp = std::min(match->Start, r.Now);
        stream->MediaType = 4;
        if (watchable)
            list.append(stream);
        return SampleReply::Json(WriteList(list));
    });

    server.AddRoute("GET", u"/event/{id}/innings"_s, [s](const SampleRequest& r) {
        const auto match = FindMatch(*s, r.Args[0]);
        return !match ? SampleReply::NotFound() : SampleReply::Json(WriteList(Innings(*s, *match, r.Now)));
    });

    server.AddRoute("GET", u"/event/{id}/lineups"_s, [s](const SampleRequest& r) {
        const auto match = FindMatch(*s, r.Args[0]);
        if (!match || s->GetWorld().Teams()[size_t(match->Home)].Individual)
            return SampleReply::NotFound();
        return SampleReply::Json(Write(Lineups(*s, *match, r.Now)));
    });

    server.AddRoute("GET", u"/event/{eventId}/player-statistics"_s, [s](const SampleRequest& r) {
        const auto match = FindMatch(*s, r.Args[0]);
        if (!match || s->GetWorld().Teams()[size_t(match->Home)].Individual)
            return SampleReply::NotFound();
        return SampleReply::Json(Write(Lineups(*s, *match, r.Now)));
    });

    server.AddRoute("GET", u"/event/{id}/live-form"_s, [s](const SampleRequest& r) {
        // Pressure by minute: positive for the home side.
        const auto match = FindMatch(*s, r.Args[0]);
        if (!match)
            return SampleReply::NotFound();
        const MatchState state(s->GetWorld(), *match);
        const int minutes = int(ElapsedMinutes(state, r.Now));
        QList<std::shared_ptr<LiveFormItem>> list;
        for (int minute = 1; minute <= minutes; ++minute) {
            auto item = std::make_shared<LiveFormItem>();
            item->Minute = minute;
            item->Value = double(int(Hash({match->Seed, uint64_t(minute)}) % 200) - 100);
            list.append(item);
        }
        return SampleReply::Json(WriteList(list));
    });

    server.AddRoute("GET", u"/event/{id}/statistics"_s, [s](const SampleRequest& r) {
        const auto match = FindMatch(*s, r.Args[0]);
        return !match ? SampleReply::NotFound() : SampleReply::Json(Statistics(*s, *match, r.Now));
    });

    server.AddRoute("GET", u"/event/{eventId}/pointbypoint"_s, [s](const SampleRequest& r) {
        const auto match = FindMatch(*s, r.Args[0]);
        return !match ? SampleReply::NotFound() : SampleReply::Json(WriteList(PointByPoint(*s, *match, r.Now)));
    });

    auto playerOf = [s](const MatchInfo& match, const QString& text) -> std::optional<PlayerInfo> {
        const auto id = ParseId(text);
        const auto player = id ? s->GetWorld().PlayerById(*id) : std::nullopt;
        if (!player || (player->Team != match.Home && player->Team != match.Away))
            return std::nullopt;
        return player;
    };
    server.AddRoute("GET", u"/event/{eventId}/player/{playerId}/heatmap"_s, [s, playerOf](const SampleRequest& r) {
        const auto match = FindMatch(*s, r.Args[0]);
        const auto player = match ? playerOf(*match, r.Args[1]) : std::nullopt;
        if (!player)
            return SampleReply::NotFound();
        Rng rng(Hash({match->Seed, uint64_t(player->Id), 0x4EA7}));
        const double centreX = 10 + 80.0 * player->Number / std::max(1, s->GetWorld().PlayersPerTeam(player->Team));
        QList<std::shared_ptr<HeatmapLocation>> list;
        const int points = int(ElapsedMinutes(MatchState(s->GetWorld(), *match), r.Now) / 2);
        for (int k = 0; k < points; ++k) {
            auto loc = std::make_shared<HeatmapLocation>();
            loc->X = std::clamp(centreX + rng.Between(-25, 25), 0.0, 100.0);
            loc->Y = rng.Between(5, 95);
            list.append(loc);
        }
        return SampleReply::Json(WriteList(list));
    });

    server.AddRoute("GET", u"/event/{eventId}/player/{playerId}/statistics"_s, [s, playerOf](const SampleRequest& r) {
        const auto match = FindMatch(*s, r.Args[0]);
        const auto player = match ? playerOf(*match, r.Args[1]) : std::nullopt;
        if (!player)
            return SampleReply::NotFound();
        const MatchState state(s->GetWorld(), *match);
        // The same part in the match as the line-ups give: goals, minutes on the pitch and rating.
        const auto appearance = Records::Appearance(state, *player, r.Now);
        auto stats = std::make_shared<EventPlayerStatistics>();
        stats->Player = s->GetRecords().Player(*player, false);
        if (appearance)
            stats->Rating = appearance->RatingText();
        Json json = Write(stats);
        Json values = Json::object();
        values["groupName"] = "Summary";
        values["statisticsItems"] = Json::array({Json{{"goals", "Goals"}}, Json{{"minutesPlayed", "Minutes played"}}});
        values["goals"] = std::to_string(appearance ? appearance->Goals : 0);
        values["minutesPlayed"] = std::to_string(appearance ? appearance->Minutes() : 0);
        json["groups"] = Json::array({values});
        return SampleReply::Json(json);
    });

    server.AddRoute("GET", u"/event/{eventId}/odds"_s, [s](const SampleRequest& r) {
        const auto match = FindMatch(*s, r.Args[0]);
        if (!match)
            return SampleReply::NotFound();
        return SampleReply::Json(WriteList(QList<std::shared_ptr<EventOddsCategory>>(Odds(*s, *match, r.Now))));
    });

    server.AddRoute("GET", u"/event/{eventId}/score-graph"_s, [s](const SampleRequest& r) {
        // The running goal difference, minute by minute.
        const auto match = FindMatch(*s, r.Args[0]);
        if (!match)
            return SampleReply::NotFound();
        const MatchState state(s->GetWorld(), *match);
        auto graph = std::make_shared<ScoreGraph>();
        graph->Quantum = 1;
        QList<std::shared_ptr<ScoreGraphPoint>> points;
        int diff = 0;
        auto add = [&](double minute) {
            auto p = std::make_shared<ScoreGraphPoint>();
            p->Minute = minute;
            p->Value = diff;
            points.append(p);
        };
        add(0);
        for (const auto& play : state.Plays()) {
            if (play.At > r.Now)
                break;
            diff += play.Side == 1 ? play.Points : -play.Points;
            add(play.Minute);
        }
        graph->Points = points;
        return SampleReply::Json(Write(graph));
    });
}

} // namespace Qorvalynx::SampleService
