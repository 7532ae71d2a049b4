// How each of the seventeen sports is played in the sample world: how a match is scored and timed, how
// many matches a day it has, and how large its part of the world is.
#pragma once

#include <QString>
#include <span>

namespace Qorvalynx::SampleService {

enum class ScoringKind {
    Goals,   // few scores a period, one point each (football, ice hockey, handball ...)
    Points,  // many scores of several values (basketball, rugby, American football ...)
    Sets,    // sets of games or points; the current score counts sets won (tennis, volleyball, badminton)
    Frames,  // frames or legs; the current score counts them (snooker, darts)
    Innings, // innings with runs (cricket, baseball)
    Racing,  // no matches in the lists: races of the motor-racing endpoints
};

struct SportProfile
{
    int Index = 0;             // position in the fixed sport order
    const char* Slug = "";
    ScoringKind Kind = ScoringKind::Goals;
    bool Individual = false;   // the sides are single players
    bool HasClock = false;     // a running match clock (status time)
    int MatchesPerDay = 0;
    int Periods = 2;           // periods, or the most sets/frames/innings a match can take
    int PeriodSeconds = 2700;  // length of a period (or of one set, frame or innings)
    int BreakSeconds = 900;    // pause between periods
    double ScoresPerPeriod = 1; // mean scoring plays per side and period (or per set for Sets)
    int SetTarget = 0;         // Sets: points or games that win a set
    int Categories = 4;
    int TournamentsPerCategory = 2;
    int TeamsPerTournament = 12;
    int PlayersPerTeam = 16;
};

std::span<const SportProfile> SportProfiles();
// The profile of a slug, or null.
const SportProfile* FindSportProfile(const QString& slug);

// Whether referees of the sport book players (yellow and red cards): football, handball and futsal.
bool SportHasCards(int sport);

// Length of a whole match of the sport in seconds, from the first period's start to the end of the last
// possible period.
int MatchLengthSeconds(const SportProfile& profile);

} // namespace Qorvalynx::SampleService
