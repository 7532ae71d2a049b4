/*
 * Translates events between the nested API model and a flat table row, and keeps a per-row mark
 * for events followed on their own. ToRow flattens an event and FromRow rebuilds the object tree;
 * both handle the home and away sides through one pair of helpers. Integers that may be missing
 * are stored either as -1, which reads back as empty, or as 0, which does not. The mark is not
 * part of the event, so ToEntityModel looks it up in the stored row.
 */
#include "data/repositories/EventsRepository.h"

#include "api/model/Category.h"
#include "api/model/Score.h"
#include "api/model/Season.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "api/model/StatusTime.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"
#include "data/database/ArgumentException.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API::Model;

namespace Qorvalynx::Repositories {

namespace {

// Marks a missing value in integer columns where 0 is a real value, so a period score of 0 stays
// distinct from a period with no score. A real -1 would read back as missing.
constexpr int Absent = -1;

// The part name completes the message: "sport" gives "Event needs to have a sport to be stored".
// The returned reference does not keep the part alive.
template <class T>
const T& RequiredEventPart(const std::shared_ptr<T>& part, const QString& what)
{
    return Database::RequiredPart(part, u"Event needs to have a %1 to be stored"_s.arg(what));
}

int OrAbsent(const std::optional<int>& value)
{
    return value ? *value : Absent;
}

std::optional<int> FromAbsent(int value)
{
    return value == Absent ? std::nullopt : std::optional<int>(value);
}

// Pointers to one side's columns within a row, so the same code can serve home and away. They are
// valid only while that row exists at the same address.
struct SideColumns
{
    int* TeamId;
    QString* TeamName;
    int* Sub1Id;
    QString* Sub1Name;
    int* Sub2Id;
    QString* Sub2Name;
    int* Score;
    int* Periods[5];
    int* Aggregated;
    QString* Point;
};

SideColumns Home(Database::EventTable& row)
{
    // The braces fill SideColumns by position, so this list must follow the field order. Swapping
    // two int columns would still compile and would mix up stored values. Away follows the same
    // order.
    return {&row.HomeTeamId, &row.HomeTeamName, &row.HomeSubTeam1Id, &row.HomeSubTeam1Name, &row.HomeSubTeam2Id,
            &row.HomeSubTeam2Name, &row.HomeScore,
            {&row.HomeScorePeriod1, &row.HomeScorePeriod2, &row.HomeScorePeriod3, &row.HomeScorePeriod4, &row.HomeScorePeriod5},
            &row.AggregatedHomeScore, &row.HomePointScore};
}

SideColumns Away(Database::EventTable& row)
{
    return {&row.AwayTeamId, &row.AwayTeamName, &row.AwaySubTeam1Id, &row.AwaySubTeam1Name, &row.AwaySubTeam2Id,
            &row.AwaySubTeam2Name, &row.AwayScore,
            {&row.AwayScorePeriod1, &row.AwayScorePeriod2, &row.AwayScorePeriod3, &row.AwayScorePeriod4, &row.AwayScorePeriod5},
            &row.AggregatedAwayScore, &row.AwayPointScore};
}

void WriteSide(const Team& team, const std::shared_ptr<Score>& score, SideColumns columns)
{
    *columns.TeamId = team.Id;
    *columns.TeamName = team.Name;
    const auto* subTeams = team.SubTeams ? &*team.SubTeams : nullptr;
    // Gives null when the list is missing, too short, or holds a null entry. Only indexes 0 and 1
    // are asked for, so a third sub-team is not stored.
    const auto sub = [&](qsizetype index) -> const Team* {
        return subTeams && subTeams->size() > index && subTeams->at(index) ? subTeams->at(index).get() : nullptr;
    };
    *columns.Sub1Id = sub(0) ? sub(0)->Id : 0;
    *columns.Sub1Name = sub(0) ? sub(0)->Name : QString();
    *columns.Sub2Id = sub(1) ? sub(1)->Id : 0;
    *columns.Sub2Name = sub(1) ? sub(1)->Name : QString();

    *columns.Score = score && score->Current ? *score->Current : 0;
    // A missing Score object is treated like one with no period values: the five columns become
    // -1, while the current score above becomes 0.
    const std::optional<int> periods[5] = {
        score ? score->Period1 : std::nullopt, score ? score->Period2 : std::nullopt,
        score ? score->Period3 : std::nullopt, score ? score->Period4 : std::nullopt,
        score ? score->Period5 : std::nullopt};
    for (int i = 0; i < 5; ++i)
        *columns.Periods[i] = OrAbsent(periods[i]);
    *columns.Aggregated = score ? OrAbsent(score->Aggregated) : Absent;
    *columns.Point = score ? score->Point : QString();
}

std::shared_ptr<Team> ReadSide(SideColumns columns, const std::shared_ptr<Sport>& sport, std::shared_ptr<Score>& score)
{
    auto team = std::make_shared<Team>();
    team->Id = *columns.TeamId;
    team->Name = *columns.TeamName;
    team->Sport = sport;
    // The list must exist before the push_back below. A team stored without sub-teams therefore
    // comes back with an empty list rather than none.
    team->SubTeams = QList<std::shared_ptr<Team>>();
    // A sub-team is recognised by its name, not by its id.
    const std::pair<int, QString> subs[2] = {{*columns.Sub1Id, *columns.Sub1Name}, {*columns.Sub2Id, *columns.Sub2Name}};
    for (const auto& [id, name] : subs) {
        // A null name marks an unused slot; an empty but non-null name still counts. If only the
        // second slot is filled, its sub-team becomes the first in the list.
        if (name.isNull())
            continue;
        auto sub = std::make_shared<Team>();
        sub->Id = id;
        sub->Name = name;
        sub->Sport = sport;
        team->SubTeams->push_back(std::move(sub));
    }

    // Built even for an event stored without a score, which then reads back as Current 0 with the
    // periods empty.
    score = std::make_shared<Score>();
    score->Current = *columns.Score;
    score->Period1 = FromAbsent(*columns.Periods[0]);
    score->Period2 = FromAbsent(*columns.Periods[1]);
    score->Period3 = FromAbsent(*columns.Periods[2]);
    score->Period4 = FromAbsent(*columns.Periods[3]);
    score->Period5 = FromAbsent(*columns.Periods[4]);
    score->Aggregated = FromAbsent(*columns.Aggregated);
    score->Point = *columns.Point;
    return team;
}

} // namespace

EventsRepository::EventsRepository(std::shared_ptr<const Database::DatabaseContext> context)
    : Base(std::move(context))
{
}

std::shared_ptr<Event> EventsRepository::GetByPK(int primaryKey)
{
    auto found = Base::FindByPK(primaryKey);
    return found ? *found : nullptr;
}

void EventsRepository::AddFollowedOnItsOwn(const QList<std::shared_ptr<Event>>& items)
{
    // ToRows goes through ToEntityModel, which copies the stored mark; the loop then overrides it
    // with true. The rows go straight to the data access because Add would convert the items again
    // and lose the change.
    std::vector<Database::EventTable> rows = ToRows(items);
    for (auto& row : rows)
        row.FollowedOnItsOwn = true;
    _dataAccess->Add(std::move(rows));
}

bool EventsRepository::IsFollowedOnItsOwn(int primaryKey)
{
    const auto row = _dataAccess->GetByPK(primaryKey);
    return row && row->FollowedOnItsOwn;
}

Database::EventTable EventsRepository::ToEntityModel(const std::shared_ptr<Event>& item)
{
    // ToRow must come first, since the lookup uses its PrimaryKey. If event 7 is stored with the
    // mark, a refreshed copy of event 7 gets true; an event not yet stored gets false.
    Database::EventTable row = ToRow(RequiredEventPart(item, u"value"_s));
    // The record does not carry the mark: a new copy of a stored event keeps the stored one.
    row.FollowedOnItsOwn = IsFollowedOnItsOwn(row.PrimaryKey);
    return row;
}

Database::EventTable EventsRepository::ToRow(const Event& event)
{
    const Status& status = RequiredEventPart(event.Status, u"status"_s);
    const Sport& sport = RequiredEventPart(event.Sport, u"sport"_s);
    const Tournament& tournament = RequiredEventPart(event.Tournament, u"tournament"_s);
    const Category& category = RequiredEventPart(tournament.Category, u"tournament category"_s);
    const Team& home = RequiredEventPart(event.HomeTeam, u"home team"_s);
    const Team& away = RequiredEventPart(event.AwayTeam, u"away team"_s);

    Database::EventTable row;
    row.PrimaryKey = event.Id;
    row.Visible = event.Visible;
    row.StatusCode = status.Code;
    row.StatusType = status.Type;
    row.StatusDescription = event.StatusDescription;
    row.SportId = sport.Id;
    row.SportSlug = sport.Slug;
    row.TournamentId = tournament.Id;
    row.TournamentName = tournament.Name;
    // A missing id is stored as 0, and FromRow returns it as 0, not as empty.
    row.UniqueTournamentId = tournament.UniqueId.value_or(0);
    row.UniqueTournamentName = tournament.UniqueName;
    row.CategoryId = category.Id;
    row.CategoryName = category.Name;
    row.CategoryFlag = category.Flag;
    row.SeasonId = event.Season ? event.Season->Id : 0;
    row.SeasonName = event.Season ? event.Season->Name : QString();
    row.CardsCode = event.CardsCode;
    row.WinnerCode = event.WinnerCode;
    // This column holds the winner code despite its name; FromRow maps it back to
    // AggregatedWinnerCode.
    row.AggregatedWinnerScore = event.AggregatedWinnerCode;
    WriteSide(home, event.HomeScore, Home(row));
    WriteSide(away, event.AwayScore, Away(row));
    row.StartTimestamp = event.StartTimestamp;
    row.EndTimestamp = event.EndTimestamp.value_or(0);
    row.HasHighlights = event.HasHighlights;
    row.HasHighlightsStream = event.HasHighlightsStream;
    row.HasEventPlayerStatistics = event.HasEventPlayerStatistics;
    row.CalculatedHomeScore = event.CalculatedHomeScore;
    row.CalculatedAwayScore = event.CalculatedAwayScore;
    row.HasLiveForm = event.HasLiveForm;
    row.HasScoreGraph = event.HasScoreGraph;
    row.LastPeriod = event.LastPeriod;
    row.FirstToServe = event.FirstToServe;
    row.ChangeTimestamp = 0;
    if (event.StatusTime) {
        row.StatusTimePrefix = event.StatusTime->Prefix;
        row.StatusTimeInitial = event.StatusTime->Initial;
        row.StatusTimeMax = event.StatusTime->Max;
        row.StatusTimeTimestamp = event.StatusTime->Timestamp;
        row.StatusTimeExtra = event.StatusTime->Extra;
    } else {
        row.StatusTimePrefix = QString();
        // FromRow builds a StatusTime only if none of these four is -1, so this is how a missing
        // one survives the round trip.
        row.StatusTimeInitial = Absent;
        row.StatusTimeMax = Absent;
        row.StatusTimeTimestamp = Absent;
        row.StatusTimeExtra = Absent;
    }
    return row;
}

std::shared_ptr<Event> EventsRepository::FromRow(const Database::EventTable& stored)
{
    Database::EventTable row = stored; // SideColumns points into a row it may write through
    auto event = std::make_shared<Event>();
    event->Id = row.PrimaryKey;
    event->LastRefreshTimestamp = row.LastUpdatedTimestamp;
    event->Visible = row.Visible;

    auto status = std::make_shared<Status>();
    status->Code = row.StatusCode;
    status->Type = row.StatusType;
    event->Status = std::move(status);
    event->StatusDescription = row.StatusDescription;

    // A sport carrying only the stored id and slug: sports compare by slug.
    auto sport = std::make_shared<Sport>(row.SportSlug, QString());
    sport->Id = row.SportId;
    event->Sport = sport;

    auto category = std::make_shared<Category>();
    category->Id = row.CategoryId;
    category->Name = row.CategoryName;
    category->Flag = row.CategoryFlag;

    // Built in every case: an event stored without a season gets one with id 0.
    auto season = std::make_shared<Season>();
    season->Id = row.SeasonId;
    season->Name = row.SeasonName;

    auto tournament = std::make_shared<Tournament>();
    tournament->Id = row.TournamentId;
    tournament->Name = row.TournamentName;
    tournament->UniqueId = row.UniqueTournamentId;
    tournament->UniqueName = row.UniqueTournamentName;
    tournament->Category = std::move(category);
    // The tournament and the event share one Season object, so the pointer is copied here before
    // it is moved into the event.
    tournament->Season = season;
    event->Tournament = std::move(tournament);
    event->Season = std::move(season);

    event->CardsCode = row.CardsCode;
    event->WinnerCode = row.WinnerCode;
    event->AggregatedWinnerCode = row.AggregatedWinnerScore;
    event->HomeTeam = ReadSide(Home(row), sport, event->HomeScore);
    event->AwayTeam = ReadSide(Away(row), sport, event->AwayScore);
    event->StartTimestamp = row.StartTimestamp;
    event->EndTimestamp = row.EndTimestamp;
    event->HasHighlights = row.HasHighlights;
    event->HasHighlightsStream = row.HasHighlightsStream;
    event->HasEventPlayerStatistics = row.HasEventPlayerStatistics;
    event->CalculatedHomeScore = row.CalculatedHomeScore;
    event->CalculatedAwayScore = row.CalculatedAwayScore;
    event->HasLiveForm = row.HasLiveForm;
    event->HasScoreGraph = row.HasScoreGraph;
    event->LastPeriod = row.LastPeriod;
    event->FirstToServe = row.FirstToServe;

    // The prefix is not tested. A single -1 is enough: Initial 0, Max 2700, Timestamp 100 and
    // Extra -1 give no StatusTime, and the other values are dropped.
    if (row.StatusTimeExtra != Absent && row.StatusTimeInitial != Absent && row.StatusTimeMax != Absent
        && row.StatusTimeTimestamp != Absent) {
        auto time = std::make_shared<StatusTime>();
        time->Prefix = row.StatusTimePrefix;
        time->Initial = row.StatusTimeInitial;
        time->Max = row.StatusTimeMax;
        time->Timestamp = row.StatusTimeTimestamp;
        time->Extra = row.StatusTimeExtra;
        event->StatusTime = std::move(time);
    }
    return event;
}

} // namespace Qorvalynx::Repositories
