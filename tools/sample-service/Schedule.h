// The fixtures of the sample world: which matches each tournament plays on each day, at what time, and
// how a match id leads back to its fixture. A pure function of the world and the day.
#pragma once

#include "World.h"

#include <QHash>
#include <QList>
#include <optional>

namespace Qorvalynx::SampleService {

enum class MatchFate { Played, Postponed, Canceled };

struct MatchInfo
{
    int Id = 0;
    int Sport = 0;
    int Tournament = 0; // index
    int Home = 0;       // team index
    int Away = 0;       // team index
    qint64 Start = 0;   // Unix seconds
    int Day = 0;        // day number (see Schedule::DayNumber)
    int Round = 0;
    MatchFate Fate = MatchFate::Played;
    uint64_t Seed = 0;
};

// A tournament plays in seasons: each season is one double round robin (every side meets every other
// side twice, once at home), played a few matches a day so that the lists have matches at any hour;
// when the last round is played the next season starts. Seasons are numbered from the first day.
class Schedule
{
public:
    explicit Schedule(const World& world);

    const World& GetWorld() const { return _world; }

    // Matches of one season of the tournament: every side plays every other side twice.
    int SeasonMatches(int tournament) const;
    // Days a season of the tournament lasts.
    int SeasonLength(int tournament) const { return _plans[size_t(tournament)].Length; }
    // The season of the tournament that the day belongs to.
    int SeasonNumber(int tournament, int day) const;
    // The days of a season of the tournament: [first, last] day numbers.
    std::pair<int, int> SeasonDays(int tournament, int number) const;

    // Days are counted from 2020-01-01 UTC.
    static int DayNumber(qint64 timestamp);
    static qint64 DayStart(int day);

    // The matches of one sport on one UTC day, ordered by tournament priority, then start.
    QList<MatchInfo> Day(int sport, int day) const;
    // The match with this id, if the id names one.
    std::optional<MatchInfo> Find(int id) const;
    // The matches of a sport whose start lies in [from, to).
    QList<MatchInfo> StartingBetween(int sport, qint64 from, qint64 to) const;
    // The matches of one tournament on the days [firstDay, lastDay].
    QList<MatchInfo> TournamentMatches(int tournament, int firstDay, int lastDay) const;
    // The matches of one team on the days [firstDay, lastDay].
    QList<MatchInfo> TeamMatches(int team, int firstDay, int lastDay) const;

private:
    // How a tournament spreads its seasons over the days.
    struct Plan
    {
        int PerDay = 0; // matches a day (the last day of a season may have fewer)
        int Length = 1; // days of a season
        int Phase = 0;  // days by which its seasons are shifted, so that they do not all end together
    };

    QList<MatchInfo> Build(int sport, int day) const;

    const World& _world;
    std::vector<Plan> _plans; // by tournament index
    mutable QHash<qint64, QList<MatchInfo>> _cache;
};

} // namespace Qorvalynx::SampleService
