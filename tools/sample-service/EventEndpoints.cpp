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
#include "api/model/Team.h"
#include "api/model/TeamAverageRatings.h"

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

std::shared_ptr<EventLineups> Lineups(const SampleServer& s, const MatchInfo& match, qint64 now)
{
    const auto& world = s.GetWorld();
    const MatchState state(world, match);
    auto lineups = std::make_shared<EventLineups>();
    auto side = [&](int team, int sideCode) {
        EventLineups::PlayerList list;
        const auto squad = world.Squad(team);
        const int starters = std::min<int>(int(squad.size()), SportProfiles()[size_t(match.Sport)].Kind == ScoringKind::Goals && match.Sport == 0 ? 11 : int(squad.size()) / 2 + 1);
        for (const auto& p : squad) {
            auto lp = std::make_shared<LineupsPlayer>();
            lp->Id = p.Id;
            lp->Player = s.GetRecords().Player(p, false);
            lp->ShirtNumber = p.ShirtNumber;
            lp->Substitute = p.Number >= starters;
            lp->Position = lp->Substitute ? std::nullopt : std::optional<int>(p.Number + 1);
            lp->PositionName = p.Position == u"G" ? u"Goalkeeper"_s : p.Position == u"D" ? u"Defender"_s
                : p.Position == u"M" ? u"Midfielder"_s : u"Forward"_s;
            lp->PositionNameShort = p.Position;
            if (now >= match.Start)
                lp->Rating = QString::number(6.0 + double(Hash({match.Seed, uint64_t(p.Id)}) % 30) / 10.0, 'f', 1);
            if (match.Sport == 2 && now >= match.Start) {
                auto st = std::make_shared<BasketballPlayerStatistics>();
                Rng r(Hash({match.Seed, uint64_t(p.Id), 0xBA5}));
                st->Points = lp->Substitute ? r.Below(8) : r.Between(2, 24);
                st->Assists = r.Below(8);
                st->Rebounds = r.Below(10);
                st->InPlay = !lp->Substitute && now < state.End();
                lp->Statistics = st;
            }
            list.append(lp);
        }
        Q_UNUSED(sideCode);
        return list;
    };
    lineups->SetHome(side(match.Home, 1));
    lineups->SetAway(side(match.Away, 2));
    lineups->HomeFormation = match.Sport == 0 ? u"4-4-2"_s : QString();
    lineups->AwayFormation = match.Sport == 0 ? u"4-3-3"_s : QString();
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
    lineups->HomeManager = s.GetRecords().Team(match.Home, true)->Manager;
    lineups->AwayManager = s.GetRecords().Team(match.Away, true)->Manager;
    if (now >= match.Start) {
        auto ratings = std::make_shared<TeamAverageRatings>();
        ratings->HomeTeam = QString::number(6.5 + double(match.Seed % 10) / 10.0, 'f', 2);
        ratings->AwayTeam = QString::number(6.5 + double((match.Seed >> 8) % 10) / 10.0, 'f', 2);
        lineups->TeamAverageRatings = ratings;
    }
    return lineups;
}

// Match statistics in both forms the client reads from one address: the periods with their groups, and
// the flat form (the list of statistics with one home and one away member each).
Json Statistics(const SampleServer& s, const MatchInfo& match, qint64 now)
{
    const MatchState state(s.GetWorld(), match);
    const MatchMoment m = state.At(now);
    const double progress = ElapsedMinutes(state, now) / std::max(1.0, MatchLengthSeconds(state.Profile()) / 60.0);
    Rng r(match.Seed ^ 0x57A7);
    struct Stat
    {
        const char* Key;
        const char* Name;
        int Home;
        int Away;
    };
    std::vector<Stat> stats;
    if (match.Sport == 1 || match.Sport == 11) {
        stats = {{"aces", "Aces", int(r.Between(2, 14) * progress), int(r.Between(2, 14) * progress)},
                 {"doubleFaults", "Double faults", int(r.Between(0, 6) * progress), int(r.Between(0, 6) * progress)},
                 {"firstServe", "First serve", 55 + r.Below(20), 55 + r.Below(20)}};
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
        json[std::string("home") + st.Key] = std::to_string(st.Home);
        json[std::string("away") + st.Key] = std::to_string(st.Away);
    }
    return json;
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
        for (int k = 0; k < 2; ++k) {
            auto h = std::make_shared<EventHighlight>();
            h->Id = match->Id * 10 + k;
            h->Title = k == 0 ? u"Preview"_s : u"Highlights"_s;
            h->Subtitle = s->GetWorld().Teams()[size_t(match->Home)].Name + u" - "_s + s->GetWorld().Teams()[size_t(match->Away)].Name;
            h->Url = r.Origin + u"/media/"_s + id + u'-' + QString::number(k) + u".mp4"_s;
            h->ThumbnailUrl = r.Origin + u"/media/"_s + id + u'-' + QString::number(k) + u".jpg"_s;
            h->CreatedAtTimestamp = match->Start - 3600 + k * 7200;
            h->MediaType = 1;
            list.append(h);
        }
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
        int goals = 0;
        for (const auto& play : state.Plays()) {
            const int team = play.Side == 1 ? match->Home : match->Away;
            if (play.At <= r.Now && team == player->Team && play.Player == player->Number)
                goals += play.Points;
        }
        auto stats = std::make_shared<EventPlayerStatistics>();
        stats->Player = s->GetRecords().Player(*player, false);
        stats->Rating = QString::number(6.0 + double(Hash({match->Seed, uint64_t(player->Id)}) % 30) / 10.0, 'f', 1);
        Json json = Write(stats);
        Json values = Json::object();
        values["groupName"] = "Summary";
        values["statisticsItems"] = Json::array({Json{{"goals", "Goals"}}, Json{{"minutesPlayed", "Minutes played"}}});
        values["goals"] = std::to_string(goals);
        values["minutesPlayed"] = std::to_string(int(ElapsedMinutes(state, r.Now)));
        json["groups"] = Json::array({values});
        return SampleReply::Json(json);
    });

    server.AddRoute("GET", u"/event/{eventId}/odds"_s, [s](const SampleRequest& r) {
        // Full-time odds from the sides' strengths, moving a little while the match is live.
        const auto match = FindMatch(*s, r.Args[0]);
        if (!match)
            return SampleReply::NotFound();
        const auto& world = s->GetWorld();
        const double h = world.Teams()[size_t(match->Home)].Strength + 5;
        const double a = world.Teams()[size_t(match->Away)].Strength;
        const bool draws = SportProfiles()[size_t(match->Sport)].Kind == ScoringKind::Goals;
        const double draw = draws ? 0.26 : 0.0;
        const double pHome = (1 - draw) * h / (h + a);
        const double pAway = (1 - draw) * a / (h + a);
        auto unit = [&](const char* choice, double p, int change) {
            auto u = std::make_shared<EventOddsUnit>();
            const double odds = std::max(1.01, 0.94 / p);
            u->DecimalValue = QString::number(odds, 'f', 2);
            u->FractionalValue = QString::number(int((odds - 1) * 100)) + u"/100"_s;
            u->AmericanValue = odds >= 2 ? u"+"_s + QString::number(int((odds - 1) * 100)) : QString::number(int(-100 / (odds - 1)));
            u->Choice = QLatin1String(choice);
            u->Change = change;
            return u;
        };
        const int drift = int(Hash({match->Seed, uint64_t(r.Now / 300)}) % 3) - 1;
        auto item = std::make_shared<EventOddsItem>();
        QList<std::shared_ptr<EventOddsUnit>> units{unit("1", pHome, drift)};
        if (draws)
            units.append(unit("X", draw, 0));
        units.append(unit("2", pAway, -drift));
        item->Odds = units;
        auto category = std::make_shared<EventOddsCategory>();
        category->SourceId = QString::number(match->Id);
        category->Type = 1;
        category->Name = u"Full time"_s;
        category->Regular = QList<std::shared_ptr<EventOddsItem>>{item};
        return SampleReply::Json(WriteList(QList<std::shared_ptr<EventOddsCategory>>{category}));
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
