/*
 * Builds sample fixtures, teams, scores and incidents by arithmetic on a few indexes (sport,
 * category, tournament, team) and a hash of the match id. Fixtures lays out one day for a sport
 * and FindFixture works back from an id to the same fixture. Event turns a fixture into a record
 * as it stands at the current moment, and Incidents and List build on Event. Scores and incidents
 * both come from GoalMinutes, which depends only on the fixture's id, its sport and the side, so
 * repeated calls give the same goals without storing them. The sport index is the position in
 * Sports() and also picks the row of the scoring table.
 */
#include "SampleData.h"

#include "api/model/LiveChanges.h"
#include "api/model/Player.h"
#include "api/model/RoundInfo.h"
#include "api/model/Score.h"
#include "api/model/Status.h"
#include "api/model/StatusTime.h"
#include "api/model/Time.h"
#include "api/model/EventGroup.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Qorvalynx::SampleService {

namespace {

// Day 0 of the numbering inside match ids. Moving it gives every date other ids, and with them
// other goals, since the goals are drawn from the id.
const QDate EpochDay(2020, 1, 1);

struct Country
{
    const char* name;
    const char* flag;
    int mcc;
};
// The lookups take the index modulo a literal 12, so the number of rows and that literal have to
// change together.
const Country Countries[] = {
    {"England", "england", 234}, {"Spain", "spain", 214}, {"Germany", "germany", 262}, {"Italy", "italy", 222},
    {"France", "france", 208}, {"Netherlands", "netherlands", 204}, {"Portugal", "portugal", 268}, {"USA", "usa", 310},
    {"Brazil", "brazil", 724}, {"Australia", "australia", 505}, {"Japan", "japan", 440}, {"Sweden", "sweden", 240},
};
// Also indexed modulo a literal 12, in Team.
const char* TeamNames[] = {"United", "City", "Rovers", "Athletic", "Wanderers", "Albion", "Rangers", "Dynamo", "Olympic", "Sporting", "Union", "Stars"};
// Indexed by the tournament index without a bounds check, so that index must be 0 or 1. Index 0 is
// also the one that gets standings and player statistics.
const char* TournamentNames[] = {"Premier Division", "Cup"};

// Scoring per sport (in the fixed sports' order): the range of scoring events and the points of each.
struct Scoring
{
    // low and high are both inclusive and count scoring events, not points.
    int low, high, points;
};
// One row per sport index, 17 in all, the same bound that Fixtures checks. The third row, for
// example, gives 35 to 50 scores of 2 points, so a side ends with 70 to 100. The row of zeros
// yields no scores at all.
const Scoring Scorings[] = {
    {0, 5, 1}, {0, 3, 1}, {35, 50, 2}, {0, 6, 1}, {0, 3, 1}, {20, 32, 1}, {0, 0, 0}, {30, 60, 4}, {3, 8, 5},
    {3, 7, 7}, {0, 9, 1}, {0, 2, 1}, {0, 6, 1}, {0, 8, 1}, {4, 14, 1}, {10, 20, 6}, {0, 9, 1},
};

// The SplitMix64 mixing step: neighbouring inputs, such as the two sides of one match, give
// unrelated outputs. The arithmetic relies on unsigned wrap-around, so the type must stay
// unsigned. Changing a constant changes every sample score.
quint64 Mix(quint64 x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Negative for dates before EpochDay; Fixtures returns nothing for those.
int DayNumber(QDate day) { return int(EpochDay.daysTo(day)); }

} // namespace

// The start is converted to UTC because Fixtures compares its date with the requested day and
// counts the other days from midnight UTC.
SampleData::SampleData(QDateTime serviceStart, std::function<QDateTime()> now)
    : _serviceStart(serviceStart.toUTC()), _now(std::move(now))
{
}

// Finds the slug by an exact, case-sensitive comparison and gives -1 for an unknown one. Fixtures
// accepts -1 and answers with an empty list, but List and Category need a valid index.
int SampleData::SportIndex(const QString& slug)
{
    const auto all = Sports();
    for (int i = 0; i < all.size(); ++i) {
        if (all[i]->Slug == slug)
            return i;
    }
    return -1;
}

QList<Fixture> SampleData::Fixtures(int sportIndex, QDate day) const
{
    QList<Fixture> fixtures;
    if (sportIndex < 0 || sportIndex >= 17 || !day.isValid())
        return fixtures;
    const int dayNumber = DayNumber(day);
    // With fewer than 20000 days the largest id stays below 2,000,000,000 and fits a 32-bit int.
    if (dayNumber < 0 || dayNumber >= 20000)
        return fixtures;
    // The day the service started is laid out around the start moment, so that it has finished,
    // running and coming matches at once.
    const bool today = day == _serviceStart.date();
    const qint64 dayStart = QDateTime(day, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    for (int c = 0; c < CategoriesPerSport; ++c) {
        for (int t = 0; t < TournamentsPerCategory; ++t) {
            for (int m = 0; m < TeamsPerTournament / 2; ++m) {
                Fixture f;
                // The id packs the indexes into decimal places: day 1500, sport 2, category 0,
                // tournament 1, match 3 gives 150010103. FindFixture divides by the same factors,
                // so both must change together. A sport has 5000 ids per day, and 17 sports use
                // 85000 of the day's 100000.
                f.Id = dayNumber * 100000 + sportIndex * 5000 + c * 1000 + t * 100 + m;
                f.SportIndex = sportIndex;
                f.CategoryIndex = c;
                f.TournamentIndex = t;
                // The pairs take neighbouring team indexes, shifted by the day number, so no team
                // plays twice in a day and the opponents change: 0 meets 1 on an even day, 1 meets
                // 2 on an odd one.
                f.HomeTeamIndex = (m * 2 + dayNumber) % TeamsPerTournament;
                f.AwayTeamIndex = (m * 2 + 1 + dayNumber) % TeamsPerTournament;
                // Spreads the matches over 16 start slots, 0 to 15; the sport index shifts them so
                // that sports do not all start together.
                const int slot = (c * 6 + t * 3 + m + sportIndex) % 16;
                // On the start day the slots are 15 minutes apart, from 2 hours before the service
                // start to 1 hour 45 minutes after it. On other days they are 45 minutes apart,
                // from 10:00 to 21:15 UTC.
                f.StartTimestamp = today ? _serviceStart.toSecsSinceEpoch() - 2 * 3600 + slot * 15 * 60
                                         : dayStart + 10 * 3600 + slot * 45 * 60;
                fixtures.append(f);
            }
        }
    }
    std::stable_sort(fixtures.begin(), fixtures.end(), [](const Fixture& a, const Fixture& b) {
        return std::tie(a.CategoryIndex, a.TournamentIndex) < std::tie(b.CategoryIndex, b.TournamentIndex);
    });
    return fixtures;
}

// Rebuilds the fixtures of the day and sport read from the id and looks for an exact match, so an
// id whose lower digits name no fixture gives none. For 150010103 the day is 1500 and the
// remainder 10103 divided by 5000 gives sport 2.
std::optional<Fixture> SampleData::FindFixture(int eventId) const
{
    if (eventId <= 0)
        return std::nullopt;
    const QDate day = EpochDay.addDays(eventId / 100000);
    const int sport = (eventId % 100000) / 5000;
    for (const Fixture& f : Fixtures(sport, day)) {
        if (f.Id == eventId)
            return f;
    }
    return std::nullopt;
}

std::shared_ptr<Model::Category> SampleData::Category(int s, int c) const
{
    // Each sport starts three countries further on, so sport 2, category 1 takes entry 7, the USA.
    // Tournament and Team repeat this formula and must stay in step, or a team's country would
    // differ from its category's.
    const Country& country = Countries[(s * 3 + c) % 12];
    auto category = std::make_shared<Model::Category>();
    category->Id = s * 100 + c + 1;
    category->Name = QString::fromLatin1(country.name);
    category->Flag = QString::fromLatin1(country.flag);
    category->Priority = 10 - c;
    category->Mcc = QList<int>{country.mcc};
    // Holds ids only. Tournament in turn leaves its category unset, since calling Category from
    // there would recurse without end; List joins the two.
    category->TournamentIds = QList<int>{};
    for (int t = 0; t < TournamentsPerCategory; ++t)
        category->TournamentIds->append(Tournament(s, c, t)->Id);
    category->Sport = Sports().at(s);
    return category;
}

std::shared_ptr<Model::Tournament> SampleData::Tournament(int s, int c, int t) const
{
    auto tournament = std::make_shared<Model::Tournament>();
    // Sport 2, category 1, tournament 1 gives 2012. The added 1 keeps the id above zero.
    tournament->Id = s * 1000 + c * 10 + t + 1;
    tournament->UniqueId = tournament->Id;
    const Country& country = Countries[(s * 3 + c) % 12];
    tournament->Name = QString::fromLatin1(country.name) + u' ' + QString::fromLatin1(TournamentNames[t]);
    tournament->UniqueName = tournament->Name;
    tournament->Order = t + 1;
    tournament->Priority = 100 - c * 10 - t;
    tournament->HasEventPlayerStatistics = t == 0;
    tournament->IsActive = true;
    return tournament;
}

std::shared_ptr<Model::Season> SampleData::Season(int s, int c, int t) const
{
    auto season = std::make_shared<Model::Season>();
    // Appends a digit to the tournament's id, so tournament 2012 has season 20121. The year comes
    // from the service start and not from any fixture's date.
    season->Id = Tournament(s, c, t)->Id * 10 + 1;
    season->Year = QString::number(_serviceStart.date().year());
    season->Name = Tournament(s, c, t)->Name + u' ' + season->Year;
    season->HasEvents = true;
    season->HasStandings = t == 0;
    return season;
}

std::shared_ptr<Model::Team> SampleData::Team(int s, int c, int t, int team) const
{
    auto result = std::make_shared<Model::Team>();
    // Sport 2, category 1, tournament 1, team 3 gives 201104. Incidents builds its player ids on
    // this number.
    result->Id = s * 100000 + c * 1000 + t * 100 + team + 1;
    const Country& country = Countries[(s * 3 + c) % 12];
    // The second tournament starts at the seventh name, so its team 0 is Rangers where the first
    // tournament has United.
    result->Name = QString::fromLatin1(country.name) + u' ' + QString::fromLatin1(TeamNames[(t * 6 + team) % 12]);
    result->ShortName = result->Name.left(3).toUpper();
    result->Slug = result->Name.toLower().replace(u' ', u'-');
    result->Country = QString::fromLatin1(country.name);
    result->Flag = QString::fromLatin1(country.flag);
    return result;
}

// Draws the minutes in which a side scores, in ascending order. Minutes lie between 1 and 90 and
// may repeat, as each is drawn on its own; a repeated minute counts as several scores.
QList<int> SampleData::GoalMinutes(const Fixture& f, int side) const
{
    const Scoring& scoring = Scorings[f.SportIndex];
    // Doubling the id and adding the side (0 home, 1 away) gives each side of each match its own
    // seed.
    const quint64 seed = Mix(quint64(f.Id) * 2 + quint64(side));
    // The range is inclusive: for 35 to 50 the remainder is taken by 16 and added to 35. A row
    // with equal bounds skips the draw.
    const int count = scoring.high > scoring.low ? scoring.low + int(seed % quint64(scoring.high - scoring.low + 1)) : scoring.low;
    QList<int> minutes;
    for (int k = 0; k < count; ++k)
        minutes.append(1 + int(Mix(seed + quint64(k)) % 90));
    std::sort(minutes.begin(), minutes.end());
    return minutes;
}

// The side's points up to and including the given match minute. With scores in minutes 12, 45 and
// 70 at 1 point each, minute 45 gives 2.
int SampleData::Goals(const Fixture& f, int side, int minute) const
{
    const auto minutes = GoalMinutes(f, side);
    return int(std::count_if(minutes.begin(), minutes.end(), [minute](int m) { return m <= minute; })) * Scorings[f.SportIndex].points;
}

// Minute 1000 lies beyond the last possible minute, 90, so every score counts. Event uses the same
// value for a finished match.
int SampleData::FinalGoals(const Fixture& f, int side) const { return Goals(f, side, 1000); }

// Derives the status, clock and score from the time since the start. Match minutes differ from
// elapsed minutes: the second half starts 60 minutes after kick-off at match minute 45, so 70
// elapsed minutes are match minute 55.
std::shared_ptr<Model::Event> SampleData::Event(const Fixture& f) const
{
    auto event = std::make_shared<Model::Event>();
    event->Id = f.Id;
    event->Visible = true;
    event->StartTimestamp = f.StartTimestamp;
    event->HomeTeam = Team(f.SportIndex, f.CategoryIndex, f.TournamentIndex, f.HomeTeamIndex);
    event->AwayTeam = Team(f.SportIndex, f.CategoryIndex, f.TournamentIndex, f.AwayTeamIndex);
    event->RoundInfo = std::make_shared<Model::RoundInfo>();
    // Rounds run from 1 to 30 and start again, one per day: day 1500 is round 1 and day 1529 round
    // 30.
    event->RoundInfo->Round = 1 + DayNumber(QDateTime::fromSecsSinceEpoch(f.StartTimestamp, Qt::UTC).date()) % 30;
    event->WebUrl = u"https://www.qorvalynx.example/match/"_s + QString::number(f.Id);
    event->HasTime = true;

    const qint64 now = Now().toSecsSinceEpoch();
    const qint64 elapsedSeconds = now - f.StartTimestamp;
    const int elapsed = int(elapsedSeconds / 60);
    auto status = std::make_shared<Model::Status>();
    event->HomeScore = std::make_shared<Model::Score>();
    event->AwayScore = std::make_shared<Model::Score>();
    int playMinute = 0;
    // Tests the seconds because the division to minutes rounds towards zero: 30 seconds before the
    // start, elapsed is already 0.
    if (elapsedSeconds < 0) {
        status->Code = 0;
        status->Description = u"Not started"_s;
        status->Type = u"notstarted"_s;
    } else if (elapsed >= MatchDurationMinutes) {
        status->Code = 100;
        status->Description = u"Ended"_s;
        status->Type = u"finished"_s;
        playMinute = 1000;
        event->EndTimestamp = f.StartTimestamp + MatchDurationMinutes * 60;
    } else {
        status->Type = u"inprogress"_s;
        auto clock = std::make_shared<Model::StatusTime>();
        clock->Extra = 300;
        if (elapsed < 50) {
            status->Code = 6;
            status->Description = u"1st half"_s;
            // Minutes 45 to 49 after kick-off stay at match minute 45, so no second-half score
            // shows before the break.
            playMinute = std::min(elapsed, 45);
            clock->Initial = 0;
            clock->Max = 2700;
            clock->Timestamp = f.StartTimestamp;
            event->StatusTime = clock;
            event->LastPeriod = u"period1"_s;
        } else if (elapsed < 60) {
            status->Code = 31;
            status->Description = u"Halftime"_s;
            playMinute = 45;
            event->LastPeriod = u"period1"_s;
        } else {
            status->Code = 7;
            status->Description = u"2nd half"_s;
            playMinute = std::min(elapsed - 15, 90);
            // The clock counts in seconds: it restarts at 2700, the 45th minute, from the moment
            // the second half began.
            clock->Initial = 2700;
            clock->Max = 5400;
            clock->Timestamp = f.StartTimestamp + 60 * 60;
            event->StatusTime = clock;
            event->LastPeriod = u"period2"_s;
        }
        event->Time = std::make_shared<Model::Time>();
        event->Time->CurrentTime = int(std::max<qint64>(0, elapsedSeconds));
    }
    event->Status = status;
    event->StatusDescription = status->Description;
    // Before the start the score objects exist but stay empty. From the start on, Current and
    // Period1 are set for both sides, and Incidents dereferences them relying on this.
    if (elapsedSeconds >= 0) {
        const int home = Goals(f, 0, playMinute), away = Goals(f, 1, playMinute);
        event->HomeScore->Current = home;
        event->AwayScore->Current = away;
        event->HomeScore->Period1 = Goals(f, 0, std::min(playMinute, 45));
        event->AwayScore->Period1 = Goals(f, 1, std::min(playMinute, 45));
        if (playMinute > 45) {
            // The second half is what remains of the total after the first, so the two periods add
            // up to Current.
            event->HomeScore->Period2 = home - *event->HomeScore->Period1;
            event->AwayScore->Period2 = away - *event->AwayScore->Period1;
        }
        if (status->Type == u"finished"_s) {
            event->HomeScore->Normaltime = home;
            event->AwayScore->Normaltime = away;
            // 1 is a home win, 2 an away win and 3 a draw.
            event->WinnerCode = home > away ? 1 : away > home ? 2 : 3;
        }
        // the latest scoring change so far
        int lastMinute = -1;
        QString changed;
        for (int side = 0; side < 2; ++side) {
            for (int minute : GoalMinutes(f, side)) {
                // Only a strictly later minute replaces the one found, so when both sides last
                // scored in the same minute the home side is named.
                if (minute <= playMinute && minute > lastMinute) {
                    lastMinute = minute;
                    changed = side == 0 ? u"homeScore.current"_s : u"awayScore.current"_s;
                }
            }
        }
        if (lastMinute >= 0) {
            event->Changes = std::make_shared<Model::LiveChanges>();
            event->Changes->Changes = QList<QString>{changed};
            // Turns the match minute back into real time by adding the 15 minutes between the
            // halves: a score in minute 60 happened 75 minutes after the start.
            event->Changes->ChangeTimestamp = f.StartTimestamp + (lastMinute + (lastMinute > 45 ? 15 : 0)) * 60;
        }
    }
    return event;
}

// Lists the scores as goal incidents with the running score after each, plus the half-time and
// full-time markers. A match that has not started gives an empty list.
QList<std::shared_ptr<Model::Incident>> SampleData::Incidents(const Fixture& f) const
{
    auto event = Event(f);
    QList<std::shared_ptr<Model::Incident>> incidents;
    if (event->IsNotStarted())
        return incidents;
    const int playMinute = event->IsFinished() ? 1000 : std::max(0, int((Now().toSecsSinceEpoch() - f.StartTimestamp) / 60));
    struct Goal
    {
        int minute, side;
    };
    QList<Goal> goals;
    for (int side = 0; side < 2; ++side) {
        for (int minute : GoalMinutes(f, side)) {
            if (minute <= std::min(playMinute, 90))
                goals.append({minute, side});
        }
    }
    // The running score below needs the goals of both sides in time order. The stable sort puts
    // the home goal first within the same minute.
    std::stable_sort(goals.begin(), goals.end(), [](const Goal& a, const Goal& b) { return a.minute < b.minute; });
    int home = 0, away = 0;
    const int points = Scorings[f.SportIndex].points;
    for (const Goal& g : goals) {
        (g.side == 0 ? home : away) += points;
        auto incident = std::make_shared<Model::Incident>();
        incident->SetIncidentType(u"goal"_s);
        incident->Time = g.minute;
        incident->PlayerTeam = g.side + 1;
        incident->ScoringTeam = g.side + 1;
        incident->From = u"goal"_s;
        incident->HomeScore = home;
        incident->AwayScore = away;
        auto team = g.side == 0 ? event->HomeTeam : event->AwayTeam;
        incident->Player = std::make_shared<Model::Player>();
        // The scorer follows from the minute, as number 1 to 11 in the team: minute 23 gives
        // player 2. The id and the name use the same formula and must agree.
        incident->Player->Id = team->Id * 100 + g.minute % 11 + 1;
        incident->Player->Name = team->ShortName + u" Player "_s + QString::number(g.minute % 11 + 1);
        incident->Player->ShortName = incident->Player->Name;
        incidents.append(incident);
        if (g.minute > 45 && incidents.size() > 1 && incidents[incidents.size() - 2]->Time < 45) {
            // keep the half-time marker between the halves
        }
    }
    if (playMinute >= 45) {
        auto ht = std::make_shared<Model::Incident>();
        ht->SetIncidentType(u"period"_s);
        ht->Text = u"HT"_s;
        ht->Time = 45;
        ht->HomeScore = *event->HomeScore->Period1;
        ht->AwayScore = *event->AwayScore->Period1;
        incidents.append(ht);
    }
    if (event->IsFinished()) {
        auto ft = std::make_shared<Model::Incident>();
        ft->SetIncidentType(u"period"_s);
        ft->Text = u"FT"_s;
        ft->Time = 90;
        ft->HomeScore = *event->HomeScore->Current;
        ft->AwayScore = *event->AwayScore->Current;
        incidents.append(ft);
    }
    // newest first, as the match page lists them
    std::stable_sort(incidents.begin(), incidents.end(), [](const auto& a, const auto& b) { return a->Time.value_or(0) > b->Time.value_or(0); });
    return incidents;
}

// Groups the fixtures by tournament and turns each into an event. An empty input gives an empty
// group list and zero rows, but the sport index must still be valid.
std::shared_ptr<Model::EventList> SampleData::List(int sportIndex, const QList<Fixture>& fixtures) const
{
    auto list = std::make_shared<Model::EventList>();
    list->Sport = Sports().at(sportIndex);
    list->Tournaments = QList<std::shared_ptr<Model::EventGroup>>{};
    std::shared_ptr<Model::EventGroup> group;
    int lastKey = -1;
    for (const Fixture& f : fixtures) {
        const int key = f.CategoryIndex * 10 + f.TournamentIndex;
        // A new group starts whenever the key changes, so fixtures of one tournament must be
        // adjacent, as Fixtures returns them; otherwise the tournament would appear in several
        // groups.
        if (!group || key != lastKey) {
            group = std::make_shared<Model::EventGroup>();
            group->Tournament = Tournament(f.SportIndex, f.CategoryIndex, f.TournamentIndex);
            group->Category = Category(f.SportIndex, f.CategoryIndex);
            // Links the tournament to the group's own category object; the category refers back by
            // id only, so the shared pointers form no cycle.
            group->Tournament->Category = group->Category;
            group->Season = Season(f.SportIndex, f.CategoryIndex, f.TournamentIndex);
            group->Events = QList<std::shared_ptr<Model::Event>>{};
            list->Tournaments->append(group);
            lastKey = key;
        }
        group->Events->append(Event(f));
    }
    list->Rows = int(fixtures.size());
    return list;
}

} // namespace Qorvalynx::SampleService
