/*
 * Draws a complete match from its seed and then answers what it looks like at a given moment. The
 * constructor picks the drawing method for the kind of sport, which stores timed plays, sets or
 * deliveries, and then fixes the end of the match from the periods really played. The queries draw
 * no new match: At replays the stored events up to the time asked and derives score, clock and
 * status from them, and the scorecard, pitch time and final score are built in the same way. Since
 * the randomness comes from the match seed, the same match gives the same answers whenever it is
 * built again, provided the order of the random draws stays unchanged.
 */
#include "MatchState.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Qorvalynx::SampleService {

QString Ordinal(int n)
{
    // Numbers ending in 11, 12 or 13 keep "th" whatever their last digit: 21 gives 21st and 22
    // gives 22nd, but 11 gives 11th and 112 gives 112th.
    const int mod100 = n % 100;
    const char* suffix = "th";
    if (mod100 < 11 || mod100 > 13) {
        switch (n % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    return QString::number(n) + QLatin1String(suffix);
}

namespace {

// Count of successes with mean lambda, as a sum of trials.
int Draw(Rng& rng, double lambda)
{
    if (lambda <= 0)
        return 0;
    // About three trials per expected success, and at least one. A lambda of 1.8 gives 5 trials at
    // 0.36; a lambda of 0.2 gives one trial at 0.2. The result can therefore not exceed the number
    // of trials, which keeps freak scores out.
    const int trials = std::max(1, int(lambda * 3));
    const double p = std::min(1.0, lambda / trials);
    int n = 0;
    for (int i = 0; i < trials; ++i)
        n += rng.Chance(p) ? 1 : 0;
    return n;
}
} // namespace

MatchState::MatchState(const World& world, const MatchInfo& match)
    : _world(world), _match(match), _profile(SportProfiles()[size_t(match.Sport)])
{
    Rng rng(match.Seed ^ 0x5C0E);
    // This is the planned number of periods. The drawing methods for sets and innings replace it
    // with the number really played, so the end has to be computed after them.
    _periods = _profile.Periods;
    // A match postponed or cancelled is not played: no scores, cards or substitutions.
    if (_match.Fate != MatchFate::Played) {
        // A match that is not played still gets its full planned length as an end.
        _end = PeriodEnd(_periods - 1);
        return;
    }
    switch (_profile.Kind) {
    case ScoringKind::Goals:
    case ScoringKind::Points: DrawPlays(rng); break;
    case ScoringKind::Sets:
    case ScoringKind::Frames: DrawSets(rng); break;
    case ScoringKind::Innings:
        // Sport 7 is cricket, drawn ball by ball; the other innings sport is drawn as runs per
        // inning.
        if (_match.Sport == 7)
            DrawCricket(rng);
        else
            DrawInnings(rng);
        break;
    case ScoringKind::Racing: break;
    }
    _end = PeriodEnd(_periods - 1);
    // A cricket match is over with its last ball: the chase won, the overs bowled or the side all out.
    if (!_innings.empty() && !_innings.back().Balls.empty())
        _end = _innings.back().Balls.back().At;
}

int MatchState::AddedSeconds(int period) const
{
    // Football plays the added time its fourth official shows: one to five minutes a half.
    if (_match.Sport != 0 || period < 0)
        return 0;
    // Three further bits of the seed are shifted away for each period, so the halves differ but
    // stay the same on every call. With a seed of 8, the first half gets 60 * (1 + 3) = 240
    // seconds and the second 60 * (1 + 1) = 120.
    return 60 * (1 + int((_match.Seed >> (period * 3)) % 5));
}

qint64 MatchState::PeriodStart(int period) const
{
    // Added time in an earlier period pushes back the later ones. With periods of 2700 seconds, a
    // break of 900 and 240 seconds added to the first half, the second starts 3840 seconds after
    // the match does.
    qint64 start = _match.Start + qint64(period) * (_profile.PeriodSeconds + _profile.BreakSeconds);
    for (int p = 0; p < period; ++p)
        start += AddedSeconds(p);
    return start;
}

qint64 MatchState::PeriodEnd(int period) const
{
    return PeriodStart(period) + _profile.PeriodSeconds + AddedSeconds(period);
}

double MatchState::PlayedMinutes(qint64 now) const
{
    if (now < _match.Start)
        return 0;
    const auto m = At(std::min(now, _end));
    if (m.Period < 0)
        return 0;
    // The clamp holds the clock at the full period during added time and the break that follows.
    // Ten minutes into a second period of 2700 seconds gives (2700 + 600) / 60 = 55 minutes.
    const qint64 inPeriod = std::clamp<qint64>(std::min(now, _end) - PeriodStart(m.Period), 0, _profile.PeriodSeconds);
    return (qint64(m.Period) * _profile.PeriodSeconds + inPeriod) / 60.0;
}

int MatchState::ClockMinute(int period, qint64 offset) const
{
    // Minutes are counted from one, as in a match report: offset 0 of the first period is minute
    // 1, and 600 seconds into a second period of 2700 is minute 56. ClockMinuteAt counts whole
    // minutes elapsed and gives 55 for that same moment.
    return int((qint64(period) * _profile.PeriodSeconds + offset) / 60) + 1;
}

void MatchState::DrawPlays(Rng& rng)
{
    const auto& teams = _world.Teams();
    const double sh = teams[size_t(_match.Home)].Strength;
    const double sa = teams[size_t(_match.Away)].Strength;
    // The stronger side scores more, but where a match has many scoring plays a side's edge is a
    // small share of them: a basketball favourite wins by ten or twenty points, not by a hundred.
    const double playsPerSide = _profile.ScoresPerPeriod * _periods;
    // The edge shrinks with the square root of the expected plays. Up to about 2.5 plays a side it
    // counts in full; at 100 plays it is scaled to 0.16, so strengths of 90 and 60 give an edge of
    // 0.032 instead of 0.2.
    const double spread = std::min(1.0, 1.6 / std::sqrt(std::max(playsPerSide, 1.0)));
    const double edge = (sh - sa) / (sh + sa) * spread;
    // Indexed by side, where 1 is home and 2 is away; entry 0 is a filler. The home side gets a
    // small bonus: an edge of 0.2 gives 1.26 for home and 0.76 for away.
    const double factor[3] = {0, (1 + edge) * 1.05, (1 - edge) * 0.95};
    const int squad = _profile.PlayersPerTeam;
    const int len = _profile.PeriodSeconds;
    for (int p = 0; p < _periods; ++p) {
        for (int side = 1; side <= 2; ++side) {
            const int n = Draw(rng, _profile.ScoresPerPeriod * factor[side]);
            for (int i = 0; i < n; ++i) {
                ScorePlay play;
                play.Period = p;
                play.Side = side;
                // Plays keep 30 seconds clear of both ends of the regular period. None falls into
                // added time or a break, so At and Period always agree.
                const int offset = rng.Between(30, len - 30);
                play.At = PeriodStart(p) + offset;
                play.Minute = ClockMinute(p, offset);
                // Seven in ten plays go to the upper half of the numbers, which in a squad of
                // eleven is 5 to 10. Number 0 never scores or assists. Squads of four or fewer
                // skip the chance draw altogether.
                play.Player = squad > 4 && rng.Chance(0.7) ? rng.Between(squad / 2, std::min(squad, 11) - 1)
                                                          : rng.Between(1, std::min(squad, 11) - 1);
                // An assist of -1 means there was none. A scorer drawn as his own helper loses the
                // assist instead of causing another draw.
                play.Assist = rng.Chance(0.6) ? rng.Between(1, std::min(squad, 11) - 1) : -1;
                if (play.Assist == play.Player)
                    play.Assist = -1;
                const int roll = rng.Below(100);
                switch (_match.Sport) {
                case 2: // basketball
                    play.Points = roll < 15 ? 1 : roll < 75 ? 2 : 3;
                    play.From = play.Points == 1 ? u"onepoint"_s : play.Points == 2 ? u"twopoints"_s : u"threepoints"_s;
                    break;
                case 8: // rugby
                    // Both 7 and 5 points are labelled as a try; the difference lies in the points
                    // alone.
                    play.Points = roll < 40 ? 7 : roll < 70 ? 5 : 3;
                    play.From = play.Points == 3 ? u"penalty"_s : u"try"_s;
                    break;
                case 9: // American football
                    play.Points = roll < 55 ? 7 : roll < 90 ? 3 : 6;
                    play.From = play.Points == 3 ? u"FG"_s : u"TD"_s;
                    break;
                case 15: // Australian rules
                    play.Points = roll < 55 ? 6 : 1;
                    play.From = play.Points == 6 ? u"goal"_s : u"onepoint"_s;
                    break;
                default:
                    play.Points = 1;
                    // Of a hundred goals, about 85 are plain, 9 are penalties and 6 are own goals.
                    // An own goal still counts for play.Side, like the others.
                    play.From = roll < 85 ? u"goal"_s : roll < 94 ? u"penalty"_s : u"owngoal"_s;
                    break;
                }
                _plays.push_back(play);
            }
        }
    }
    // The plays were drawn period by period and side by side. At stops at the first play later
    // than the time asked, so without this order it would miss goals.
    std::stable_sort(_plays.begin(), _plays.end(), [](const auto& a, const auto& b) { return a.At < b.At; });

    // Football-like sports book players and bring on substitutes: a couple of yellow cards a side, a
    // sending-off in about one match in ten (a straight red or a second yellow), three to five
    // substitutions in the second half of football.
    if (SportHasCards(_match.Sport)) {
        const int starters = std::min(squad, 11);
        for (int side = 1; side <= 2; ++side) {
            const int yellows = std::min(Draw(rng, _match.Sport == 0 ? 1.8 : 1.2), 5);
            std::vector<int> booked;
            for (int i = 0; i < yellows; ++i) {
                Booking b;
                const int p = rng.Below(_periods);
                const int offset = rng.Between(60, len - 60);
                b.At = PeriodStart(p) + offset;
                b.Minute = ClockMinute(p, offset);
                b.Side = side;
                b.Player = rng.Between(1, starters - 1);
                b.Colour = u"Yellow"_s;
                if (std::find(booked.begin(), booked.end(), b.Player) != booked.end())
                    continue; // a second yellow is drawn below, as a sending-off
                booked.push_back(b.Player);
                _bookings.push_back(b);
            }
            if (_match.Sport == 0) {
                // The numbers are fixed so that no two substitutions touch the same player: 1 goes
                // off for 11, 3 for 12, 5 for 13, 7 for 14 and 9 for 15. Starters with even
                // numbers therefore stay on unless sent off.
                const int subs = rng.Between(3, 5);
                for (int i = 0; i < subs; ++i) {
                    Substitution s;
                    const int offset = rng.Between(600, len - 120);
                    s.At = PeriodStart(_periods - 1) + offset;
                    s.Minute = ClockMinute(_periods - 1, offset);
                    s.Side = side;
                    s.PlayerOut = 1 + i * 2;
                    s.PlayerIn = 11 + i;
                    _subs.push_back(s);
                }
            }
            // Drawn once for each side: 1 - 0.95 * 0.95 is just under one match in ten.
            if (rng.Chance(0.05)) {
                Booking red;
                const int p = rng.Below(_periods);
                const int offset = rng.Between(60, len - 60);
                red.At = PeriodStart(p) + offset;
                red.Minute = ClockMinute(p, offset);
                red.Side = side;
                red.Player = rng.Between(1, starters - 1);
                red.Colour = u"Red"_s;
                // A player booked earlier gets his second yellow card.
                for (const auto& b : _bookings) {
                    // The list already holds the other side's bookings too, so the side must match
                    // as well as the number. The yellow card has to come strictly before the
                    // sending-off to turn it into a second one.
                    if (b.Side == side && b.Player == red.Player && b.At < red.At)
                        red.Colour = u"YellowRed"_s;
                }
                // Only a player on the pitch is sent off: not one taken off before.
                bool onPitch = true;
                for (const auto& s : _subs) {
                    if (s.Side == side && s.PlayerOut == red.Player && s.At <= red.At)
                        onPitch = false;
                }
                if (onPitch)
                    _bookings.push_back(red);
            }
        }
        // Both lists are sorted before Reconcile walks them, so changes are applied in the order
        // of play.
        std::stable_sort(_bookings.begin(), _bookings.end(), [](const auto& a, const auto& b) { return a.At < b.At; });
        std::stable_sort(_subs.begin(), _subs.end(), [](const auto& a, const auto& b) { return a.At < b.At; });
        Reconcile();
    }
}

void MatchState::Reconcile()
{
    // Who is on the pitch follows the substitutions and sendings-off: a player taken off hands on what
    // he would still have done to the one who came on for him; a player sent off does nothing more,
    // his yellow card after it and his substitution fall away and his goals go to a team-mate.
    for (const auto& s : _subs) {
        for (auto& play : _plays) {
            // Events at the very second of the substitution stay with the player going off.
            if (play.Side != s.Side || play.At <= s.At)
                continue;
            // The players coming on have numbers from 11 up, which are not drawn as scorers or
            // helpers. The swap can therefore not make someone assist his own goal.
            if (play.Player == s.PlayerOut)
                play.Player = s.PlayerIn;
            if (play.Assist == s.PlayerOut)
                play.Assist = s.PlayerIn;
        }
        for (auto& b : _bookings) {
            if (b.Side == s.Side && b.At > s.At && b.Player == s.PlayerOut)
                b.Player = s.PlayerIn;
        }
    }
    // The loop runs over a copy because the body erases from _bookings, which would invalidate the
    // iterators of a loop over the list itself.
    for (const auto& red : std::vector<Booking>(_bookings)) {
        if (!IsSendingOff(red))
            continue;
        // The comparison is strict, so the sending-off does not match itself and stays in the list
        // when later bookings are erased.
        const auto later = [&](qint64 at, int side, int player) { return side == red.Side && at > red.At && player == red.Player; };
        std::erase_if(_bookings, [&](const Booking& b) { return later(b.At, b.Side, b.Player); });
        std::erase_if(_subs, [&](const Substitution& s) { return later(s.At, s.Side, s.PlayerOut); });
        for (auto& play : _plays) {
            if (later(play.At, play.Side, play.Assist))
                play.Assist = -1;
            if (later(play.At, play.Side, play.Player)) {
                // The nearest forward still on the pitch scores instead.
                play.Player = red.Player == 10 ? 8 : 10;
                if (play.Assist == play.Player)
                    play.Assist = -1;
            }
        }
    }
}

bool MatchState::IsSendingOff(const Booking& booking)
{
    // Covers a straight red card and a second yellow; a single yellow does not take a player off.
    return booking.Colour == u"Red" || booking.Colour == u"YellowRed";
}

int MatchState::RedCards(int side, qint64 now) const
{
    // At reports a negative period when there is no play to speak of, and then no cards are shown
    // either.
    if (At(now).Period < 0)
        return 0;
    int n = 0;
    for (const auto& b : _bookings) {
        if (b.Side == side && b.At <= now && IsSendingOff(b))
            ++n;
    }
    return n;
}

int MatchState::Starters() const
{
    // The number who start on the pitch, which can be smaller than the squad. Sports without an
    // entry use the whole PlayersPerTeam.
    switch (_match.Sport) {
    case 0: case 7: case 9: return 11;           // football, cricket, American football
    case 2: return 5;                             // basketball
    case 3: case 4: return 6;                     // ice hockey, volleyball
    case 5: case 14: return 7;                    // handball, water polo
    case 8: return 15;                            // rugby
    case 10: return 9;                            // baseball
    case 13: return 5;                            // futsal
    case 15: return 18;                           // Australian rules
    default: return _profile.PlayersPerTeam;
    }
}

std::optional<std::pair<int, int>> MatchState::OnPitch(int side, int number, qint64 now) const
{
    const MatchMoment m = At(now);
    if (m.Period < 0)
        return std::nullopt;
    const qint64 until = std::min(now, _end);
    // Clock minutes [from, to) of the player's time on the pitch, so far.
    const int played = until >= _end ? _periods * _profile.PeriodSeconds / 60
                                     : std::min(_periods * _profile.PeriodSeconds / 60, ClockMinuteAt(until));
    // Football brings its substitutes on by the substitutions; the other sports change players on the
    // fly, so that everyone who can score has played.
    const int squad = _profile.PlayersPerTeam;
    // The bound of 11 matches the highest number that DrawPlays gives a play. A basketball squad
    // of 12 has 5 starters but 11 players appearing, so a scorer outside the first five still has
    // time on the pitch.
    const int appearing = _match.Sport == 0 ? Starters() : std::min(squad, std::max(Starters(), std::min(squad, 11)));
    // A start of -1 marks a player who has not come on. A substitution can still change it below.
    int from = number < appearing ? 0 : -1;
    int to = played;
    for (const auto& s : _subs) {
        if (s.Side != side || s.At > until)
            continue;
        if (s.PlayerIn == number)
            from = s.Minute;
        // The earliest exit wins, whether it is a substitution or a sending-off.
        if (s.PlayerOut == number)
            to = std::min(to, s.Minute);
    }
    for (const auto& b : _bookings) {
        if (b.Side == side && b.Player == number && b.At <= until && IsSendingOff(b))
            to = std::min(to, b.Minute);
    }
    if (from < 0)
        return std::nullopt;
    // A substitute who has just come on has a start from ClockMinute, which counts from one, but
    // an end from the elapsed minutes. Coming on at 60:20 gives 61 against 60, and the maximum
    // makes that an empty span (61, 61) instead of a negative one.
    return std::make_pair(from, std::max(from, to));
}

int MatchState::ClockMinuteAt(qint64 at) const
{
    // Minutes on the clock: the periods played so far, without breaks or added time.
    int period = 0;
    while (period + 1 < _periods && at >= PeriodStart(period + 1))
        ++period;
    // During a break or added time this stays at the end of the period, for example 45 after a
    // first half of 2700 seconds.
    const qint64 inPeriod = std::clamp<qint64>(at - PeriodStart(period), 0, _profile.PeriodSeconds);
    return int((qint64(period) * _profile.PeriodSeconds + inPeriod) / 60);
}

void MatchState::DrawSets(Rng& rng)
{
    const auto& teams = _world.Teams();
    const double sh = teams[size_t(_match.Home)].Strength;
    const double sa = teams[size_t(_match.Away)].Strength;
    const double pHome = sh / (sh + sa);
    // The planned periods are the most that can be played: 5 needs 3 wins, 3 needs 2. The loop
    // stops as soon as one side has them, so a one-sided match is shorter.
    const int need = _profile.Periods / 2 + 1;
    int wonHome = 0;
    int wonAway = 0;
    while (wonHome < need && wonAway < need) {
        const bool home = rng.Chance(pHome);
        SetResult set;
        int winner = 1;
        int loser = 0;
        if (_profile.Kind == ScoringKind::Frames) {
            winner = 1;
            loser = 0;
        } else if (_match.Sport == 1) { // tennis
            // One set in ten ends 7-6, one in ten 7-5, and the rest 6-0 to 6-4.
            const int roll = rng.Below(10);
            if (roll == 0) {
                winner = 7;
                loser = 6;
            } else if (roll == 1) {
                winner = 7;
                loser = 5;
            } else {
                winner = 6;
                loser = rng.Between(0, 4);
            }
        } else {
            // In sport 4, volleyball, the last possible set is played to 15 instead of the usual
            // target.
            const bool decider = wonHome == need - 1 && wonAway == need - 1 && _match.Sport == 4;
            const int target = decider ? 15 : _profile.SetTarget;
            loser = rng.Between(target / 2, target + 2);
            // A set must be won by two. With a target of 25, a loser on 23 gives 25-23, while 24
            // gives 26-24 and 27 gives 29-27.
            winner = loser >= target - 1 ? loser + 2 : target;
        }
        set.Home = home ? winner : loser;
        set.Away = home ? loser : winner;
        if (_match.Sport == 1 && winner == 7 && loser == 6) {
            // The loser of a tie-break gets at most 5, which keeps the winner on 7 two points
            // clear. Other sets leave the tie-break fields at their defaults.
            const int tl = rng.Between(0, 5);
            set.TieBreakHome = home ? 7 : tl;
            set.TieBreakAway = home ? tl : 7;
        }
        (home ? wonHome : wonAway)++;
        _sets.push_back(set);
    }
    // The constructor computes the end from this, so a match decided early also finishes early.
    _periods = int(_sets.size());
}

namespace {
// A Twenty20 innings: twenty overs of six legal balls, four overs at most a bowler.
constexpr int CricketOvers = 20;
constexpr int CricketBowlerOvers = 4;
// Squad numbers: the keeper, and the bowlers of a side (its last batters and two who bowl a little).
constexpr int CricketKeeper = 4;
// The order matters: DrawCricket weights the first five entries as main bowlers and the last two
// as part-timers.
constexpr int CricketBowlers[] = {10, 9, 8, 7, 6, 5, 3};
} // namespace

// Cricket: each side bats one innings, ball by ball, the side batting second chasing the first one's
// total. Every figure of the scorecard is then counted from these deliveries.
void MatchState::DrawCricket(Rng& rng)
{
    const auto& teams = _world.Teams();
    const bool homeFirst = (_match.Seed & 1) != 0;
    // A negative target marks the first innings, in which there is nothing to chase.
    int target = -1;
    for (int index = 0; index < 2; ++index) {
        InningsPlay innings;
        // The lowest bit of the seed decides who bats first; the other side gets the second
        // innings.
        innings.Side = (index == 0) == homeFirst ? 1 : 2;
        const double bat = teams[size_t(innings.Side == 1 ? _match.Home : _match.Away)].Strength;
        const double bowl = teams[size_t(innings.Side == 1 ? _match.Away : _match.Home)].Strength;
        // The better the batting side against the bowling, the more runs and the fewer wickets.
        const double edge = std::clamp((bat - bowl) / 100.0, -0.5, 0.5);
        // Strengths of 80 batting against 60 bowling give an edge of 0.2: the wicket chance falls
        // from 0.052 to about 0.048 and boundaries rise by 6 percent.
        const double wicketChance = 0.052 * (1 - 0.4 * edge);
        const double boundaryShift = 1 + 0.3 * edge;

        // Who bowls which over: never two overs in a row, at most four each.
        std::vector<int> overs(std::size(CricketBowlers), 0);
        std::vector<int> plan;
        int last = -1;
        for (int over = 0; over < CricketOvers; ++over) {
            int choice = -1;
            int best = -1;
            for (size_t k = 0; k < std::size(CricketBowlers); ++k) {
                if (int(k) == last || overs[k] >= CricketBowlerOvers)
                    continue;
                // The side's main bowlers first; the part-timers when they are needed.
                const int weight = (k < 5 ? 40 : 6) + rng.Below(30) - overs[k] * 4;
                // A main bowler weighs 40 to 69 and a part-timer 6 to 35, less 4 for each over
                // already bowled. A main bowler with three overs can drop to 28, so a part-timer
                // sometimes gets in ahead of him.
                if (weight > best) {
                    best = weight;
                    choice = int(k);
                }
            }
            // Keeps the index valid, and different from the last bowler's, should no candidate
            // have been chosen.
            if (choice < 0)
                choice = last == 0 ? 1 : 0;
            overs[size_t(choice)]++;
            plan.push_back(CricketBowlers[choice]);
            last = choice;
        }

        int striker = 0;
        int nonStriker = 1;
        int nextIn = 2;
        int runs = 0;
        int wickets = 0;
        int legal = 0;
        // An innings ends after 120 legal balls, at ten wickets, or once the chase has passed the
        // first total. Level is not enough: chasing 160, the side bats on until it has at least
        // 161, or finishes tied when balls or wickets run out.
        while (legal < CricketOvers * 6 && wickets < 10 && (target < 0 || runs <= target)) {
            Delivery d;
            d.Over = legal / 6;
            d.Bowler = plan[size_t(d.Over)];
            d.Striker = striker;
            d.NonStriker = nonStriker;
            // Of a thousand deliveries, about 35 are wides, 6 no-balls, 9 byes and 18 leg byes.
            // The rest can take a wicket or give runs off the bat.
            const int roll = rng.Below(1000);
            int ran = 0; // runs the batters ran, which decide who faces next
            if (roll < 35) {
                d.Extra = 'w';
                d.Extras = rng.Chance(0.06) ? 5 : rng.Chance(0.08) ? 2 : 1;
                // A wide worth 2 includes one run the batters ran, so they change ends. The values
                // 1 and 5 involve no running that would change the striker.
                ran = d.Extras == 2 ? 1 : 0;
            } else if (roll < 41) {
                d.Extra = 'n';
                d.Extras = 1;
                const int shot = rng.Below(100);
                d.Bat = shot < 45 ? 0 : shot < 80 ? 1 : shot < 90 ? 4 : shot < 95 ? 6 : 2;
                // A four or a six is not run, so the batters stay at their ends.
                ran = d.Bat == 4 || d.Bat == 6 ? 0 : d.Bat;
            } else if (roll < 50) {
                d.Extra = 'b';
                d.Extras = rng.Chance(0.15) ? 4 : 1;
                ran = d.Extras == 4 ? 0 : 1;
            } else if (roll < 68) {
                d.Extra = 'l';
                d.Extras = rng.Chance(0.1) ? 2 : 1;
                ran = d.Extras;
            } else if (rng.Chance(wicketChance)) {
                const int how = rng.Below(100);
                d.Wicket = how < 58 ? 3 : how < 76 ? 1 : how < 89 ? 2 : how < 96 ? 5 : 4;
                // Kind 5 is the one that can dismiss either batter. It can also bring a run, and
                // Card does not credit it to the bowler.
                d.Out = d.Wicket == 5 && rng.Chance(0.5) ? nonStriker : striker;
                if (d.Wicket == 3)
                    d.Fielder = rng.Chance(0.12) ? CricketKeeper : rng.Below(11);
                else if (d.Wicket == 4)
                    d.Fielder = CricketKeeper;
                else if (d.Wicket == 5)
                    d.Fielder = rng.Below(11);
                if (d.Wicket == 5) {
                    d.Bat = rng.Chance(0.4) ? 1 : 0;
                    ran = d.Bat;
                }
            } else {
                const int shot = rng.Below(1000);
                // With even sides, a thousand shots give 115 fours, 48 sixes, 390 singles, 90
                // twos, 10 threes and 347 without a run. A stronger batting side gains its
                // boundaries at the cost of the scoreless balls.
                const int four = int(115 * boundaryShift);
                const int six = int(48 * boundaryShift);
                d.Bat = shot < four ? 4 : shot < four + six ? 6 : shot < four + six + 390 ? 1 : shot < four + six + 480 ? 2
                      : shot < four + six + 490 ? 3 : 0;
                ran = d.Bat == 4 || d.Bat == 6 ? 0 : d.Bat;
            }
            runs += d.Runs();
            if (d.Legal())
                ++legal;
            // The ends are swapped before a wicket is handled. The newcomer then takes the end at
            // which the dismissed batter, known by his number, would have stood.
            if (ran % 2 == 1)
                std::swap(striker, nonStriker);
            if (d.Wicket != 0) {
                ++wickets;
                // Batters come in by number, from 2 to 10, for the first nine wickets. The tenth
                // has nobody left to send in.
                if (wickets < 10) {
                    (d.Out == striker ? striker : nonStriker) = nextIn++;
                }
            }
            // The batters change ends after each over. Testing the delivery too is needed because
            // a wide bowled straight after a completed over leaves legal at a multiple of six and
            // would swap them again.
            if (d.Legal() && legal % 6 == 0)
                std::swap(striker, nonStriker);
            innings.Balls.push_back(d);
        }
        // The deliveries spread over the innings' time, one about every 36 seconds.
        const qint64 start = PeriodStart(index);
        // If 36 seconds a ball would overrun the period, the balls are packed closer. With 125
        // balls in 4200 seconds the slot is 4200 / 126 = 33, and the last ball falls at 4125,
        // inside the innings.
        const qint64 slot = std::min<qint64>(36, _profile.PeriodSeconds / qint64(innings.Balls.size() + 1));
        for (size_t k = 0; k < innings.Balls.size(); ++k)
            innings.Balls[k].At = start + qint64(k + 1) * slot;
        // The first innings' total becomes the target of the second, so the two must be drawn in
        // this order.
        target = runs;
        _innings.push_back(std::move(innings));
    }
    _periods = 2;
}

InningsCard MatchState::Card(int index, qint64 now) const
{
    InningsCard card;
    card.Number = index + 1;
    // An index outside the drawn innings gives a card with nothing but its number. An innings that
    // has not begun also names its side.
    if (index < 0 || index >= int(_innings.size()))
        return card;
    const InningsPlay& innings = _innings[size_t(index)];
    card.Side = innings.Side;
    if (now < InningsStart(index) || innings.Balls.empty())
        return card;
    // Finds the batter's line or appends a new one. The reference points into a vector, so it is
    // valid only until a later call appends another batter.
    auto batter = [&](int player) -> InningsCard::Batter& {
        for (auto& b : card.Batters)
            if (b.Player == player)
                return b;
        card.Batters.push_back({});
        card.Batters.back().Player = player;
        return card.Batters.back();
    };
    auto bowler = [&](int player) -> InningsCard::Bowler& {
        for (auto& b : card.Bowlers)
            if (b.Player == player)
                return b;
        card.Bowlers.push_back({});
        card.Bowlers.back().Player = player;
        return card.Bowlers.back();
    };
    // The openers walk out together; each wicket that leaves a pair in begins a partnership.
    batter(0);
    batter(1);
    card.Partnerships.push_back({0, 1, 0, 0});
    int overConceded = 0;
    size_t bowled = 0;
    for (const auto& d : innings.Balls) {
        if (d.At > now)
            break;
        // Counts the deliveries seen and so is also the index of the next one, which is used below
        // to tell who comes in and who is facing.
        ++bowled;
        auto& by = bowler(d.Bowler);
        {
            // The block ends this reference early, because the wicket handling below can add
            // batters and move the vector.
            auto& striker = batter(d.Striker);
            striker.Runs += d.Bat;
            // A wide does not count as a ball faced, while a no-ball does.
            if (d.Extra != 'w')
                ++striker.Balls;
            striker.Fours += d.Bat == 4 ? 1 : 0;
            striker.Sixes += d.Bat == 6 ? 1 : 0;
        }
        switch (d.Extra) {
        // The card adds up the runs given away, but the bowler's figure counts deliveries: a wide
        // worth 5 adds 5 to the card and 1 to the bowler.
        case 'w': card.Wides += d.Extras; ++by.Wides; break;
        case 'n': card.NoBalls += d.Extras; ++by.NoBalls; break;
        case 'b': card.Byes += d.Extras; break;
        case 'l': card.LegByes += d.Extras; break;
        default: break;
        }
        by.Runs += d.Conceded();
        overConceded += d.Conceded();
        card.Runs += d.Runs();
        card.Partnerships.back().Runs += d.Runs();
        if (d.Extra != 'w')
            ++card.Partnerships.back().Balls;
        if (d.Legal()) {
            ++card.LegalBalls;
            ++by.Balls;
            // Every sixth legal ball completes an over. It is a maiden if nothing was conceded
            // since the last reset, extra deliveries included.
            if (card.LegalBalls % 6 == 0) {
                by.Maidens += overConceded == 0 ? 1 : 0;
                overConceded = 0;
            }
        }
        if (d.Wicket != 0) {
            ++card.Wickets;
            auto& out = batter(d.Out);
            out.Wicket = d.Wicket;
            // A dismissal of kind 5 has no bowler to credit, marked by -1.
            out.Bowler = d.Wicket == 5 ? -1 : d.Bowler;
            out.Fielder = d.Fielder;
            // The score and ball count at the fall include this delivery, which was added above.
            out.FallScore = card.Runs;
            out.FallBalls = card.LegalBalls;
            if (d.Wicket != 5)
                ++by.Wickets;
            // The next delivery names the batter who came in.
            if (bowled < innings.Balls.size()) {
                // The newcomer is whoever of the next pair did not stay, whichever end he stands
                // at. If 0 is out, 1 stays and the next pair is 2 and 1, then 2 came in. This
                // looks at the next delivery even if it is later than now, so the new batter
                // appears at once. A wicket on the last ball starts no partnership.
                const auto& next = innings.Balls[bowled];
                const int stays = d.Out == d.Striker ? d.NonStriker : d.Striker;
                const int in = next.Striker == stays ? next.NonStriker : next.Striker;
                batter(in);
                card.Partnerships.push_back({stays, in, 0, 0});
            }
        }
    }
    card.Closed = bowled == innings.Balls.size();
    // While the innings goes on, the coming delivery tells who is facing and bowling, with the
    // changes of ends already applied.
    if (!card.Closed) {
        const auto& next = innings.Balls[bowled];
        card.Striker = next.Striker;
        card.NonStriker = next.NonStriker;
        card.CurrentBowler = next.Bowler;
    }
    std::stable_sort(card.Batters.begin(), card.Batters.end(), [](const auto& x, const auto& y) { return x.Player < y.Player; });
    return card;
}

void MatchState::DrawInnings(Rng& rng)
{
    // baseball: runs per half-inning; extra innings until the score is not level
    int home = 0;
    int away = 0;
    // Nine innings are always played, since index 8 is the ninth, and up to three more while the
    // score is level.
    for (int inning = 0; inning < 12; ++inning) {
        auto runs = [&] {
            const int roll = rng.Below(100);
            return roll < 68 ? 0 : roll < 84 ? 1 : roll < 94 ? 2 : 3;
        };
        SetResult set;
        // The away side is drawn first. Swapping the two calls would change the result of every
        // seed.
        set.Away = runs();
        set.Home = runs();
        home += set.Home;
        away += set.Away;
        _sets.push_back(set);
        if (inning >= 8 && home != away)
            break;
    }
    // Still level after twelve innings, the home side gets one more run in the last, so a match
    // always has a winner.
    if (home == away)
        _sets.back().Home += 1;
    _periods = int(_sets.size());
}

std::pair<int, int> MatchState::FinalScore() const
{
    // At treats any time from the end onwards as finished, so this is the complete score. In a
    // match of sets or frames it counts those won, not the points in them.
    const auto m = At(_end + 1);
    return {m.Home.Current, m.Away.Current};
}

MatchMoment MatchState::At(qint64 now) const
{
    MatchMoment m;
    if (_match.Fate == MatchFate::Postponed) {
        m.Type = u"postponed"_s;
        m.Code = 60;
        m.Description = u"Postponed"_s;
        return m;
    }
    if (_match.Fate == MatchFate::Canceled) {
        m.Type = u"canceled"_s;
        m.Code = 70;
        m.Description = u"Canceled"_s;
        return m;
    }
    // Racing stays at this state at all times, since no score is drawn for it.
    if (now < _match.Start || _profile.Kind == ScoringKind::Racing) {
        m.Type = u"notstarted"_s;
        m.Description = u"Not started"_s;
        return m;
    }
    const int len = _profile.PeriodSeconds;
    const bool finished = now >= _end;
    // A finished match is looked at from its end, so the period found below does not depend on how
    // long ago it was over.
    const qint64 at = finished ? _end : now;
    int period = 0;
    while (period + 1 < _periods && PeriodStart(period + 1) <= at)
        ++period;
    const qint64 inPeriod = at - PeriodStart(period);
    m.Period = period;
    // Past the regular and added time of the period but before the next one starts.
    m.InBreak = !finished && at >= PeriodEnd(period);
    m.PeriodStart = PeriodStart(period);
    // The clock runs on through the match without breaks: a second period of 2700 seconds starts
    // at 2700 and has its maximum at 5400.
    m.ClockInitial = qint64(period) * len;
    m.ClockMax = qint64(period + 1) * len;
    m.LastChange = m.InBreak ? PeriodEnd(period) : m.PeriodStart;
    m.LastChangeKey = u"status.code"_s;
    // A cricket innings may close before its time is up: the break runs from its last ball.
    if (_match.Sport == 7 && !finished && period + 1 < int(_innings.size()) && !_innings[size_t(period)].Balls.empty()
        && now >= _innings[size_t(period)].Balls.back().At) {
        m.InBreak = true;
        m.LastChange = _innings[size_t(period)].Balls.back().At;
    }
    // The share of the period played, used to reveal stored set and inning scores bit by bit.
    // Added time can run past the regular length, hence the cap at 1.
    const double fraction = finished || m.InBreak ? 1.0 : std::min(1.0, double(inPeriod) / len);

    switch (_profile.Kind) {
    case ScoringKind::Goals:
    case ScoringKind::Points: {
        m.Home.Periods.assign(size_t(period + 1), 0);
        m.Away.Periods.assign(size_t(period + 1), 0);
        for (const auto& play : _plays) {
            // Relies on the plays being sorted by time. A play that has happened belongs to the
            // current period or an earlier one, so the index into Periods stays in range.
            if (play.At > now)
                break;
            SideScore& s = play.Side == 1 ? m.Home : m.Away;
            s.Current += play.Points;
            s.Periods[size_t(play.Period)] += play.Points;
            // During a break LastChange is already the end of the period, and goals before it
            // leave that untouched.
            if (play.At >= m.LastChange) {
                m.LastChange = play.At;
                m.LastChangeKey = play.Side == 1 ? u"homeScore.current"_s : u"awayScore.current"_s;
            }
        }
        break;
    }
    case ScoringKind::Sets:
    case ScoringKind::Frames: {
        for (int i = 0; i <= period; ++i) {
            const auto& set = _sets[size_t(i)];
            const bool done = i < period || fraction >= 1.0;
            // A running set shows its final score scaled down: halfway through a 6-4 set it reads
            // 3-2. Only a completed set counts as won and shows its tie-break; until then the
            // tie-break is -1.
            const int h = done ? set.Home : int(set.Home * fraction);
            const int a = done ? set.Away : int(set.Away * fraction);
            if (_profile.Kind == ScoringKind::Sets) {
                m.Home.Periods.push_back(h);
                m.Away.Periods.push_back(a);
                m.Home.TieBreaks.push_back(done ? set.TieBreakHome : -1);
                m.Away.TieBreaks.push_back(done ? set.TieBreakAway : -1);
            }
            if (done) {
                (set.Home > set.Away ? m.Home : m.Away).Current += 1;
            }
        }
        if (_match.Sport == 1 && !finished && !m.InBreak) {
            static const char* const points[] = {"0", "15", "30", "40"};
            // The points inside a game are not stored. Seeding with the match and the current
            // block of 40 seconds gives the same points to requests within one block.
            Rng r(Hash({_match.Seed, uint64_t(now / 40)}));
            m.Home.Point = QLatin1String(points[r.Below(4)]);
            m.Away.Point = QLatin1String(points[r.Below(4)]);
        }
        break;
    }
    case ScoringKind::Innings: {
        if (_match.Sport == 7) {
            for (int i = 0; i <= period && i < int(_innings.size()); ++i) {
                // The card stops at the time asked, so an innings still going on gives a partial
                // total and a past one its full total.
                const InningsCard card = Card(i, now);
                SideScore& side = card.Side == 1 ? m.Home : m.Away;
                side.Current = card.Runs;
                side.Wickets = card.Wickets;
                side.Overs = card.Overs();
                side.RunRate = card.RunRate();
                side.Periods.push_back(card.Runs);
                for (const auto& d : _innings[size_t(i)].Balls) {
                    if (d.At > now)
                        break;
                    // Moves the last change to the latest ball that brought runs or a wicket;
                    // other deliveries leave it as it is.
                    if ((d.Runs() > 0 || d.Wicket != 0) && d.At >= m.LastChange) {
                        m.LastChange = d.At;
                        m.LastChangeKey = card.Side == 1 ? u"homeScore.current"_s : u"awayScore.current"_s;
                    }
                }
            }
        } else {
            for (int i = 0; i <= period; ++i) {
                const auto& inn = _sets[size_t(i)];
                const double f = i < period ? 1.0 : fraction;
                // The away side bats in the first half of an inning and the home side in the
                // second. At a fraction of 0.75 the away runs are complete and the home side shows
                // half of its own.
                const int away = f >= 0.5 ? inn.Away : int(inn.Away * f * 2);
                const int home = f >= 1.0 ? inn.Home : f > 0.5 ? int(inn.Home * (f - 0.5) * 2) : 0;
                m.Away.Periods.push_back(away);
                m.Home.Periods.push_back(home);
                m.Away.Current += away;
                m.Home.Current += home;
            }
            // A generator of its own, restarted from the seed on each call, keeps the hits and
            // errors from jumping between requests. The order of the four draws must stay as it
            // is.
            Rng r(_match.Seed ^ 0xB17);
            m.Home.Hits = m.Home.Current * 2 + r.Below(3);
            m.Away.Hits = m.Away.Current * 2 + r.Below(3);
            m.Home.Errors = r.Below(3);
            m.Away.Errors = r.Below(3);
        }
        break;
    }
    case ScoringKind::Racing: break;
    }

    if (finished) {
        m.Type = u"finished"_s;
        m.Code = 100;
        m.Description = u"Ended"_s;
        m.End = _end;
        // 1 stands for a home win, 2 for an away win and 3 for a level score.
        m.WinnerCode = m.Home.Current > m.Away.Current ? 1 : m.Home.Current < m.Away.Current ? 2 : 3;
        m.LastChange = _end;
        m.LastChangeKey = u"status.type"_s;
        return m;
    }
    m.Type = u"inprogress"_s;
    const int n = period + 1;
    if (m.InBreak && _match.Sport == 7) {
        m.Code = 30;
        m.Description = u"Innings break"_s;
        return m;
    }
    if (m.InBreak) {
        // Half time comes in the matches played in halves or quarters; a match of sets decided in two
        // has no half.
        const bool timed = _profile.Kind == ScoringKind::Goals || _profile.Kind == ScoringKind::Points;
        // With two periods the half comes after the first, with four after the second. Other
        // breaks are a plain pause.
        const bool half = timed && ((_periods == 2 && period == 0) || (_periods == 4 && period == 1));
        m.Code = half ? 31 : 30;
        m.Description = half ? u"Halftime"_s : u"Pause"_s;
        return m;
    }
    switch (_profile.Kind) {
    case ScoringKind::Goals:
    case ScoringKind::Points:
        // The planned number of periods tells halves, quarters and other periods apart. The codes
        // count up from a base for each: 6 and 7 for halves, 13 to 16 for quarters, and from 1 for
        // the rest.
        if (_profile.Periods == 2) {
            m.Code = 6 + period;
            m.Description = Ordinal(n) + u" half"_s;
        } else if (_profile.Periods == 4) {
            m.Code = 13 + period;
            m.Description = Ordinal(n) + u" quarter"_s;
        } else {
            m.Code = 1 + period;
            m.Description = Ordinal(n) + u" period"_s;
        }
        break;
    case ScoringKind::Sets:
        m.Code = 8 + period;
        m.Description = Ordinal(n) + u" set"_s;
        break;
    case ScoringKind::Frames:
        // Frames and legs share one code, so the number in the description is what tells them
        // apart.
        m.Code = 20;
        m.Description = (_match.Sport == 12 ? u"Leg "_s : u"Frame "_s) + QString::number(n);
        break;
    case ScoringKind::Innings:
        m.Code = _match.Sport == 7 ? 20 + period : 401 + period;
        m.Description = Ordinal(n) + (_match.Sport == 7 ? u" innings"_s : u" inning"_s);
        break;
    case ScoringKind::Racing: break;
    }
    return m;
}

} // namespace Qorvalynx::SampleService
