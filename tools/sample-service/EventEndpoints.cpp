// One match: its details, incidents and the further sections of the match page.
#include "Endpoints.h"

#include "MatchState.h"
#include "Random.h"

#include "api/model/BasketballPlayerStatistics.h"
#include "api/model/CricketBatsman.h"
#include "api/model/CricketBowler.h"
#include "api/model/CricketCatcher.h"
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
#include <functional>
#include <limits>
#include <numeric>
#include <optional>

using namespace Qt::StringLiterals;

namespace Qorvalynx::SampleService {

using namespace Endpoints;

namespace {
std::optional<MatchInfo> FindMatch(const SampleServer& server, const QString& id)
{
    // A text that is no number and a number that belongs to no match both end as nullopt, so the
    // routes below need a single test and give the same not-found answer for both.
    const auto parsed = ParseId(id);
    return parsed ? server.GetSchedule().Find(*parsed) : std::nullopt;
}
using namespace API::Model;
using Json = nlohmann::ordered_json;

// How far into the match a moment is, in clock minutes (0 before the start, the whole match after it).
double ElapsedMinutes(const MatchState& state, qint64 now) { return state.PlayedMinutes(now); }

// The line-ups: every player of both squads in squad order (the starters first), each with his
// rating once he has played; the substitutions and each player's goals and cards as the incidents
// give them; a basketball box score counts the points of the scoring plays.
std::shared_ptr<EventLineups> Lineups(const SampleServer& s, const MatchInfo& match, qint64 now)
{
    // The line-ups are put together from three sources: the world gives the squads, the records
    // turn them into model objects, and the match state says who started, who came on and when.
    // All of them are asked for the same moment, so ratings, goals and substitutions in one answer
    // agree with each other.
    const auto& world = s.GetWorld();
    const auto& records = s.GetRecords();
    const MatchState state(world, match);
    const int starters = state.Starters();
    auto lineups = std::make_shared<EventLineups>();
    // The incidents of the match so far, by the player they name.
    QHash<int, QList<std::shared_ptr<Incident>>> incidentsOf;
    // Incidents that name no player are left out, because the map is keyed by the player's id.
    // Since prepend puts each one in front, a player's list ends up in the reverse of the order in
    // which Records::Incidents gives them.
    for (const auto& inc : records.Incidents(match, now)) {
        const bool kept = inc->IncidentType() == u"goal" || inc->IncidentType() == u"card";
        if (kept && inc->Player)
            incidentsOf[inc->Player->Id].prepend(inc);
    }
    // Both arguments are needed and have to belong together: the team index picks the squad and
    // its players, while the side code (1 home, 2 away) picks the substitutions. The three results
    // come back as one tuple so that both sides go through the same code.
    auto side = [&](int team, int sideCode) {
        EventLineups::PlayerList list;
        EventLineups::IncidentMap incidents;
        for (const auto& p : world.Squad(team)) {
            auto lp = std::make_shared<LineupsPlayer>();
            lp->Id = p.Id;
            lp->Player = records.Player(p, false);
            if (p.ShirtNumber > 0)
                lp->ShirtNumber = p.ShirtNumber;
            // Squad numbers count from 0. With 11 starters the numbers 0 to 10 start and 11 is the
            // first substitute. The position given to the client is the same number counted from
            // 1.
            lp->Substitute = p.Number >= starters;
            lp->Position = p.Number + 1;
            // Forward is the fallback: a position other than G, D, M or C gets this name too,
            // while the short name keeps the letter as the squad has it.
            lp->PositionName = p.Position == u"G" ? u"Goalkeeper"_s : p.Position == u"D" ? u"Defender"_s
                : p.Position == u"M" ? u"Midfielder"_s : p.Position == u"C" ? u"Centre"_s : u"Forward"_s;
            lp->PositionNameShort = p.Position;
            // Without an appearance the rating stays unset, and the box score below shows zeros
            // for the player instead of leaving him out.
            const auto appearance = Records::Appearance(state, p, now);
            if (appearance)
                lp->Rating = appearance->RatingText();
            if (match.Sport == 2 && now >= match.Start && match.Fate == MatchFate::Played) {
                auto st = std::make_shared<BasketballPlayerStatistics>();
                // Seeding with the match and the player gives him the same draw at each request.
                // The draw stands for the whole match and is then scaled by the time played: a
                // draw of 8 shows as 4 after 24 of the 48 minutes. A new draw for each request
                // would let the rebounds jump up and down.
                Rng r(Hash({match.Seed, uint64_t(p.Id), 0xBA5}));
                st->Points = appearance ? appearance->Goals : 0;
                st->Assists = appearance ? appearance->Assists : 0;
                // The cap at 1 matters in overtime, when more than 48 minutes have been played and
                // the rebounds would otherwise outgrow the draw.
                const double share = std::min(1.0, ElapsedMinutes(state, now) / 48.0);
                st->Rebounds = appearance ? int(r.Below(10) * share) : 0;
                st->InPlay = !lp->Substitute && now < state.End();
                lp->Statistics = st;
            }
            // The incident map has entries only for squad members with a goal or a card. Its keys
            // are ids written as text, as JSON member names have to be.
            if (incidentsOf.contains(p.Id))
                incidents.Add(QString::number(p.Id), std::optional(incidentsOf.value(p.Id)));
            list.append(lp);
        }
        API::JsonMap<std::shared_ptr<Substitute>> substitutes;
        // The substitutions are listed under the player who comes on, and the entry names the one
        // who goes off. PlayerIn and PlayerOut are squad numbers, not ids, so world.Player has to
        // look them up in the team first. Changes later than now are skipped, as the match state
        // already holds the whole course of the match.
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
    // The codes 1 and 2 must match the Side of the substitutions. Swapping them would give each
    // team the other's changes, looked up in the wrong squad.
    auto [home, homeIncidents, homeSubstitutes] = side(match.Home, 1);
    auto [away, awayIncidents, awaySubstitutes] = side(match.Away, 2);
    lineups->SetHome(home);
    lineups->SetAway(away);
    // Before the start, and for a match that is not played, the incident and substitution maps
    // stay unset, while the two player lists are given in any case.
    if (now >= match.Start && match.Fate == MatchFate::Played) {
        lineups->HomeIncidents = homeIncidents;
        lineups->AwayIncidents = awayIncidents;
        lineups->HomeSubstitutes = homeSubstitutes;
        lineups->AwaySubstitutes = awaySubstitutes;
    }
    // Both squads list a goalkeeper, four defenders, four midfielders and two forwards first.
    lineups->HomeFormation = match.Sport == 0 ? u"4-4-2"_s : QString();
    lineups->AwayFormation = match.Sport == 0 ? u"4-4-2"_s : QString();
    // The outfield players and the goalkeeper share the colour of the number and differ in the
    // outline: primary for the players, secondary for the goalkeeper.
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
    // The averages are given as a pair or not at all, so the client does not have to compare a
    // rated side with an unrated one. They are text with two decimals, such as "6.90".
    if (homeRating && awayRating) {
        auto ratings = std::make_shared<TeamAverageRatings>();
        ratings->HomeTeam = QString::number(*homeRating, 'f', 2);
        ratings->AwayTeam = QString::number(*awayRating, 'f', 2);
        lineups->TeamAverageRatings = ratings;
    }
    return lineups;
}

// One statistic of a match: the key of the flat form, the name the client translates, both values as
// the service writes them ("31/68", "54%", "12") and which side did better (1 home, 2 away, 3 neither).
struct MatchStatistic
{
    const char* Key;
    const char* Name;
    QString Home;
    QString Away;
    int Compare = 3;
};

// A count, the higher the better (or the lower, for fouls, errors and the like).
MatchStatistic Count(const char* key, const char* name, double home, double away, bool lowerIsBetter = false)
{
    // The 'g' format writes whole numbers without a decimal point, so 31 becomes "31" although the
    // parameter is a double. Six significant digits hold counts up to 999999; larger ones would
    // turn into exponent notation.
    const auto text = [](double v) { return QString::number(v, 'g', 6); };
    // The comparison is first made as if more were better, then 3 - compare swaps 1 and 2. With 12
    // fouls against 9 the home side gets 1, which turns into 2: the away side did better. A tie
    // has to be kept out of the swap, since 3 - 3 would give 0, a code that does not exist.
    int compare = home > away ? 1 : home < away ? 2 : 3;
    if (lowerIsBetter && compare != 3)
        compare = 3 - compare;
    return {key, name, text(home), text(away), compare};
}

MatchStatistic Share(const char* key, const char* name, int home)
{
    // The away share is whatever the home side leaves, so the two add up to 100: 54 gives "54%"
    // and "46%". The percent signs are added after Count has compared the bare numbers. The
    // argument has to lie between 0 and 100.
    MatchStatistic st = Count(key, name, home, 100 - home);
    st.Home += u'%';
    st.Away += u'%';
    return st;
}

// Made of attempted, as "31/68".
MatchStatistic Made(const char* key, const char* name, int homeMade, int homeTried, int awayMade, int awayTried)
{
    // Only what was made is compared, not the rate: 31/68 against 30/50 still counts for the home
    // side. Count writes plain numbers first, and both texts are then replaced by the
    // made/attempted form.
    MatchStatistic st = Count(key, name, homeMade, awayMade);
    st.Home = QString::number(homeMade) + u'/' + QString::number(homeTried);
    st.Away = QString::number(awayMade) + u'/' + QString::number(awayTried);
    return st;
}

// What a match's statistics count: the scoring plays so far of each side by kind, and a few seeded
// figures that grow with the time played.
struct StatisticsInput
{
    // The references point to objects that Statistics holds on its stack, so an input must not be
    // kept beyond that call.
    const MatchState& State;
    const MatchMoment& Moment;
    qint64 Now;
    // Grow multiplies a whole-match draw by this value and rounds: a draw of 12 shows as 6 at 0.5.
    // The number is drawn first and scaled afterwards, which lets a figure rise with the match
    // instead of being drawn anew for each stage of it.
    double Progress; // 0 at the start, 1 at the end
    // Lean turns this into a share. With strengths of 90 and 60 the edge is 30 / 150 = 0.2, so a
    // spread of 14 gives 50 + 2 before a draw between -7 and 7 is added. The result is kept
    // between 25 and 75.
    double Edge;     // how much stronger the home side is, -1 to 1
    // One generator serves all figures of a match, so each figure depends on how many numbers were
    // drawn before it. A draw added in the middle of a sport's case changes every drawn figure
    // after it.
    Rng& R;

    int Plays(int side, const std::function<bool(const ScorePlay&)>& which = {}) const
    {
        // An empty filter means that all plays of the side count. It has to be tested before the
        // call, because calling an empty std::function throws.
        int n = 0;
        for (const auto& play : State.Plays())
            if (play.At <= Now && play.Side == side && (!which || which(play)))
                ++n;
        return n;
    }
    // "Red" counts every sending-off, a second yellow included, as the incidents and the records do.
    int Bookings(int side, const QString& colour) const
    {
        // Each booking adds one or nothing. Colours other than "Red" are compared with the
        // booking's own colour, and only bookings up to now count, so the cards in the statistics
        // appear one by one as the match goes on.
        int n = 0;
        for (const auto& b : State.Bookings())
            n += b.At <= Now && b.Side == side && (colour == u"Red" ? MatchState::IsSendingOff(b) : b.Colour == colour) ? 1 : 0;
        return n;
    }
    // A figure of a whole match between lo and hi, as far as the match has gone.
    int Grow(int lo, int hi) { return int(std::lround(R.Between(lo, hi) * Progress)); }
    // The home side's share in percent, leaning to the stronger side.
    int Lean(int spread) { return std::clamp(50 + int(Edge * spread) + R.Between(-spread / 2, spread / 2), 25, 75); }
};

std::vector<MatchStatistic> SportStatistics(StatisticsInput& in)
{
    // Each sport fills the list in the order in which its figures are to be shown. Where it can, a
    // case starts from the real score and derives the rest from it, so that the statistics do not
    // contradict the result. A sport without a case gives an empty list, which Statistics answers
    // like a match without statistics.
    const int sport = in.State.Match().Sport;
    const MatchMoment& m = in.Moment;
    // Index 0 is unused here and in the arrays below, so a side code can serve as the index
    // directly. The opponent of a side is then 3 - side.
    const int goals[3] = {0, m.Home.Current, m.Away.Current};
    // These two make filters for Plays, one by the origin of a score and one by its worth in
    // points. The inner lambdas copy what they need, as they outlive the call that makes them; the
    // copied pointer of the first is to a string literal.
    auto of = [&](const char* from) { return [from](const ScorePlay& p) { return p.From == QLatin1String(from); }; };
    auto worth = [](int points) { return [points](const ScorePlay& p) { return p.Points == points; }; };
    std::vector<MatchStatistic> stats;
    switch (sport) {
    case 0:   // football
    case 13: { // futsal
        int onTarget[3] = {};
        int shots[3] = {};
        for (int side : {1, 2}) {
            // An own goal is in the score of the side it counts for, but that side did not shoot
            // it. With 3 goals, one of them an own goal, and 4 further shots drawn, the side has 2
            // + 4 = 6 shots on target. Building on the goals keeps the shots on target from
            // falling below the goals, and the total from falling below both.
            const int scored = goals[side] - in.Plays(side, of("owngoal"));
            onTarget[side] = scored + in.Grow(sport == 0 ? 1 : 3, sport == 0 ? 6 : 9);
            shots[side] = onTarget[side] + in.Grow(sport == 0 ? 3 : 5, sport == 0 ? 9 : 12);
        }
        // A save is a shot on target of the other side that did not become a goal. In the example
        // of 6 shots on target and 2 goals of its own making, the opposing goalkeeper has 4 saves.
        const auto saves = [&](int side) { return onTarget[3 - side] - (goals[3 - side] - in.Plays(3 - side, of("owngoal"))); };
        stats.push_back(Share("ballPossession", "Ball possession", in.Lean(14)));
        stats.push_back(Count("totalShots", "Total shots", shots[1], shots[2]));
        stats.push_back(Count("shotsOnGoal", "Shots on target", onTarget[1], onTarget[2]));
        stats.push_back(Count("goalkeeperSaves", "Goalkeeper saves", saves(1), saves(2)));
        stats.push_back(Count("cornerKicks", "Corner kicks", in.Grow(1, 9), in.Grow(1, 9)));
        // The offsides are for football only; futsal shares the rest of the case with its own
        // ranges.
        if (sport == 0)
            stats.push_back(Count("offsides", "Offsides", in.Grow(0, 4), in.Grow(0, 4), true));
        stats.push_back(Count("fouls", "Fouls", in.Grow(7, 15), in.Grow(7, 15), true));
        stats.push_back(Count("yellowCards", "Yellow cards", in.Bookings(1, u"Yellow"_s), in.Bookings(2, u"Yellow"_s), true));
        stats.push_back(Count("redCards", "Red cards", in.Bookings(1, u"Red"_s), in.Bookings(2, u"Red"_s), true));
        break;
    }
    case 2: { // basketball: the baskets are the scoring plays, the attempts follow from the usual rates
        // The second index is the worth of a basket, 1 to 3 points, so the array has four columns
        // and leaves column 0 unused.
        int made[3][4] = {};
        for (int side : {1, 2})
            for (int points = 1; points <= 3; ++points)
                made[side][points] = in.Plays(side, worth(points));
        // The misses follow from the baskets and the success rate. For 26 two-pointers at 0.52
        // that is 26 * 0.48 / 0.52 = 24 misses, so 50 attempts before the small draw is added.
        // Attempts can therefore not fall below what was made, which a freely drawn number could.
        auto tried = [&](int side, int points) {
            const double rate = points == 1 ? 0.76 : points == 2 ? 0.52 : 0.36;
            return made[side][points] + int(std::lround(made[side][points] * (1 - rate) / rate)) + in.R.Below(2);
        };
        // Each call of tried draws a number, so the attempts are stored once and reused. Calling
        // it again for the field goals would give attempts that do not match the sum of the two-
        // and three-pointers.
        const int ft[3] = {0, tried(1, 1), tried(2, 1)};
        const int two[3] = {0, tried(1, 2), tried(2, 2)};
        const int three[3] = {0, tried(1, 3), tried(2, 3)};
        // The biggest lead of each side, from the running score.
        int lead[3] = {};
        // The difference is positive while the home side leads. A home three followed by five away
        // points runs 3, then -2, and leaves leads of 3 and 2. A side that was not in front at any
        // time keeps 0. The loop stops at the first later play, which relies on the plays being in
        // order of time.
        int diff = 0;
        for (const auto& play : in.State.Plays()) {
            if (play.At > in.Now)
                break;
            diff += play.Side == 1 ? play.Points : -play.Points;
            lead[1] = std::max(lead[1], diff);
            lead[2] = std::max(lead[2], -diff);
        }
        // Field goals are the two- and three-pointers together; free throws have a line of their
        // own and are left out here.
        stats.push_back(Made("fieldGoals", "Field goals", made[1][2] + made[1][3], two[1] + three[1], made[2][2] + made[2][3], two[2] + three[2]));
        stats.push_back(Made("twoPointers", "2 pointers", made[1][2], two[1], made[2][2], two[2]));
        stats.push_back(Made("threePointers", "3 pointers", made[1][3], three[1], made[2][3], three[2]));
        stats.push_back(Made("freeThrows", "Free throws", made[1][1], ft[1], made[2][1], ft[2]));
        // The two kinds of rebounds are drawn first and the total is their sum, so the three lines
        // add up.
        const int offensive[3] = {0, in.Grow(7, 13), in.Grow(7, 13)};
        const int defensive[3] = {0, in.Grow(26, 36), in.Grow(26, 36)};
        stats.push_back(Count("rebounds", "Rebounds", offensive[1] + defensive[1], offensive[2] + defensive[2]));
        stats.push_back(Count("defensiveRebounds", "Defensive rebounds", defensive[1], defensive[2]));
        stats.push_back(Count("offensiveRebounds", "Offensive rebounds", offensive[1], offensive[2]));
        stats.push_back(Count("assists", "Assists", int((made[1][2] + made[1][3]) * 0.6), int((made[2][2] + made[2][3]) * 0.6)));
        stats.push_back(Count("turnovers", "Turnovers", in.Grow(9, 17), in.Grow(9, 17), true));
        stats.push_back(Count("steals", "Steals", in.Grow(4, 10), in.Grow(4, 10)));
        stats.push_back(Count("blocks", "Blocks", in.Grow(2, 7), in.Grow(2, 7)));
        stats.push_back(Count("fouls", "Fouls", in.Grow(15, 23), in.Grow(15, 23), true));
        stats.push_back(Count("biggestLead", "Biggest lead", lead[1], lead[2]));
        break;
    }
    case 3: { // ice hockey
        // The drawn part is what the goalkeeper stops: shots are goals plus that number, and the
        // saves of the other side are shots minus goals. This way the saves cannot become
        // negative.
        int shots[3] = {0, goals[1] + in.Grow(20, 30), goals[2] + in.Grow(20, 30)};
        const int penalties[3] = {0, in.Grow(2, 6), in.Grow(2, 6)};
        const int faceoffs = in.Grow(52, 64);
        // The away side gets the remainder instead of a share of its own, so no faceoff is lost to
        // rounding: 60 faceoffs at 52 percent are 31 and 29.
        const int homeFaceoffs = faceoffs * in.Lean(8) / 100;
        stats.push_back(Count("shotsOnGoal", "Shots on goal", shots[1], shots[2]));
        stats.push_back(Count("goalkeeperSaves", "Goalkeeper saves", shots[2] - goals[2], shots[1] - goals[1]));
        // Goals in powerplay are bound twice: by the side's own goals, and by a third of the
        // penalties of its opponent. With 4 goals and 6 penalties on the other side the figure is
        // 2.
        stats.push_back(Count("powerPlayGoals", "Goals in powerplay", std::min(goals[1], penalties[2] / 3), std::min(goals[2], penalties[1] / 3)));
        stats.push_back(Count("penalties", "2 min penalty", penalties[1], penalties[2], true));
        stats.push_back(Count("penaltyMinutes", "Penalty minutes", 2 * penalties[1], 2 * penalties[2], true));
        stats.push_back(Count("faceoffsWon", "Faceoffs won", homeFaceoffs, faceoffs - homeFaceoffs));
        stats.push_back(Count("hits", "Hits", in.Grow(14, 30), in.Grow(14, 30)));
        break;
    }
    case 5:    // handball
    case 14: { // water polo
        const bool handball = sport == 5;
        const double rate = handball ? 0.6 : 0.45;
        int shots[3] = {};
        // The misses again follow from the goals. Handball at 0.6 turns 30 goals into 20 misses,
        // so 50 shots before the draw is added; water polo uses a lower rate and so has more
        // misses for each goal.
        for (int side : {1, 2})
            shots[side] = goals[side] + int(std::lround(goals[side] * (1 - rate) / rate)) + in.R.Below(3);
        // Of the other side's misses 70 percent count as saved, rounded down: 21 misses give 14
        // saves. The rest are taken to have missed the goal.
        const auto saves = [&](int side) { return int((shots[3 - side] - goals[3 - side]) * 0.7); };
        stats.push_back(Made("shots", "Shots", goals[1], shots[1], goals[2], shots[2]));
        stats.push_back(Count("goalkeeperSaves", "Goalkeeper saves", saves(1), saves(2)));
        if (handball) {
            stats.push_back(Count("sevenMeters", "7 meters", in.Plays(1, of("penalty")), in.Plays(2, of("penalty"))));
            stats.push_back(Count("fastBreaks", "Fast breaks", goals[1] / 6, goals[2] / 6));
            stats.push_back(Count("suspensions", "2 min penalty", in.Grow(1, 5), in.Grow(1, 5), true));
            stats.push_back(Count("yellowCards", "Yellow cards", in.Bookings(1, u"Yellow"_s), in.Bookings(2, u"Yellow"_s), true));
            stats.push_back(Count("redCards", "Red cards", in.Bookings(1, u"Red"_s), in.Bookings(2, u"Red"_s), true));
        } else {
            stats.push_back(Count("powerPlayGoals", "Goals in powerplay", goals[1] / 3, goals[2] / 3));
            stats.push_back(Count("exclusions", "Exclusions", in.Grow(4, 9), in.Grow(4, 9), true));
        }
        stats.push_back(Count("timeouts", "Timeouts", std::min(3, in.Grow(1, 3)), std::min(3, in.Grow(1, 3))));
        break;
    }
    case 1:    // tennis
    case 11: { // badminton
        // Named as the service names them, so that the client finds their translations.
        if (sport == 1) {
            // All four tennis figures are drawn and scaled with the match; they are not derived
            // from the games of the sets.
            stats.push_back(Count("aces", "Aces", in.Grow(2, 14), in.Grow(2, 14)));
            stats.push_back(Count("doubleFaults", "Double Faults", in.Grow(0, 6), in.Grow(0, 6), true));
            stats.push_back(Count("servicePointsWon", "Service Points Won", in.Grow(30, 60), in.Grow(30, 60)));
            stats.push_back(Count("breakPoints", "Break Points", in.Grow(0, 5), in.Grow(0, 5)));
        } else {
            // For badminton the periods hold the points of each set, so their sum is the number of
            // points won, the running set included.
            int points[3] = {};
            for (int v : m.Home.Periods)
                points[1] += v;
            for (int v : m.Away.Periods)
                points[2] += v;
            stats.push_back(Count("pointsWon", "Points won", points[1], points[2]));
            // A run cannot be longer than all the points a side has, so the drawn length is cut to
            // that number early in the match.
            stats.push_back(Count("maxPointsInARow", "Max points in a row", std::min(points[1], 2 + in.R.Below(6)), std::min(points[2], 2 + in.R.Below(6))));
            stats.push_back(Count("serviceFaults", "Service faults", in.Grow(0, 4), in.Grow(0, 4), true));
        }
        break;
    }
    case 4: { // volleyball: every point is an attack, a block, an ace or the other side's error
        int points[3] = {};
        for (int v : m.Home.Periods)
            points[1] += v;
        for (int v : m.Away.Periods)
            points[2] += v;
        // Errors are counted for the side that makes them but give points to the other, hence the
        // points of 3 - side as their limit. The three limits leave room for attack points: of 75
        // points at most 7 are aces, 10 are blocks and 15 come from the opponent's errors, which
        // leaves at least 43.
        int aces[3] = {}, blocks[3] = {}, errors[3] = {};
        for (int side : {1, 2}) {
            aces[side] = std::min(points[side] / 10, in.Grow(3, 8));
            blocks[side] = std::min(points[side] / 7, in.Grow(6, 12));
            errors[side] = std::min(points[3 - side] / 5, in.Grow(8, 16));
        }
        stats.push_back(Count("pointsWon", "Points won", points[1], points[2]));
        stats.push_back(Count("attackPoints", "Attack points", std::max(0, points[1] - aces[1] - blocks[1] - errors[2]),
                              std::max(0, points[2] - aces[2] - blocks[2] - errors[1])));
        stats.push_back(Count("blocks", "Blocks", blocks[1], blocks[2]));
        stats.push_back(Count("aces", "Aces", aces[1], aces[2]));
        stats.push_back(Count("errors", "Errors", errors[1], errors[2], true));
        stats.push_back(Count("maxPointsInARow", "Max points in a row", std::min(points[1], 3 + in.R.Below(5)), std::min(points[2], 3 + in.R.Below(5))));
        break;
    }
    case 7: { // cricket: the innings as their scorecards count them; a side yet to bat has none
        // The optional tells a side yet to bat from one that has batted without a run. Each card
        // is stored under its batting side, so if a side has begun more than one innings, the last
        // of them in the list is the one that counts.
        std::optional<InningsCard> side[3];
        for (int i = 0; i < int(in.State.Innings().size()); ++i) {
            if (in.Now < in.State.InningsStart(i))
                continue;
            const InningsCard card = in.State.Card(i, in.Now);
            side[card.Side] = card;
        }
        auto cricket = [&](const char* key, const char* name, const std::function<double(const InningsCard&)>& value, int decimals = 0,
                           bool lowerIsBetter = false) {
            // A side without an innings enters the comparison as 0 but is shown as a dash. The
            // comparison is therefore reset to 3 afterwards; otherwise the only side that has
            // batted would win on runs and lose on wickets against a side that has not begun.
            // Count's own texts are replaced to get the fixed number of decimals.
            const double h = side[1] ? value(*side[1]) : 0;
            const double a = side[2] ? value(*side[2]) : 0;
            MatchStatistic st = Count(key, name, h, a, lowerIsBetter);
            st.Home = side[1] ? QString::number(h, 'f', decimals) : u"-"_s;
            st.Away = side[2] ? QString::number(a, 'f', decimals) : u"-"_s;
            if (!side[1] || !side[2])
                st.Compare = 3;
            stats.push_back(st);
        };
        cricket("runs", "Runs", [](const InningsCard& c) { return c.Runs; });
        cricket("wickets", "Wickets", [](const InningsCard& c) { return c.Wickets; }, 0, true);
        cricket("overs", "Overs", [](const InningsCard& c) { return c.Overs(); }, 1);
        cricket("runRate", "Run rate", [](const InningsCard& c) { return c.RunRate(); }, 2);
        // Boundaries are not taken from the card's totals but added up from its batters, so they
        // agree with the batting lines that Innings gives.
        cricket("fours", "Fours", [](const InningsCard& c) {
            int n = 0;
            for (const auto& b : c.Batters)
                n += b.Fours;
            return n;
        });
        cricket("sixes", "Sixes", [](const InningsCard& c) {
            int n = 0;
            for (const auto& b : c.Batters)
                n += b.Sixes;
            return n;
        });
        cricket("extras", "Extras", [](const InningsCard& c) { return c.Extras(); });
        break;
    }
    case 8: { // rugby: tries (converted or not) and penalty goals are the scoring plays
        // The share is drawn once and used for both possession and territory. Territory then stays
        // close to possession, within the draw of 6 either way, and the clamp keeps it in the same
        // range of 25 to 75.
        const int home = in.Lean(12);
        // A play worth 7 is a try with its conversion, one worth 5 a try without. A side with
        // plays of 7, 7, 5 and 3 points, 22 in all, has three tries, two conversions and one
        // penalty goal.
        stats.push_back(Count("tries", "Tries", in.Plays(1, worth(7)) + in.Plays(1, worth(5)), in.Plays(2, worth(7)) + in.Plays(2, worth(5))));
        stats.push_back(Count("conversions", "Conversions", in.Plays(1, worth(7)), in.Plays(2, worth(7))));
        stats.push_back(Count("penaltyGoals", "Penalty goals", in.Plays(1, worth(3)), in.Plays(2, worth(3))));
        stats.push_back(Share("ballPossession", "Ball possession", home));
        stats.push_back(Share("territory", "Territory", std::clamp(home + in.R.Between(-6, 6), 25, 75)));
        stats.push_back(Count("tackles", "Tackles", in.Grow(90, 160), in.Grow(90, 160)));
        stats.push_back(Count("penaltiesConceded", "Penalties conceded", in.Grow(6, 14), in.Grow(6, 14), true));
        break;
    }
    case 9: { // American football
        // Each point adds four yards to the drawn ones, so 24 points are worth 96 yards. That part
        // is not scaled by the progress, since the score grows with the match by itself.
        const int total[3] = {0, in.Grow(260, 420) + 4 * goals[1], in.Grow(260, 420) + 4 * goals[2]};
        const int share = in.Lean(10);
        // The playing time so far, out of an hour, is split by the home share, and the away side
        // gets what is left, so both clocks add up to the time played. The clock pads the seconds:
        // 1930 seconds read "32:10" and 65 read "1:05".
        const int played = int(std::lround(3600 * in.Progress));
        const int homeTime = played * share / 100;
        auto clock = [](int seconds) { return u"%1:%2"_s.arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0')); };
        // A touchdown is a play of 7 or 6 points, depending on whether the extra point is part of
        // it.
        stats.push_back(Count("touchdowns", "Touchdowns", in.Plays(1, worth(7)) + in.Plays(1, worth(6)), in.Plays(2, worth(7)) + in.Plays(2, worth(6))));
        stats.push_back(Count("fieldGoals", "Field goals", in.Plays(1, worth(3)), in.Plays(2, worth(3))));
        stats.push_back(Count("firstDowns", "First downs", in.Grow(14, 26), in.Grow(14, 26)));
        stats.push_back(Count("totalYards", "Total yards", total[1], total[2]));
        // Passing is cut from the total as a percentage, at least 55, and rushing is the
        // remainder. The two yardages so add up to the total yards shown above them.
        const int passing[3] = {0, total[1] * (55 + in.R.Below(15)) / 100, total[2] * (55 + in.R.Below(15)) / 100};
        stats.push_back(Count("passingYards", "Passing yards", passing[1], passing[2]));
        stats.push_back(Count("rushingYards", "Rushing yards", total[1] - passing[1], total[2] - passing[2]));
        stats.push_back(Count("turnovers", "Turnovers", in.Grow(0, 3), in.Grow(0, 3), true));
        // Count has to see the seconds, because it compares numbers; only then are its texts
        // replaced by the clock form.
        MatchStatistic possession = Count("timeOfPossession", "Time of possession", homeTime, played - homeTime);
        possession.Home = clock(homeTime);
        possession.Away = clock(played - homeTime);
        stats.push_back(possession);
        break;
    }
    case 10: { // baseball: runs, hits and errors as the score has them
        stats.push_back(Count("runs", "Runs", m.Home.Current, m.Away.Current));
        stats.push_back(Count("hits", "Hits", m.Home.Hits, m.Away.Hits));
        stats.push_back(Count("errors", "Errors", m.Home.Errors, m.Away.Errors, true));
        // A quarter of the runs and a small draw, but not more than the runs themselves: every
        // home run brings in at least one, so a side without runs must show none.
        stats.push_back(Count("homeRuns", "Home runs", std::min(m.Home.Current, m.Home.Current / 4 + in.R.Below(2)),
                              std::min(m.Away.Current, m.Away.Current / 4 + in.R.Below(2))));
        stats.push_back(Count("strikeouts", "Strikeouts", in.Grow(5, 12), in.Grow(5, 12)));
        stats.push_back(Count("walks", "Walks", in.Grow(1, 5), in.Grow(1, 5)));
        stats.push_back(Count("leftOnBase", "Left on base", in.Grow(3, 9), in.Grow(3, 9), true));
        break;
    }
    case 12: { // darts
        // The legs played so far scale the 180s and decide whether there is a highest checkout.
        // Before the first leg is won both figures are 0. The averages do not depend on the legs
        // and stand from the start.
        const int legs = m.Home.Current + m.Away.Current;
        const int homeAverage = 85 + in.R.Below(18);
        const int awayAverage = 85 + in.R.Below(18);
        stats.push_back(Count("legsWon", "Legs won", m.Home.Current, m.Away.Current));
        stats.push_back(Count("average", "Average", homeAverage, awayAverage));
        stats.push_back(Count("oneEighties", "180s", legs * (2 + in.R.Below(3)) / 10, legs * (2 + in.R.Below(3)) / 10));
        stats.push_back(Count("highestCheckout", "Highest checkout", legs ? 60 + in.R.Below(111) : 0, legs ? 60 + in.R.Below(111) : 0));
        // The side with more legs is marked as better, whatever the percentages say. The
        // percentage is the legs won out of about twice as many attempts: 5 legs with a draw of 1
        // give 500 / 11, so 45%. A side without a leg is handled apart, as the divisor could be 0.
        MatchStatistic checkout = Count("checkoutPercentage", "Checkout %", m.Home.Current, m.Away.Current);
        checkout.Home = QString::number(m.Home.Current ? 100 * m.Home.Current / (m.Home.Current * 2 + in.R.Below(3)) : 0) + u'%';
        checkout.Away = QString::number(m.Away.Current ? 100 * m.Away.Current / (m.Away.Current * 2 + in.R.Below(3)) : 0) + u'%';
        stats.push_back(checkout);
        break;
    }
    case 16: { // snooker
        const int frames = m.Home.Current + m.Away.Current;
        // A side cannot have more centuries than frames won here. The counts are drawn first
        // because the two figures below depend on them.
        const int centuries[3] = {0, std::min(m.Home.Current, in.R.Below(3)), std::min(m.Away.Current, in.R.Below(3))};
        stats.push_back(Count("framesWon", "Frames won", m.Home.Current, m.Away.Current));
        stats.push_back(Count("centuryBreaks", "Century breaks", centuries[1], centuries[2]));
        // Every century is also a break of 50 or more, so the centuries are included and this
        // figure cannot be smaller than theirs.
        stats.push_back(Count("fiftyBreaks", "50+ breaks", centuries[1] + std::min(frames, in.R.Below(4)), centuries[2] + std::min(frames, in.R.Below(4))));
        // The highest break has to fit the century count: with a century it starts at 100, without
        // one it starts at 30, and before the first frame has been won it is 0.
        stats.push_back(Count("highestBreak", "Highest break", centuries[1] ? 100 + in.R.Below(48) : frames ? 30 + in.R.Below(70) : 0,
                              centuries[2] ? 100 + in.R.Below(48) : frames ? 30 + in.R.Below(70) : 0));
        // Each frame counts 70 points for its winner and 30 for its loser. At 5-3 that gives 350 +
        // 90 = 440 against 210 + 150 = 360, so the side with more frames also has more points.
        stats.push_back(Count("pointsScored", "Points scored", m.Home.Current * 70 + (frames - m.Home.Current) * 30, m.Away.Current * 70 + (frames - m.Away.Current) * 30));
        break;
    }
    case 15: { // Australian rules: goals (six points) and behinds (one)
        stats.push_back(Count("goals", "Goals", in.Plays(1, worth(6)), in.Plays(2, worth(6))));
        stats.push_back(Count("behinds", "Behinds", in.Plays(1, worth(1)), in.Plays(2, worth(1))));
        stats.push_back(Count("disposals", "Disposals", in.Grow(310, 400), in.Grow(310, 400)));
        stats.push_back(Count("marks", "Marks", in.Grow(70, 110), in.Grow(70, 110)));
        stats.push_back(Count("tackles", "Tackles", in.Grow(45, 75), in.Grow(45, 75)));
        stats.push_back(Count("inside50s", "Inside 50s", in.Grow(40, 62), in.Grow(40, 62)));
        break;
    }
    default: break;
    }
    return stats;
}

// Whether the match has statistics at the moment: once it has begun, for a match the service covers
// in full (a match of low coverage has its result only).
bool HasStatisticsNow(const MatchState& state, const MatchMoment& m)
{
    // Racing has no two sides to compare. The other tests rule out the states in which nothing has
    // been played; any other state, in progress and finished among them, counts as begun.
    return state.Profile().Kind != ScoringKind::Racing && m.Type != u"notstarted" && m.Type != u"postponed" && m.Type != u"canceled"
           && Records::FullCoverage(state.Match());
}

// Match statistics in both forms the client reads from one address: the periods with their groups, and
// the flat form (the list of statistics with one home and one away member each). A match without
// statistics answers no periods and no statistics.
Json Statistics(const SampleServer& s, const MatchInfo& match, qint64 now)
{
    const MatchState state(s.GetWorld(), match);
    const MatchMoment m = state.At(now);
    // The time played is set against the scheduled length. The lower bound of one minute keeps the
    // division from failing for a profile without a length, and the clamp keeps extra time from
    // pushing the figures past their whole-match values.
    const double progress = std::clamp(ElapsedMinutes(state, now) / std::max(1.0, MatchLengthSeconds(state.Profile()) / 60.0), 0.0, 1.0);
    // The seed depends on the match alone, so repeated requests draw the same numbers and differ
    // only by the score and the progress.
    Rng r(match.Seed ^ 0x57A7);
    const double home = s.GetWorld().Teams()[size_t(match.Home)].Strength;
    const double away = s.GetWorld().Teams()[size_t(match.Away)].Strength;
    // A finished match counts as complete even if its clock minutes fall short of the scheduled
    // length; otherwise its figures would stay below their final values. The edge divides by the
    // sum of the strengths, which must not be 0.
    StatisticsInput input{state, m, now, m.Type == u"finished" ? 1.0 : progress, (home - away) / (home + away), r};
    const std::vector<MatchStatistic> stats = HasStatisticsNow(state, m) ? SportStatistics(input) : std::vector<MatchStatistic>{};
    auto statistics = std::make_shared<EventStatistics>();
    QList<std::shared_ptr<EventStatisticsPeriod>> periods;
    // All figures go into a single group of a single period. The whole block is skipped without
    // figures, so the client gets an empty list and not a period with nothing in it.
    if (!stats.empty()) {
        auto period = std::make_shared<EventStatisticsPeriod>();
        period->Period = u"ALL"_s;
        auto group = std::make_shared<EventStatisticsGroup>();
        group->GroupName = u"Match"_s;
        QList<std::shared_ptr<EventStatisticsItem>> items;
        for (const auto& st : stats) {
            auto item = std::make_shared<EventStatisticsItem>();
            item->Name = QLatin1String(st.Name);
            item->Home = st.Home;
            item->Away = st.Away;
            item->CompareCode = st.Compare;
            items.append(item);
        }
        group->StatisticsItems = items;
        period->Groups = QList<std::shared_ptr<EventStatisticsGroup>>{group};
        periods.append(period);
    }
    statistics->Periods = periods;
    // The typed form is written first, and the flat members are then added to the same JSON
    // object. Both are filled from the same list and so hold the same values.
    Json json = Write(statistics);
    Json names = Json::object();
    for (const auto& st : stats)
        names[st.Key] = st.Name;
    // The names are listed under their keys, and the ordered JSON type keeps them in the order of
    // the list. A plain JSON object would sort them by key.
    json["statisticsItems"] = names;
    for (const auto& st : stats) {
        // The prefix is put before the key without changing its first letter: the possession is
        // found under "homeballPossession" and "awayballPossession". Keys must be unique within a
        // sport, or the later figure would overwrite the earlier one here.
        json[std::string("home") + st.Key] = st.Home.toStdString();
        json[std::string("away") + st.Key] = st.Away.toStdString();
    }
    return json;
}

// A price written in the three notations the client offers: decimal, a reduced fraction of the
// winnings, and the American money line.
std::shared_ptr<EventOddsUnit> OddsPrice(double price, const QString& choice, int change, const QString& betSlip)
{
    // The lower limit keeps the winnings above zero. The American form divides by price - 1, and
    // the fraction would otherwise have a numerator of 0 or less.
    price = std::max(1.01, price);
    auto unit = std::make_shared<EventOddsUnit>();
    unit->DecimalValue = QString::number(price, 'f', 2);
    int numerator = int(std::lround((price - 1) * 100));
    int denominator = 100;
    // The winnings are taken in hundredths and reduced: 2.50 is 150/100, the divisor is 50, and
    // the result is "3/2".
    const int divisor = std::gcd(numerator, denominator);
    numerator /= divisor;
    denominator /= divisor;
    unit->FractionalValue = QString::number(numerator) + u"/"_s + QString::number(denominator);
    // From 2.00 upwards the line is what a stake of 100 wins, below that the stake needed to win
    // 100. So 2.50 becomes "+150", and 1.50 becomes -100 / 0.5 = "-200".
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
    // The final score is known to the state even before the match ends. It is used here only to
    // say which choices come in, and mark below holds that back until the match has finished.
    const auto [homeFinal, awayFinal] = state.FinalScore();
    const bool draws = SportProfiles()[size_t(match.Sport)].Kind == ScoringKind::Goals;
    const bool goals = draws;

    // The 5 added to the home strength is the home advantage. With strengths of 75 and 80 both
    // sides count as 80, and with a draw at 0.26 each gets 0.74 / 2 = 0.37. The three
    // probabilities add up to 1, which the double chance relies on.
    const double h = world.Teams()[size_t(match.Home)].Strength + 5;
    const double a = world.Teams()[size_t(match.Away)].Strength;
    const double draw = draws ? 0.26 : 0.0;
    const double pHome = (1 - draw) * h / (h + a);
    const double pAway = (1 - draw) * a / (h + a);
    // The hash covers the match and the number of the current five-minute slot, so all requests
    // within a slot get the same value: -1, 0 or 1. It goes into the units as their change, with
    // opposite signs for the two sides.
    const int drift = int(Hash({match.Seed, uint64_t(now / 300)}) % 3) - 1;

    const QString slipBase = u"https://www.bookmaker.example/betslip/?selection="_s + QString::number(match.Id);
    int marketIndex = 0;
    // The new market is in the list before it has any lines; the blocks below fill it through the
    // shared pointer that is returned. Its source id is ten times the match id plus the running
    // index, in 64 bits because the product may not fit an int. Up to ten markets keep clear of
    // the next match's ids.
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
    // The index has already moved on when a market is made, hence the - 1. A block must therefore
    // call market before it builds any slip, or its links would carry the index of the market
    // before it.
    auto slip = [&](int line, int choice) -> QString {
        return slipBase + u"-"_s + QString::number(marketIndex - 1) + u"-"_s + QString::number(line) + u"-"_s
               + QString::number(choice);
    };
    // Nothing is marked as winning while the match is still to be decided, even though the result
    // is passed in.
    auto mark = [finished](std::shared_ptr<EventOddsUnit> unit, bool won) {
        unit->Winning = finished && won;
        return unit;
    };

    // The result.
    {
        auto category = market(u"Full time"_s, 1);
        // A price is 0.94 divided by the probability, where the missing 6 percent are the
        // bookmaker's margin: 0.37 gives 2.54. The shift moves probability from one side to the
        // other and leaves the draw alone. The floor of 0.02 keeps the divisor positive when a
        // large lead takes more than the weaker side had.
        auto results = [&](int lineIndex, double shift, int change) {
            QList<std::shared_ptr<EventOddsUnit>> units{
                mark(OddsPrice(0.94 / std::max(0.02, pHome + shift), u"1"_s, change, slip(lineIndex, 0)), homeFinal > awayFinal)};
            if (draws)
                units.append(mark(OddsPrice(0.94 / draw, u"X"_s, 0, slip(lineIndex, 1)), homeFinal == awayFinal));
            units.append(mark(OddsPrice(0.94 / std::max(0.02, pAway - shift), u"2"_s, -change, slip(lineIndex, 2)), awayFinal > homeFinal));
            return units;
        };
        category->Regular->append(line(QString(), results(0, 0, drift)));
        // The regular line keeps its opening prices; the live line is an extra one and exists only
        // during play. Each goal or point of the lead moves 0.08, so two goals lift 0.37 to 0.53
        // and the price falls to 1.77. The limit of 0.3 is reached with a lead of four, which
        // matters in sports with high scores.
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
            // The starts are 0.5 and 1.5 for goals, 1.5 and 4.5 otherwise. With a half in each of
            // them the adjusted scores cannot be equal, so exactly one of the two choices comes
            // in.
            const double start = step * (k + 0.5);
            const QString handicap = u"-"_s + QString::number(start) + u" / +"_s + QString::number(start);
            const double shift = 0.12 * (k + 1);
            // The start is taken off the home score. A 2-1 win covers 0.5, as 1.5 is more than 1,
            // but not 1.5, as 0.5 is less.
            const bool homeCovers = homeFinal - start > awayFinal;
            // The larger the start, the less likely the home side covers it, so the shift lowers
            // its probability and raises the other's. A draw counts for the away side here and is
            // added to it. The limits of 0.05 and 0.95 keep both prices within reason, and only
            // the first line shows a movement.
            category->Regular->append(line(handicap, {mark(OddsPrice(0.94 / std::max(0.05, pHome - shift), u"1"_s, k == 0 ? drift : 0, slip(k, 0)), homeCovers),
                                                      mark(OddsPrice(0.94 / std::min(0.95, pAway + shift + draw), u"2"_s, k == 0 ? -drift : 0, slip(k, 1)), !homeCovers)}));
        }
    }

    // The goals of the match.
    if (goals) {
        auto category = market(u"Match goals"_s, 1);
        // The line is 2.5, so three goals are already over and two are under; a total that meets
        // the line exactly cannot occur.
        const bool over = homeFinal + awayFinal > 2;
        category->Regular->append(line(u"2.5"_s, {mark(OddsPrice(1.9, u"Over"_s, 0, slip(0, 0)), over),
                                                  mark(OddsPrice(1.9, u"Under"_s, 0, slip(0, 1)), !over)}));
    }

    if (draws) {
        auto category = market(u"Double chance"_s, 1);
        // Each choice covers two of the three results, so its probability is their sum: 0.37 +
        // 0.26 gives a price of 1.49. Two of the three choices come in for every result; after a
        // draw these are 1X and X2.
        category->Regular->append(line(QString(), {mark(OddsPrice(0.94 / (pHome + draw), u"1X"_s, 0, slip(0, 0)), homeFinal >= awayFinal),
                                                   mark(OddsPrice(0.94 / (pHome + pAway), u"12"_s, 0, slip(0, 1)), homeFinal != awayFinal),
                                                   mark(OddsPrice(0.94 / (pAway + draw), u"X2"_s, 0, slip(0, 2)), awayFinal >= homeFinal)}));
    }

    // A kind of market the client leaves out.
    {
        auto category = market(u"Correct score"_s, 3);
        // These units do not go through mark, so this market does not say which choice came in.
        category->Regular->append(line(QString(), {OddsPrice(7.5, u"1-0"_s, 0, slip(0, 0)), OddsPrice(9.0, u"0-1"_s, 0, slip(0, 1))}));
    }
    return markets;
}

// The scorecards of a cricket match: the innings begun so far, each counted ball by ball.
QList<std::shared_ptr<CricketInning>> Innings(const SampleServer& s, const MatchInfo& match, qint64 now)
{
    QList<std::shared_ptr<CricketInning>> innings;
    if (match.Sport != 7 || match.Fate != MatchFate::Played)
        return innings;
    const auto& world = s.GetWorld();
    const MatchState state(world, match);
    // The service's dismissals by number: 1 bowled, 2 LBW, 3 caught, 4 stumped, 5 run out.
    static const char16_t* const dismissals[] = {u"", u"Bowled", u"LBW", u"Caught", u"Stumped", u"Run out"};
    for (int i = 0; i < int(state.Innings().size()); ++i) {
        // The loop can stop here because the innings follow one another: if one has not begun,
        // neither have those after it.
        if (now < state.InningsStart(i))
            break;
        const InningsCard card = state.Card(i, now);
        // The card names only the batting side. All player numbers on it are squad numbers, so it
        // matters which team they are looked up in: batters, striker and partners in the batting
        // team, bowlers and fielders in the other. Mixing them up would give valid but wrong
        // players.
        const int batting = card.Side == 1 ? match.Home : match.Away;
        const int bowling = card.Side == 1 ? match.Away : match.Home;
        auto inning = std::make_shared<CricketInning>();
        inning->Number = card.Number;
        inning->Score = card.Runs;
        inning->Wickets = card.Wickets;
        inning->Overs = card.Overs();
        inning->Extra = card.Extras();
        inning->Wide = card.Wides;
        inning->NoBall = card.NoBalls;
        inning->Bye = card.Byes;
        inning->LegBye = card.LegByes;
        inning->Penalty = card.Penalties;
        inning->BattingTeam = s.GetRecords().Team(batting);
        inning->BowlingTeam = s.GetRecords().Team(bowling);
        // A negative number means that there is nobody at the crease or bowling at the moment. The
        // id then stays unset, and the lookup with a negative number is avoided.
        if (card.Striker >= 0)
            inning->CurrentBatsmanId = world.Player(batting, card.Striker).Id;
        if (card.CurrentBowler >= 0)
            inning->CurrentBowlerId = world.Player(bowling, card.CurrentBowler).Id;
        QList<std::shared_ptr<CricketBatsman>> batsmen;
        for (const auto& line : card.Batters) {
            const auto p = world.Player(batting, line.Player);
            auto b = std::make_shared<CricketBatsman>();
            b->Id = p.Id;
            b->Name = p.Name;
            b->Score = line.Runs;
            b->Balls = line.Balls;
            b->S4 = line.Fours;
            b->S6 = line.Sixes;
            // Zero means that the batter is not out. Other values index the table of dismissals
            // above and must stay within 1 to 5; a new kind of wicket needs its name there first,
            // or the access would go past the end.
            if (line.Wicket != 0) {
                b->WicketTypeId = line.Wicket;
                b->WicketTypeName = QString::fromUtf16(dismissals[line.Wicket]);
                b->FowScore = line.FallScore;
                b->FowOver = InningsCard::OversOf(line.FallBalls);
                // Not every dismissal has a bowler or a fielder, so both are checked on their own
                // and their objects are created only when there is a player to name.
                if (line.Bowler >= 0) {
                    const auto bowler = world.Player(bowling, line.Bowler);
                    b->WicketBowler = std::make_shared<CricketBowler>();
                    b->WicketBowler->Id = bowler.Id;
                    b->WicketBowler->Name = bowler.Name;
                }
                if (line.Fielder >= 0) {
                    const auto fielder = world.Player(bowling, line.Fielder);
                    b->WicketCatch = std::make_shared<CricketCatcher>();
                    b->WicketCatch->Id = fielder.Id;
                    b->WicketCatch->Name = fielder.Name;
                }
            } else {
                b->WicketTypeName = u"not out"_s;
            }
            batsmen.append(b);
        }
        inning->BattingLine = batsmen;
        QList<std::shared_ptr<CricketBowler>> bowlers;
        for (const auto& line : card.Bowlers) {
            const auto p = world.Player(bowling, line.Player);
            auto b = std::make_shared<CricketBowler>();
            b->Id = p.Id;
            b->Name = p.Name;
            b->Over = InningsCard::OversOf(line.Balls);
            b->Maiden = line.Maidens;
            b->Run = line.Runs;
            b->Wicket = line.Wickets;
            b->Wide = line.Wides;
            b->NoBall = line.NoBalls;
            bowlers.append(b);
        }
        inning->BowlingLine = bowlers;
        QList<std::shared_ptr<CricketPartnership>> partnerships;
        // Partnerships are numbered from 1 in the order of the card.
        for (size_t k = 0; k < card.Partnerships.size(); ++k) {
            const auto& stand = card.Partnerships[k];
            auto partnership = std::make_shared<CricketPartnership>();
            partnership->Id = int(k) + 1;
            partnership->Score = stand.Runs;
            partnership->Balls = stand.Balls;
            // The loop pairs each partner's squad number with the address of the member he belongs
            // in, so both are filled by the same code. The addresses stay valid because the
            // partnership lives on the heap and is held until the loop has ended.
            for (auto [player, slot] : {std::pair{stand.First, &partnership->Player1}, std::pair{stand.Second, &partnership->Player2}}) {
                const auto p = world.Player(batting, player);
                *slot = std::make_shared<CricketPlayer>();
                (*slot)->Id = p.Id;
                (*slot)->Name = p.Name;
            }
            partnerships.append(partnership);
        }
        inning->Partnerships = partnerships;
        innings.append(inning);
    }
    return innings;
}

QList<std::shared_ptr<PointByPointSet>> PointByPoint(const SampleServer& s, const MatchInfo& match, qint64 now)
{
    QList<std::shared_ptr<PointByPointSet>> sets;
    if (match.Sport != 1)
        return sets;
    // In tennis the periods hold the games each side has won in a set. Only those numbers are
    // known, so the games and their points below are made up to fit them.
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
        // For a set at 6-4 ten games are dealt. A hash of match, set and game decides each one
        // until a side has all its games; the rest then go to the other side. After the last game
        // the count is 6-4, and the same score is dealt the same way at each request.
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
            // The serve changes with every game, and side 1 serves first in each set.
            game->Score->Serving = g % 2 + 1;
            game->Score->Scoring = homeWins ? 1 : 2;
            QList<std::shared_ptr<PointByPointPoint>> points;
            // Each game runs to four points without deuce. The winner goes 0, 15, 30, 40, while
            // the other side follows up to 30 and stays there, because its index is held at 2.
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
    // The handlers outlive this function, so they keep a copy of this pointer instead of a
    // reference to a local. It is a pointer to const: a request reads the server and does not
    // change it. Each handler takes the time from the request, so all parts of one answer describe
    // the same moment.
    const SampleServer* s = &server;

    server.AddRoute("GET", u"/event/{id}/details"_s, [s](const SampleRequest& r) {
        // The arguments are the placeholders of the path in their order, so Args[0] is the match
        // id in all routes here.
        const auto match = FindMatch(*s, r.Args[0]);
        if (!match)
            return SampleReply::NotFound();
        return SampleReply::Json(Write(s->Details(*match, r.Now)));
    });

    server.AddRoute("GET", u"/event/{id}/incidents"_s, [s](const SampleRequest& r) {
        const auto match = FindMatch(*s, r.Args[0]);
        if (!match)
            return SampleReply::NotFound();
        // A match of low coverage has its result only.
        if (!Records::FullCoverage(*match))
            return SampleReply::Json(nlohmann::ordered_json::array());
        return SampleReply::Json(WriteList(s->GetRecords().Incidents(*match, r.Now)));
    });

    server.AddRoute("GET", u"/event/{id}/head2head"_s, [s](const SampleRequest& r) {
        // Earlier meetings of the two sides in their competition.
        const auto match = FindMatch(*s, r.Args[0]);
        if (!match)
            return SampleReply::NotFound();
        QList<MatchInfo> meetings;
        // The search goes back 120 days and includes the day of the match, which is why the start
        // times are compared as well: a meeting later on the same day is not an earlier one. The
        // sides may have met with home and away exchanged, so both arrangements count.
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
        // Without a known end the request time stands in for it. The creation times below are
        // limited to now anyway, so they do not fall into the future.
        const qint64 end = moment.End > 0 ? moment.End : r.Now;
        // The preview is made in every case, so the list has at least one entry; the subtitle for
        // the report and the stream is read from it afterwards. The second round, the highlights,
        // is added only after the end.
        for (int k = 0; k < (ended ? 2 : 1); ++k) {
            auto h = std::make_shared<EventHighlight>();
            // Match ids come close to the largest int: the highlight's id folds the wider number back.
            h->Id = int((qint64(match->Id) * 10 + k) % std::numeric_limits<int>::max());
            h->Title = k == 0 ? u"Preview"_s : u"Highlights"_s;
            h->Subtitle = s->GetWorld().Teams()[size_t(match->Home)].Name + u" - "_s + s->GetWorld().Teams()[size_t(match->Away)].Name;
            h->Url = r.Origin + u"/media/"_s + id + u'-' + QString::number(k) + u".mp4"_s;
            h->ThumbnailUrl = r.Origin + u"/media/"_s + id + u'-' + QString::number(k) + u".jpg"_s;
            // The preview dates from an hour before the start and the highlights from a quarter of
            // an hour after the end, or from now if that moment is still to come.
            h->CreatedAtTimestamp = k == 0 ? std::min(match->Start - 3600, r.Now) : std::min(end + 900, r.Now);
            h->MediaType = 1;
            list.append(h);
        }
        // A match report without a picture and the bookmaker's stream of the match.
        const QString subtitle = list[0]->Subtitle;
        auto report = std::make_shared<EventHighlight>();
        // Report and stream use the fixed numbers 2 and 3, next to 0 and 1 from the loop, so an
        // entry keeps its id whether or not the others are listed.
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
        // A postponed or cancelled match is neither ended nor watchable and is left with the
        // preview alone.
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
        // Sports of individuals have no line-ups. The home side is tested for both, and the
        // missing match has to be tested first, as the second condition reads from it.
        if (!match || s->GetWorld().Teams()[size_t(match->Home)].Individual)
            return SampleReply::NotFound();
        return SampleReply::Json(Write(Lineups(*s, *match, r.Now)));
    });

    server.AddRoute("GET", u"/event/{eventId}/player-statistics"_s, [s](const SampleRequest& r) {
        const auto match = FindMatch(*s, r.Args[0]);
        if (!match || s->GetWorld().Teams()[size_t(match->Home)].Individual)
            return SampleReply::NotFound();
        // The answer is the same as for the line-ups, which already carry each player's rating and
        // box score.
        return SampleReply::Json(Write(Lineups(*s, *match, r.Now)));
    });

    server.AddRoute("GET", u"/event/{id}/live-form"_s, [s](const SampleRequest& r) {
        // Pressure by minute: positive for the home side.
        const auto match = FindMatch(*s, r.Args[0]);
        if (!match)
            return SampleReply::NotFound();
        const MatchState state(s->GetWorld(), *match);
        // A match of low coverage gets zero minutes, so the loop does not run and the answer is an
        // empty list instead of an error.
        const int minutes = Records::FullCoverage(*match) ? int(ElapsedMinutes(state, r.Now)) : 0;
        QList<std::shared_ptr<LiveFormItem>> list;
        for (int minute = 1; minute <= minutes; ++minute) {
            auto item = std::make_shared<LiveFormItem>();
            item->Minute = minute;
            // The hash gives a number from 0 to 199, which becomes -100 to 99. The cast to int has
            // to come before the subtraction, since an unsigned result would wrap around instead
            // of turning negative. As the value depends only on match and minute, earlier minutes
            // keep theirs while new ones are added.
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
        if (!match)
            return SampleReply::NotFound();
        if (!Records::FullCoverage(*match))
            return SampleReply::Json(nlohmann::ordered_json::array());
        return SampleReply::Json(WriteList(PointByPoint(*s, *match, r.Now)));
    });

    // Finds a player by the text of his id, but only if he belongs to one of the two sides. A
    // malformed id, an unknown one and a player of a third team all give nullopt. The player
    // routes copy this lambda, as it is gone once this function returns.
    auto playerOf = [s](const MatchInfo& match, const QString& text) -> std::optional<PlayerInfo> {
        const auto id = ParseId(text);
        const auto player = id ? s->GetWorld().PlayerById(*id) : std::nullopt;
        if (!player || (player->Team != match.Home && player->Team != match.Away))
            return std::nullopt;
        return player;
    };
    server.AddRoute("GET", u"/event/{eventId}/player/{playerId}/heatmap"_s, [s, playerOf](const SampleRequest& r) {
        const auto match = FindMatch(*s, r.Args[0]);
        // An unknown match gives no player either, so the one test below covers both cases, and
        // the match can be read after it.
        const auto player = match ? playerOf(*match, r.Args[1]) : std::nullopt;
        if (!player)
            return SampleReply::NotFound();
        Rng rng(Hash({match->Seed, uint64_t(player->Id), 0x4EA7}));
        // The squad number places the player along the pitch: number 5 of 20 is centred at 10 + 80
        // * 5 / 20 = 30. The lower bound of 1 prevents a division by zero for a team without
        // players.
        const double centreX = 10 + 80.0 * player->Number / std::max(1, s->GetWorld().PlayersPerTeam(player->Team));
        QList<std::shared_ptr<HeatmapLocation>> list;
        // One point is added for every two minutes of the match, so 90 minutes give 45. The
        // generator starts from the same seed each time, so the points already shown stay where
        // they are.
        const int points = int(ElapsedMinutes(MatchState(s->GetWorld(), *match), r.Now) / 2);
        for (int k = 0; k < points; ++k) {
            auto loc = std::make_shared<HeatmapLocation>();
            // Up to 25 either side of the centre can lead off the pitch, so the value is held
            // within 0 to 100.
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
        // The typed model is written first, and the groups are added to its JSON by hand. The
        // values are written as text, like the flat form of the match statistics.
        Json json = Write(stats);
        Json values = Json::object();
        values["groupName"] = "Summary";
        values["statisticsItems"] = Json::array({Json{{"goals", "Goals"}}, Json{{"minutesPlayed", "Minutes played"}}});
        // A player without an appearance still gets both figures, as "0"; only his rating is
        // missing.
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
        // The running score difference (positive while the home side leads) at the end of every minute
        // of the clock played so far; the quantum is the length of a period in minutes.
        const auto match = FindMatch(*s, r.Args[0]);
        if (!match)
            return SampleReply::NotFound();
        const MatchState state(s->GetWorld(), *match);
        auto graph = std::make_shared<ScoreGraph>();
        graph->Quantum = state.Profile().PeriodSeconds / 60;
        QList<std::shared_ptr<ScoreGraphPoint>> points;
        // Without a clock there are no minutes to place a score in, so such a sport answers with
        // an empty list of points, as does a match of low coverage.
        if (Records::FullCoverage(*match) && state.Profile().HasClock) {
            const int minutes = int(state.PlayedMinutes(r.Now));
            const auto& plays = state.Plays();
            // Both variables carry over from minute to minute: each play is added once, and a
            // minute without a score repeats the difference before it. A home goal in minute 12
            // and an away goal in minute 30 give 1 from 12 to 29 and 0 from then on. This needs
            // the plays in order of time, as the inner loop stops at the first that is still to
            // come.
            size_t next = 0;
            int diff = 0;
            for (int minute = 1; minute <= minutes; ++minute) {
                while (next < plays.size() && plays[next].At <= r.Now && plays[next].Minute <= minute) {
                    diff += plays[next].Side == 1 ? plays[next].Points : -plays[next].Points;
                    ++next;
                }
                auto p = std::make_shared<ScoreGraphPoint>();
                p->Minute = minute;
                p->Value = diff;
                points.append(p);
            }
        }
        graph->Points = points;
        return SampleReply::Json(Write(graph));
    });
}

} // namespace Qorvalynx::SampleService
