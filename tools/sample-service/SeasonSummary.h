// A season of one tournament as far as it has been played: the table and the scorers, tallied from the
// finished matches of the schedule, so that standings agree with the match lists.
#pragma once

#include "Schedule.h"

#include <QHash>
#include <vector>

namespace Qorvalynx::SampleService {

struct TableEntry
{
    int Team = 0; // index
    int Played = 0;
    int Won = 0;
    int Drawn = 0;
    int Lost = 0;
    int For = 0;
    int Against = 0;
    int Points = 0;
    // Cricket: balls faced and balls bowled (a side bowled out counts its whole allotment).
    int BallsFaced = 0;
    int BallsBowled = 0;
};

struct ScorerEntry
{
    int Team = 0;   // index
    int Number = 0; // squad number
    int Goals = 0;
    int Assists = 0;
    int Matches = 0; // finished matches he played in
};

struct SeasonSummary
{
    std::vector<TableEntry> Table;     // in table order
    std::vector<ScorerEntry> Scorers;  // most goals first
    int Finished = 0;                  // matches counted
    int Round = 0;                     // latest round played
};

// The season (by its number, Schedule::SeasonNumber) of a tournament as far as it has been played at now.
SeasonSummary Summarize(const Schedule& schedule, int tournament, int season, qint64 now);

} // namespace Qorvalynx::SampleService
