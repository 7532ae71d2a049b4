/*
 * Holds a fixed table with one row per sport and answers lookups on it by position and by slug.
 * Callers use a sport's number directly as a subscript into the span, so the position of a row,
 * its first column and the sport numbers written out in other code have to agree. The table has
 * static storage, so the spans and pointers handed out stay valid for the whole run.
 */
#include "SportProfiles.h"

namespace Qorvalynx::SampleService {

namespace {
// clang-format off
constexpr SportProfile Profiles[] = {
    // idx slug                kind                   indiv  clock  per day periods len   break  rate  target cats tpc teams players
    {0,  "football",          ScoringKind::Goals,   false, true,  160, 2,  2700, 900,  0.7,  0,  16, 3, 20, 18},
    {1,  "tennis",            ScoringKind::Sets,    true,  false, 90,  3,  2400, 120,  0,    6,  3,  4, 24, 1},
    {2,  "basketball",        ScoringKind::Points,  false, true,  60,  4,  720,  300,  12,   0,  8,  2, 14, 12},
    {3,  "ice-hockey",        ScoringKind::Goals,   false, true,  40,  3,  1200, 1020, 1.0,  0,  6,  2, 14, 20},
    {4,  "volleyball",        ScoringKind::Sets,    false, false, 36,  5,  1500, 180,  0,    25, 6,  2, 12, 12},
    {5,  "handball",          ScoringKind::Goals,   false, true,  30,  2,  1800, 600,  13,   0,  6,  2, 12, 14},
    {6,  "formula",           ScoringKind::Racing,  false, false, 0,   1,  5400, 0,    0,    0,  1,  1, 10, 2},
    {7,  "cricket",           ScoringKind::Innings, false, false, 12,  2,  4800, 1200, 0,    0,  4,  2, 10, 11},
    {8,  "rugby",             ScoringKind::Points,  false, true,  20,  2,  2400, 600,  2.4,  0,  4,  2, 12, 15},
    {9,  "american-football", ScoringKind::Points,  false, true,  16,  4,  900,  600,  1.0,  0,  2,  2, 16, 22},
    {10, "baseball",          ScoringKind::Innings, false, false, 24,  9,  1200, 0,    0,    0,  3,  2, 14, 9},
    {11, "badminton",         ScoringKind::Sets,    true,  false, 24,  3,  1200, 120,  0,    21, 2,  4, 20, 1},
    {12, "darts",             ScoringKind::Frames,  true,  false, 16,  11, 300,  60,   0,    0,  2,  2, 16, 1},
    {13, "futsal",            ScoringKind::Goals,   false, true,  18,  2,  1200, 600,  1.4,  0,  4,  2, 12, 12},
    {14, "waterpolo",         ScoringKind::Goals,   false, true,  16,  4,  480,  180,  2.5,  0,  4,  2, 10, 13},
    {15, "aussie-rules",      ScoringKind::Points,  false, true,  10,   4,  1200, 360,  6,    0,  1,  2, 18, 22},
    {16, "snooker",           ScoringKind::Frames,  true,  false, 10,   9,  1500, 120,  0,    0,  2,  2, 16, 1},
};
// clang-format on
} // namespace

std::span<const SportProfile> SportProfiles() { return Profiles; }

const SportProfile* FindSportProfile(const QString& slug)
{
    // The comparison is case-sensitive and takes the whole slug, so "Football" finds nothing.
    for (const auto& p : Profiles) {
        if (slug == QLatin1String(p.Slug))
            return &p;
    }
    return nullptr;
}

// These are row positions in the table above; reordering its rows means changing them here too.
bool SportHasCards(int sport) { return sport == 0 || sport == 5 || sport == 13; }

int MatchLengthSeconds(const SportProfile& profile)
{
    // There is one break fewer than there are periods. Football gives 2 * 2700 + 1 * 900 = 6300
    // seconds, volleyball 5 * 1500 + 4 * 180 = 8220, which is its length if all five sets are
    // played.
    return profile.Periods * profile.PeriodSeconds + (profile.Periods - 1) * profile.BreakSeconds;
}

} // namespace Qorvalynx::SampleService
