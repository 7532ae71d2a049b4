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

// A league plays in seasons of a year, one after the other: from July to June (named "2026/2027") in
// the sports played through the winter, the calendar year ("2026") in the others. In a season every
// side meets every other side a number of times (twice in football, once at home and once away), the
// matches spread evenly over the season's days. The tournaments of the individual sports play short
// seasons, one after the other, a few matches a day. Seasons are numbered from the first day.
class Schedule
{
public:
    explicit Schedule(const World& world);

    const World& GetWorld() const { return _world; }

    // Matches of one season of the tournament.
    int SeasonMatches(int tournament) const;
    // Whether the tournament's seasons run from July to June (and are named by the two years).
    bool SplitYear(int tournament) const { return _plans[size_t(tournament)].Annual && _plans[size_t(tournament)].Split; }
    // Whether the tournament's seasons are those of a year.
    bool Annual(int tournament) const { return _plans[size_t(tournament)].Annual; }
    // Whether the tournament is one edition of a competition (the fixed "Euro 2016"): one season,
    // played in its year, in groups of four sides each meeting the others once.
    bool Edition(int tournament) const { return _plans[size_t(tournament)].Edition; }
    // Whether the season of this number exists (an edition has only its own).
    bool HasSeason(int tournament, int number) const { return !Edition(tournament) || number == 0; }
    static constexpr int EditionGroupSize = 4;
    // The season of the tournament that the day belongs to.
    int SeasonNumber(int tournament, int day) const;
    // The days of a season of the tournament: [first, last] day numbers.
    std::pair<int, int> SeasonDays(int tournament, int number) const;

    // Days are counted from 2010-01-01 UTC.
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
        bool Annual = false;  // seasons of a year
        bool Edition = false; // one season: the edition of the year its name gives
        bool Split = false;   // from July to June
        int Meetings = 2;     // times two sides meet in a season
        int PerDay = 0; // short seasons: matches a day (the last day of a season may have fewer)
        int Length = 1; // short seasons: days of a season
        int Phase = 0;  // short seasons: days by which they are shifted, so that they do not all end together
    };
    // The season's match indexes [first, last) played on a day of the season.
    std::pair<int, int> DayIndexes(int tournament, int season, int day) const;

    QList<MatchInfo> Build(int sport, int day) const;

    const World& _world;
    std::vector<Plan> _plans; // by tournament index
    mutable QHash<qint64, QList<MatchInfo>> _cache;
};

} // namespace Qorvalynx::SampleService
