#include "MatchState.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Qorvalynx::SampleService {

namespace {
QString Ordinal(int n)
{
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

// Count of successes with mean lambda, as a sum of trials.
int Draw(Rng& rng, double lambda)
{
    if (lambda <= 0)
        return 0;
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
    _periods = _profile.Periods;
    _end = _match.Start + qint64(_periods) * _profile.PeriodSeconds + qint64(_periods - 1) * _profile.BreakSeconds;
    // A match postponed or cancelled is not played: no scores, cards or substitutions.
    if (_match.Fate != MatchFate::Played)
        return;
    switch (_profile.Kind) {
    case ScoringKind::Goals:
    case ScoringKind::Points: DrawPlays(rng); break;
    case ScoringKind::Sets:
    case ScoringKind::Frames: DrawSets(rng); break;
    case ScoringKind::Innings: DrawInnings(rng); break;
    case ScoringKind::Racing: break;
    }
    _end = _match.Start + qint64(_periods) * _profile.PeriodSeconds + qint64(_periods - 1) * _profile.BreakSeconds;
}

qint64 MatchState::PeriodStart(int period) const
{
    return _match.Start + qint64(period) * (_profile.PeriodSeconds + _profile.BreakSeconds);
}

int MatchState::ClockMinute(int period, qint64 offset) const
{
    return int((qint64(period) * _profile.PeriodSeconds + offset) / 60) + 1;
}

void MatchState::DrawPlays(Rng& rng)
{
    const auto& teams = _world.Teams();
    const double sh = teams[size_t(_match.Home)].Strength;
    const double sa = teams[size_t(_match.Away)].Strength;
    const double factor[3] = {0, 2 * sh / (sh + sa) * 1.05, 2 * sa / (sh + sa) * 0.95};
    const int squad = _profile.PlayersPerTeam;
    const int len = _profile.PeriodSeconds;
    for (int p = 0; p < _periods; ++p) {
        for (int side = 1; side <= 2; ++side) {
            const int n = Draw(rng, _profile.ScoresPerPeriod * factor[side]);
            for (int i = 0; i < n; ++i) {
                ScorePlay play;
                play.Period = p;
                play.Side = side;
                const int offset = rng.Between(30, len - 30);
                play.At = PeriodStart(p) + offset;
                play.Minute = ClockMinute(p, offset);
                play.Player = squad > 4 && rng.Chance(0.7) ? rng.Between(squad / 2, std::min(squad, 11) - 1)
                                                          : rng.Between(1, std::min(squad, 11) - 1);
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
                    play.From = roll < 85 ? u"goal"_s : roll < 94 ? u"penalty"_s : u"owngoal"_s;
                    break;
                }
                _plays.push_back(play);
            }
        }
    }
    std::stable_sort(_plays.begin(), _plays.end(), [](const auto& a, const auto& b) { return a.At < b.At; });

    // Football-like sports book players and bring on substitutes: a couple of yellow cards a side, a
    // sending-off in about one match in ten (a straight red or a second yellow), three to five
    // substitutions in the second half of football.
    if (_match.Sport == 0 || _match.Sport == 13 || _match.Sport == 5) {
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
            if (play.Side != s.Side || play.At <= s.At)
                continue;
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
    for (const auto& red : std::vector<Booking>(_bookings)) {
        if (!IsSendingOff(red))
            continue;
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
    return booking.Colour == u"Red" || booking.Colour == u"YellowRed";
}

int MatchState::RedCards(int side, qint64 now) const
{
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
    const int appearing = _match.Sport == 0 ? Starters() : std::min(squad, std::max(Starters(), std::min(squad, 11)));
    int from = number < appearing ? 0 : -1;
    int to = played;
    for (const auto& s : _subs) {
        if (s.Side != side || s.At > until)
            continue;
        if (s.PlayerIn == number)
            from = s.Minute;
        if (s.PlayerOut == number)
            to = std::min(to, s.Minute);
    }
    for (const auto& b : _bookings) {
        if (b.Side == side && b.Player == number && b.At <= until && IsSendingOff(b))
            to = std::min(to, b.Minute);
    }
    if (from < 0)
        return std::nullopt;
    return std::make_pair(from, std::max(from, to));
}

int MatchState::ClockMinuteAt(qint64 at) const
{
    const int cycle = _profile.PeriodSeconds + _profile.BreakSeconds;
    const qint64 elapsed = std::max<qint64>(0, at - _match.Start);
    const int period = int(std::min<qint64>(elapsed / cycle, _periods - 1));
    const qint64 inPeriod = std::min<qint64>(elapsed - qint64(period) * cycle, _profile.PeriodSeconds);
    return int((qint64(period) * _profile.PeriodSeconds + inPeriod) / 60);
}

void MatchState::DrawSets(Rng& rng)
{
    const auto& teams = _world.Teams();
    const double sh = teams[size_t(_match.Home)].Strength;
    const double sa = teams[size_t(_match.Away)].Strength;
    const double pHome = sh / (sh + sa);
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
            const bool decider = wonHome == need - 1 && wonAway == need - 1 && _match.Sport == 4;
            const int target = decider ? 15 : _profile.SetTarget;
            loser = rng.Between(target / 2, target + 2);
            winner = loser >= target - 1 ? loser + 2 : target;
        }
        set.Home = home ? winner : loser;
        set.Away = home ? loser : winner;
        if (_match.Sport == 1 && winner == 7 && loser == 6) {
            const int tl = rng.Between(0, 5);
            set.TieBreakHome = home ? 7 : tl;
            set.TieBreakAway = home ? tl : 7;
        }
        (home ? wonHome : wonAway)++;
        _sets.push_back(set);
    }
    _periods = int(_sets.size());
}

void MatchState::DrawInnings(Rng& rng)
{
    if (_match.Sport == 7) { // cricket: one innings each, the second side chasing
        SetResult first;
        first.Home = rng.Between(110, 210);
        first.Wickets = rng.Between(3, 10);
        SetResult second;
        const bool chased = rng.Chance(0.5);
        second.Home = chased ? first.Home + rng.Between(1, 5) : rng.Between(first.Home / 2, first.Home - 1);
        second.Wickets = chased ? rng.Between(2, 8) : 10;
        _sets = {first, second};
        _periods = 2;
        return;
    }
    // baseball: runs per half-inning; extra innings until the score is not level
    int home = 0;
    int away = 0;
    for (int inning = 0; inning < 12; ++inning) {
        auto runs = [&] {
            const int roll = rng.Below(100);
            return roll < 68 ? 0 : roll < 84 ? 1 : roll < 94 ? 2 : 3;
        };
        SetResult set;
        set.Away = runs();
        set.Home = runs();
        home += set.Home;
        away += set.Away;
        _sets.push_back(set);
        if (inning >= 8 && home != away)
            break;
    }
    if (home == away)
        _sets.back().Home += 1;
    _periods = int(_sets.size());
}

std::pair<int, int> MatchState::FinalScore() const
{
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
    if (now < _match.Start || _profile.Kind == ScoringKind::Racing) {
        m.Type = u"notstarted"_s;
        m.Description = u"Not started"_s;
        return m;
    }
    const int len = _profile.PeriodSeconds;
    const int cycle = len + _profile.BreakSeconds;
    const bool finished = now >= _end;
    const qint64 elapsed = finished ? _end - _match.Start : now - _match.Start;
    int period = int(std::min<qint64>(elapsed / cycle, _periods - 1));
    const qint64 inPeriod = elapsed - qint64(period) * cycle;
    m.Period = period;
    m.InBreak = !finished && inPeriod >= len;
    m.PeriodStart = PeriodStart(period);
    m.ClockInitial = qint64(period) * len;
    m.ClockMax = qint64(period + 1) * len;
    m.LastChange = m.InBreak ? m.PeriodStart + len : m.PeriodStart;
    m.LastChangeKey = u"status.code"_s;
    const double fraction = finished || m.InBreak ? 1.0 : double(inPeriod) / len;

    switch (_profile.Kind) {
    case ScoringKind::Goals:
    case ScoringKind::Points: {
        m.Home.Periods.assign(size_t(period + 1), 0);
        m.Away.Periods.assign(size_t(period + 1), 0);
        for (const auto& play : _plays) {
            if (play.At > now)
                break;
            SideScore& s = play.Side == 1 ? m.Home : m.Away;
            s.Current += play.Points;
            s.Periods[size_t(play.Period)] += play.Points;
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
            Rng r(Hash({_match.Seed, uint64_t(now / 40)}));
            m.Home.Point = QLatin1String(points[r.Below(4)]);
            m.Away.Point = QLatin1String(points[r.Below(4)]);
        }
        break;
    }
    case ScoringKind::Innings: {
        if (_match.Sport == 7) {
            const bool homeFirst = (_match.Seed & 1) != 0;
            for (int i = 0; i <= period; ++i) {
                const auto& inn = _sets[size_t(i)];
                const double f = i < period ? 1.0 : fraction;
                SideScore& s = (i == 0) == homeFirst ? m.Home : m.Away;
                s.Current = int(inn.Home * f);
                s.Wickets = int(inn.Wickets * f);
                const int balls = int(120 * f);
                s.Overs = balls / 6 + (balls % 6) / 10.0;
                s.Periods.push_back(s.Current);
            }
        } else {
            for (int i = 0; i <= period; ++i) {
                const auto& inn = _sets[size_t(i)];
                const double f = i < period ? 1.0 : fraction;
                const int away = f >= 0.5 ? inn.Away : int(inn.Away * f * 2);
                const int home = f >= 1.0 ? inn.Home : f > 0.5 ? int(inn.Home * (f - 0.5) * 2) : 0;
                m.Away.Periods.push_back(away);
                m.Home.Periods.push_back(home);
                m.Away.Current += away;
                m.Home.Current += home;
            }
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
        m.WinnerCode = m.Home.Current > m.Away.Current ? 1 : m.Home.Current < m.Away.Current ? 2 : 3;
        m.LastChange = _end;
        m.LastChangeKey = u"status.type"_s;
        return m;
    }
    m.Type = u"inprogress"_s;
    const int n = period + 1;
    if (m.InBreak) {
        const bool half = (_periods == 2 && period == 0) || (_periods == 4 && period == 1);
        m.Code = half ? 31 : 30;
        m.Description = half ? u"Halftime"_s : u"Pause"_s;
        return m;
    }
    switch (_profile.Kind) {
    case ScoringKind::Goals:
    case ScoringKind::Points:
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
