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
    double Overs = 0;         // cricket
    int Hits = 0;             // baseball
    int Errors = 0;           // baseball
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
    const std::vector<ScorePlay>& Plays() const { return _plays; }
    const std::vector<Booking>& Bookings() const { return _bookings; }
    const std::vector<Substitution>& Substitutions() const { return _subs; }
    const std::vector<SetResult>& Sets() const { return _sets; }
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
    int _periods = 0;
    qint64 _end = 0;
};

} // namespace Qorvalynx::SampleService
