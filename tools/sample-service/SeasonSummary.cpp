/*
 * Tallies the finished matches of one season into a sorted table and, for sports that score in
 * goals, a list of scorers. A single pass over the tournament's matches rebuilds the final state
 * of each and adds it to hashes keyed by team and by player. Points are worked out after that
 * pass, and the entries are then copied into vectors and sorted, since a hash has no dependable
 * order.
 */
#include "SeasonSummary.h"

#include "MatchState.h"

#include <algorithm>
#include <cmath>

namespace Qorvalynx::SampleService {

SeasonSummary Summarize(const Schedule& schedule, int tournament, int season, qint64 now)
{
    const World& world = schedule.GetWorld();
    const auto& info = world.Tournaments()[size_t(tournament)];
    const auto& profile = SportProfiles()[size_t(info.Sport)];
    SeasonSummary summary;
    QHash<int, TableEntry> table;
    // Every team gets its row before any match is read, so a side that has not played yet still
    // stands in the table with zeros.
    for (int team : info.Teams)
        table.insert(team, TableEntry{team});
    QHash<qint64, ScorerEntry> scorers;
    QHash<qint64, int> appearances; // by team * 100 + squad number
    const auto [first, last] = schedule.SeasonDays(tournament, season);
    // Later days are cut off here. Matches of the present day that are still running fall to the
    // End() test in the loop; one that ends exactly at now counts.
    const int lastDay = std::min(last, Schedule::DayNumber(now));
    const bool goals = profile.Kind == ScoringKind::Goals;
    for (const auto& m : schedule.TournamentMatches(tournament, first, lastDay)) {
        if (m.Fate != MatchFate::Played)
            continue;
        const MatchState state(world, m);
        if (state.End() > now)
            continue;
        const auto [home, away] = state.FinalScore();
        // Both rows exist already when the teams come from info.Teams, so neither lookup inserts.
        // An insertion by the second could rehash the table and leave h dangling.
        auto& h = table[m.Home];
        auto& a = table[m.Away];
        h.Played++;
        a.Played++;
        h.For += home;
        h.Against += away;
        a.For += away;
        a.Against += home;
        if (home > away) {
            h.Won++;
            a.Lost++;
        } else if (home < away) {
            a.Won++;
            h.Lost++;
        } else {
            h.Drawn++;
            a.Drawn++;
        }
        if (info.Sport == 7) {
            // Overs are written as overs and balls ("15.2" is 15 overs and 2 balls); a side bowled
            // out has used its twenty overs.
            const MatchMoment end = state.At(state.End());
            const auto balls = [](const SideScore& side) {
                if (side.Wickets >= 10)
                    return 120;
                const int overs = int(side.Overs);
                // 15.2 gives 15 * 6 + 2 = 92 balls. The rounding is needed because 15.2 - 15 comes
                // out slightly below 0.2, and truncating would lose a ball.
                return overs * 6 + int(std::lround((side.Overs - overs) * 10));
            };
            h.BallsFaced += balls(end.Home);
            h.BallsBowled += balls(end.Away);
            a.BallsFaced += balls(end.Away);
            a.BallsBowled += balls(end.Home);
        }
        if (goals) {
            for (int side = 1; side <= 2; ++side) {
                const int team = side == 1 ? m.Home : m.Away;
                for (int n = 0; n < profile.PlayersPerTeam; ++n) {
                    if (state.OnPitch(side, n, state.End()))
                        appearances[qint64(team) * 100 + n]++;
                }
            }
        }
        summary.Finished++;
        summary.Round = std::max(summary.Round, m.Round);
        if (goals) {
            for (const auto& play : state.Plays()) {
                if (play.From == u"owngoal")
                    continue; // no scorer's goal
                const int team = play.Side == 1 ? m.Home : m.Away;
                auto& s = scorers[qint64(team) * 100 + play.Player];
                s.Team = team;
                s.Number = play.Player;
                s.Goals += play.Points;
                if (play.Assist >= 0) {
                    // This lookup may insert and move the entries, which would invalidate s, so s
                    // must be filled in before it and not touched after it.
                    auto& assist = scorers[qint64(team) * 100 + play.Assist];
                    assist.Team = team;
                    assist.Number = play.Assist;
                    assist.Assists++;
                }
            }
        }
    }
    // Ten wins and four draws make 34 points in a goals sport and 24 in the others.
    const int win = profile.Kind == ScoringKind::Goals ? 3 : 2;
    const int draw = profile.Kind == ScoringKind::Goals ? 1 : 1;
    for (auto& e : table) {
        e.Points = e.Won * win + e.Drawn * draw;
        summary.Table.push_back(e);
    }
    std::sort(summary.Table.begin(), summary.Table.end(), [&](const TableEntry& x, const TableEntry& y) {
        if (x.Points != y.Points)
            return x.Points > y.Points;
        if (x.For - x.Against != y.For - y.Against)
            return x.For - x.Against > y.For - y.Against;
        if (x.For != y.For)
            return x.For > y.For;
        // Ids settle what is still level, so that tied teams don't fall back on hash order.
        return world.Teams()[size_t(x.Team)].Id < world.Teams()[size_t(y.Team)].Id;
    });
    for (auto s : scorers) {
        // value() gives 0 for a player without a counted appearance and, unlike operator[], adds
        // no entry.
        s.Matches = appearances.value(qint64(s.Team) * 100 + s.Number);
        summary.Scorers.push_back(s);
    }
    std::sort(summary.Scorers.begin(), summary.Scorers.end(), [&](const ScorerEntry& x, const ScorerEntry& y) {
        if (x.Goals != y.Goals)
            return x.Goals > y.Goals;
        if (x.Assists != y.Assists)
            return x.Assists > y.Assists;
        return qint64(x.Team) * 100 + x.Number < qint64(y.Team) * 100 + y.Number;
    });
    return summary;
}

} // namespace Qorvalynx::SampleService
