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
    switch (_profile.Kind) {
    case ScoringKind::Goals:
    case ScoringKind::Points: DrawPlays(rng); break;
    case ScoringKind::Sets:
    case ScoringKind::Frames: DrawSets(rng); break;
    case ScoringKind::Innings:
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
    return 60 * (1 + int((_match.Seed >> (period * 3)) % 5));
}

qint64 MatchState::PeriodStart(int period) const
{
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
    const qint64 inPeriod = std::clamp<qint64>(std::min(now, _end) - PeriodStart(m.Period), 0, _profile.PeriodSeconds);
    return (qint64(m.Period) * _profile.PeriodSeconds + inPeriod) / 60.0;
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
    // red card in about one match in ten, never two bookings of one player.
    if (SportHasCards(_match.Sport)) {
        const double yellows = _match.Sport == 0 ? 1.9 : _match.Sport == 5 ? 1.6 : 1.2;
        const double red = _match.Sport == 0 ? 0.05 : 0.04;
        const int field = std::min(squad, 11) - 1; // the outfield starters are 1 .. field
        for (int side = 1; side <= 2; ++side) {
            std::vector<int> booked;
            auto book = [&](const QString& colour) {
                if (int(booked.size()) >= field)
                    return;
                int player = rng.Between(1, field);
                while (std::find(booked.begin(), booked.end(), player) != booked.end())
                    player = player % field + 1;
                booked.push_back(player);
                Booking b;
                const int p = rng.Below(_periods);
                const int offset = rng.Between(60, len - 60);
                b.At = PeriodStart(p) + offset;
                b.Minute = ClockMinute(p, offset);
                b.Side = side;
                b.Player = player;
                b.Colour = colour;
                _bookings.push_back(b);
            };
            const int cards = Draw(rng, yellows);
            for (int i = 0; i < cards; ++i)
                book(u"Yellow"_s);
            if (rng.Chance(red))
                book(u"Red"_s);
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
        }
        std::stable_sort(_bookings.begin(), _bookings.end(), [](const auto& a, const auto& b) { return a.At < b.At; });
        std::stable_sort(_subs.begin(), _subs.end(), [](const auto& a, const auto& b) { return a.At < b.At; });

        // A player sent off is not taken off later: another one is.
        for (const auto& b : _bookings) {
            if (b.Colour != u"Red")
                continue;
            for (auto& sub : _subs) {
                if (sub.Side != b.Side || sub.PlayerOut != b.Player || sub.At <= b.At)
                    continue;
                for (int other = 1; other <= field; ++other) {
                    const bool busy = std::any_of(_subs.begin(), _subs.end(), [&](const auto& x) { return x.Side == b.Side && x.PlayerOut == other; })
                                      || std::any_of(_bookings.begin(), _bookings.end(), [&](const auto& x) { return x.Side == b.Side && x.Player == other && x.Colour == u"Red"; });
                    if (!busy) {
                        sub.PlayerOut = other;
                        break;
                    }
                }
            }
        }
        // Who is on the pitch for a side at a moment, by squad number: a starter taken off hands his
        // goals and bookings to the substitute, a player sent off his goals to a team-mate.
        for (auto& play : _plays) {
            const int scorerSide = play.Side; // the incidents name the scorer from the scoring side
            for (const auto& sub : _subs) {
                if (sub.Side != scorerSide || sub.At >= play.At)
                    continue;
                if (play.Player == sub.PlayerOut)
                    play.Player = sub.PlayerIn;
                if (play.Assist == sub.PlayerOut)
                    play.Assist = sub.PlayerIn;
            }
            for (const auto& b : _bookings) {
                if (b.Colour != u"Red" || b.Side != scorerSide || b.At >= play.At)
                    continue;
                if (play.Player == b.Player)
                    play.Player = b.Player % field + 1;
                if (play.Assist == b.Player || play.Assist == play.Player)
                    play.Assist = -1;
            }
        }
        for (auto& b : _bookings) {
            for (const auto& sub : _subs) {
                if (sub.Side == b.Side && sub.At < b.At && b.Player == sub.PlayerOut)
                    b.Player = sub.PlayerIn;
            }
        }
    }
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

namespace {
// A Twenty20 innings: twenty overs of six legal balls, four overs at most a bowler.
constexpr int CricketOvers = 20;
constexpr int CricketBowlerOvers = 4;
// Squad numbers: the keeper, and the bowlers of a side (its last batters and two who bowl a little).
constexpr int CricketKeeper = 4;
constexpr int CricketBowlers[] = {10, 9, 8, 7, 6, 5, 3};
} // namespace

// Cricket: each side bats one innings, ball by ball, the side batting second chasing the first one's
// total. Every figure of the scorecard is then counted from these deliveries.
void MatchState::DrawCricket(Rng& rng)
{
    const auto& teams = _world.Teams();
    const bool homeFirst = (_match.Seed & 1) != 0;
    int target = -1;
    for (int index = 0; index < 2; ++index) {
        InningsPlay innings;
        innings.Side = (index == 0) == homeFirst ? 1 : 2;
        const double bat = teams[size_t(innings.Side == 1 ? _match.Home : _match.Away)].Strength;
        const double bowl = teams[size_t(innings.Side == 1 ? _match.Away : _match.Home)].Strength;
        // The better the batting side against the bowling, the more runs and the fewer wickets.
        const double edge = std::clamp((bat - bowl) / 100.0, -0.5, 0.5);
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
                if (weight > best) {
                    best = weight;
                    choice = int(k);
                }
            }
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
        while (legal < CricketOvers * 6 && wickets < 10 && (target < 0 || runs <= target)) {
            Delivery d;
            d.Over = legal / 6;
            d.Bowler = plan[size_t(d.Over)];
            d.Striker = striker;
            d.NonStriker = nonStriker;
            const int roll = rng.Below(1000);
            int ran = 0; // runs the batters ran, which decide who faces next
            if (roll < 35) {
                d.Extra = 'w';
                d.Extras = rng.Chance(0.06) ? 5 : rng.Chance(0.08) ? 2 : 1;
                ran = d.Extras == 2 ? 1 : 0;
            } else if (roll < 41) {
                d.Extra = 'n';
                d.Extras = 1;
                const int shot = rng.Below(100);
                d.Bat = shot < 45 ? 0 : shot < 80 ? 1 : shot < 90 ? 4 : shot < 95 ? 6 : 2;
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
                const int four = int(115 * boundaryShift);
                const int six = int(48 * boundaryShift);
                d.Bat = shot < four ? 4 : shot < four + six ? 6 : shot < four + six + 390 ? 1 : shot < four + six + 480 ? 2
                      : shot < four + six + 490 ? 3 : 0;
                ran = d.Bat == 4 || d.Bat == 6 ? 0 : d.Bat;
            }
            runs += d.Runs();
            if (d.Legal())
                ++legal;
            if (ran % 2 == 1)
                std::swap(striker, nonStriker);
            if (d.Wicket != 0) {
                ++wickets;
                if (wickets < 10) {
                    (d.Out == striker ? striker : nonStriker) = nextIn++;
                }
            }
            if (d.Legal() && legal % 6 == 0)
                std::swap(striker, nonStriker);
            innings.Balls.push_back(d);
        }
        // The deliveries spread over the innings' time, one about every 36 seconds.
        const qint64 start = PeriodStart(index);
        const qint64 slot = std::min<qint64>(36, _profile.PeriodSeconds / qint64(innings.Balls.size() + 1));
        for (size_t k = 0; k < innings.Balls.size(); ++k)
            innings.Balls[k].At = start + qint64(k + 1) * slot;
        target = runs;
        _innings.push_back(std::move(innings));
    }
    _periods = 2;
}

InningsCard MatchState::Card(int index, qint64 now) const
{
    InningsCard card;
    card.Number = index + 1;
    if (index < 0 || index >= int(_innings.size()))
        return card;
    const InningsPlay& innings = _innings[size_t(index)];
    card.Side = innings.Side;
    if (now < InningsStart(index) || innings.Balls.empty())
        return card;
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
        ++bowled;
        auto& by = bowler(d.Bowler);
        {
            auto& striker = batter(d.Striker);
            striker.Runs += d.Bat;
            if (d.Extra != 'w')
                ++striker.Balls;
            striker.Fours += d.Bat == 4 ? 1 : 0;
            striker.Sixes += d.Bat == 6 ? 1 : 0;
        }
        switch (d.Extra) {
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
            if (card.LegalBalls % 6 == 0) {
                by.Maidens += overConceded == 0 ? 1 : 0;
                overConceded = 0;
            }
        }
        if (d.Wicket != 0) {
            ++card.Wickets;
            auto& out = batter(d.Out);
            out.Wicket = d.Wicket;
            out.Bowler = d.Wicket == 5 ? -1 : d.Bowler;
            out.Fielder = d.Fielder;
            out.FallScore = card.Runs;
            out.FallBalls = card.LegalBalls;
            if (d.Wicket != 5)
                ++by.Wickets;
            // The next delivery names the batter who came in.
            if (bowled < innings.Balls.size()) {
                const auto& next = innings.Balls[bowled];
                const int stays = d.Out == d.Striker ? d.NonStriker : d.Striker;
                const int in = next.Striker == stays ? next.NonStriker : next.Striker;
                batter(in);
                card.Partnerships.push_back({stays, in, 0, 0});
            }
        }
    }
    card.Closed = bowled == innings.Balls.size();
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
    const bool finished = now >= _end;
    const qint64 at = finished ? _end : now;
    int period = 0;
    while (period + 1 < _periods && PeriodStart(period + 1) <= at)
        ++period;
    const qint64 inPeriod = at - PeriodStart(period);
    m.Period = period;
    m.InBreak = !finished && at >= PeriodEnd(period);
    m.PeriodStart = PeriodStart(period);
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
    const double fraction = finished || m.InBreak ? 1.0 : std::min(1.0, double(inPeriod) / len);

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
            for (int i = 0; i <= period && i < int(_innings.size()); ++i) {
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
    if (m.InBreak && _match.Sport == 7) {
        m.Code = 30;
        m.Description = u"Innings break"_s;
        return m;
    }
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
