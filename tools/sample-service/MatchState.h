// How a match unfolds: its scoring plays and sets are drawn once from the match's seed, and its state at
// any moment (status, clock, scores, incidents so far) follows from the time alone, so the same moment
// always gives the same answer and later moments move the match on.
#pragma once

#include "Random.h"
#include "Schedule.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace Qorvalynx::SampleService {

struct ScorePlay
{
    qint64 At = 0;    // Unix seconds
    int Period = 0;   // 0-based
    int Minute = 0;   // clock minute, 1-based
    int Side = 1;     // 1 home, 2 away
    int Points = 1;
    QString From;     // kind of score ("goal", "penalty", "try" ...)
    int Player = 0;   // squad number of the scorer
    int Assist = -1;  // squad number of the assistant, or -1
};

struct Booking
{
    qint64 At = 0;
    int Minute = 0;
    int Side = 1;
    int Player = 0;
    QString Colour; // "Yellow", "YellowRed" (a second yellow) or "Red"
};

struct Substitution
{
    qint64 At = 0;
    int Minute = 0;
    int Side = 1;
    int PlayerIn = 0;
    int PlayerOut = 0;
};

// One set, frame or innings unit with its final points per side.
struct SetResult
{
    int Home = 0;
    int Away = 0;
    int TieBreakHome = -1; // tennis tie-break points, or -1
    int TieBreakAway = -1;
    int Wickets = 0;       // cricket: wickets lost by the batting side
};

struct SideScore
{
    int Current = 0;
    std::vector<int> Periods; // per period or set, as far as played
    QString Point;            // tennis game points
    std::vector<int> TieBreaks;
    int Wickets = 0;          // cricket
    double Overs = 0;         // cricket: overs and balls as the scorer writes them (15.2 is 15 overs, 2 balls)
    double RunRate = 0;       // cricket: runs per six legal balls
    int Hits = 0;             // baseball
    int Errors = 0;           // baseball
};

// One delivery of a cricket innings, as the scorer writes it down. Players are squad numbers.
struct Delivery
{
    qint64 At = 0;
    int Over = 0;        // 0-based over of the innings
    int Bowler = 0;      // of the fielding side
    int Striker = 0;     // of the batting side
    int NonStriker = 0;
    int Bat = 0;         // runs off the bat, the striker's
    int Extras = 0;      // extra runs of the delivery
    char Extra = 0;      // 'w' wide, 'n' no-ball, 'b' bye, 'l' leg bye, 0 none
    int Wicket = 0;      // how a batter was out: 1 bowled, 2 lbw, 3 caught, 4 stumped, 5 run out; 0 none
    int Out = -1;        // the batter out (a run out may take the non-striker)
    int Fielder = -1;    // the catcher, the keeper or the fielder who ran him out
    bool Legal() const { return Extra != 'w' && Extra != 'n'; }
    int Runs() const { return Bat + Extras; }
    // Runs the bowler concedes: byes and leg byes are the fielders'.
    int Conceded() const { return Extra == 'b' || Extra == 'l' ? 0 : Bat + Extras; }
};

struct InningsPlay
{
    int Side = 1; // the batting side
    std::vector<Delivery> Balls;
};

// A cricket innings as far as it is bowled at a moment: every figure is counted from its deliveries.
struct InningsCard
{
    struct Batter
    {
        int Player = 0;
        int Runs = 0;
        int Balls = 0;  // balls faced: legal deliveries and no-balls, not wides
        int Fours = 0;
        int Sixes = 0;
        int Wicket = 0; // as Delivery::Wicket
        int Bowler = -1;
        int Fielder = -1;
        int FallScore = 0; // the side's score when he was out
        int FallBalls = -1; // the side's legal balls when he was out, -1 while not out
    };
    struct Bowler
    {
        int Player = 0;
        int Balls = 0;  // legal deliveries
        int Maidens = 0;
        int Runs = 0;
        int Wickets = 0;
        int Wides = 0;
        int NoBalls = 0;
    };
    struct Partnership
    {
        int First = 0;
        int Second = 0;
        int Runs = 0;
        int Balls = 0;
    };
    int Number = 1;
    int Side = 1;
    int Runs = 0;
    int Wickets = 0;
    int LegalBalls = 0;
    int Wides = 0;     // runs
    int NoBalls = 0;   // runs
    int Byes = 0;
    int LegByes = 0;
    int Penalties = 0;
    std::vector<Batter> Batters;         // in batting order
    std::vector<Bowler> Bowlers;         // in the order they came on
    std::vector<Partnership> Partnerships;
    int Striker = -1;  // at the crease, while the innings is in play
    int NonStriker = -1;
    int CurrentBowler = -1;
    bool Closed = false; // all out, overs bowled or target reached

    int Extras() const { return Wides + NoBalls + Byes + LegByes + Penalties; }
    // Overs as the scorer writes them: 92 legal balls are 15.2.
    static double OversOf(int balls) { return balls / 6 + (balls % 6) / 10.0; }
    double Overs() const { return OversOf(LegalBalls); }
    double RunRate() const { return LegalBalls > 0 ? Runs * 6.0 / LegalBalls : 0.0; }
};

struct MatchMoment
{
    QString Type;         // "notstarted", "inprogress", "finished", "postponed", "canceled"
    int Code = 0;
    QString Description;
    int Period = -1;      // current (or last) period, -1 before the start
    bool InBreak = false;
    qint64 PeriodStart = 0;      // Unix seconds at which the current period began
    qint64 ClockInitial = 0;     // clock seconds at PeriodStart
    qint64 ClockMax = 0;         // clock seconds at the regular end of the period
    SideScore Home;
    SideScore Away;
    int WinnerCode = 0;
    qint64 End = 0;              // Unix seconds of the end (known once finished)
    qint64 LastChange = 0;       // Unix seconds of the latest score or status change
    QString LastChangeKey;       // what changed last ("homeScore.current" ...)
};

// "1st", "2nd", "3rd", "4th" ... "11th", "12th", "13th", "21st".
QString Ordinal(int n);

class MatchState
{
public:
    MatchState(const World& world, const MatchInfo& match);

    const MatchInfo& Match() const { return _match; }
    const SportProfile& Profile() const { return _profile; }
    MatchMoment At(qint64 now) const;
    // When the match ends (for a match that is played).
    qint64 End() const { return _end; }
    qint64 PeriodStart(int period) const;
    // When a period ends: its regular length and the time added to it.
    qint64 PeriodEnd(int period) const;
    // Seconds added to a period beyond its regular length (football's added time), 0 elsewhere.
    int AddedSeconds(int period) const;
    // Minutes of the match clock played by a moment, added time left out (the whole match once over).
    double PlayedMinutes(qint64 now) const;
    const std::vector<ScorePlay>& Plays() const { return _plays; }
    const std::vector<Booking>& Bookings() const { return _bookings; }
    const std::vector<Substitution>& Substitutions() const { return _subs; }
    const std::vector<SetResult>& Sets() const { return _sets; }
    // Cricket: the innings ball by ball, in the order they are batted.
    const std::vector<InningsPlay>& Innings() const { return _innings; }
    // Cricket: innings `index` as far as it is bowled at the moment; an innings not yet begun has no
    // deliveries and Number index + 1.
    InningsCard Card(int index, qint64 now) const;
    // Cricket: when innings `index` begins.
    qint64 InningsStart(int index) const { return PeriodStart(index); }
    // Periods actually played (sets that were needed).
    int PeriodsPlayed() const { return _periods; }
    // Final score, for results and standings.
    std::pair<int, int> FinalScore() const;

    // A red card or a second yellow: the player leaves the pitch.
    static bool IsSendingOff(const Booking& booking);
    // Players sent off from the side (1 home, 2 away) by the moment.
    int RedCards(int side, qint64 now) const;
    // Players of a side who start the match (squad numbers 0 to Starters() - 1).
    int Starters() const;
    // The clock minutes [from, to) a player of the side (by squad number) has been on the pitch by the
    // moment, or none when he has not played (a substitute not brought on, a match not started).
    std::optional<std::pair<int, int>> OnPitch(int side, int number, qint64 now) const;

private:
    void DrawPlays(Rng& rng);
    void DrawSets(Rng& rng);
    void DrawInnings(Rng& rng);
    void DrawCricket(Rng& rng);
    int ClockMinute(int period, qint64 offset) const;
    // Clock minutes played by a moment (whole minutes, breaks not counted).
    int ClockMinuteAt(qint64 at) const;
    // Substitutions and sendings-off decide who can still score, assist or be booked.
    void Reconcile();

    const World& _world;
    MatchInfo _match;
    SportProfile _profile;
    std::vector<ScorePlay> _plays;
    std::vector<Booking> _bookings;
    std::vector<Substitution> _subs;
    std::vector<SetResult> _sets;
    std::vector<InningsPlay> _innings;
    int _periods = 0;
    qint64 _end = 0;
};

} // namespace Qorvalynx::SampleService
