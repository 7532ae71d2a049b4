/*
 * Holds one match together with its state tests and a hash. Parsing fills the members with a JSON
 * key, and EventList::ToFlatList then links the match to its tournament, season and sport.
 * Identity rests on Id alone, for equality and hash alike, so Id must not change while an event is
 * a key in a hash container.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QHashFunctions>
#include <QString>

namespace Qorvalynx::API::Model {

// One match; equal by Id.
struct Event : IQorvalynxModel
{
    // Context set by EventList::ToFlatList and the local store; no reader fills these.
    std::shared_ptr<Model::Tournament> Tournament;
    std::shared_ptr<Model::Sport> Sport;
    qint64 LastRefreshTimestamp = 0;
    QString CalculatedHomeScore;
    QString CalculatedAwayScore;

    int Id = 0;
    bool Visible = false;
    bool ResultOnly = false;
    std::shared_ptr<Model::RoundInfo> RoundInfo;
    // The Model:: prefix is needed where a member has the name of its type, since the bare name
    // would change meaning inside the struct.
    std::shared_ptr<Model::Status> Status;
    int WinnerCode = 0;
    int AggregatedWinnerCode = 0;
    int Attendance = 0;
    std::shared_ptr<Model::Season> Season;
    std::shared_ptr<Model::Venue> Venue;
    std::shared_ptr<Model::Referee> Referee;
    std::shared_ptr<Team> HomeTeam;
    std::shared_ptr<Team> AwayTeam;
    std::shared_ptr<Score> HomeScore;
    std::shared_ptr<Score> AwayScore;
    int Coverage = 0;
    std::shared_ptr<Model::Time> Time;
    std::shared_ptr<LiveChanges> Changes;
    std::shared_ptr<CricketBowler> CurrentBowler;
    std::shared_ptr<CricketBatsman> CurrentBatsman;
    std::shared_ptr<Team> CurrentBattingTeam;
    std::shared_ptr<Team> CurrentBowlingTeam;
    QString Umpire1;
    QString Umpire2;
    QString TvUmpire;
    QString TossWin;
    QString TossDecision;
    std::shared_ptr<CricketPlayer> ManOfMatch;
    QString Note;
    QString LastPeriod;
    QString CardsCode;
    QString StatusDescription;
    std::shared_ptr<Model::StatusTime> StatusTime;
    qint64 StartTimestamp = 0;
    // Empty when no end is given; Timestamp() then falls back to the start.
    std::optional<qint64> EndTimestamp;
    bool HasHighlights = false;
    bool HasHighlightsStream = false;
    QString WebUrl;
    bool HasTime = false;
    int FirstToServe = 0;
    bool HasLiveForm = false;
    bool ShowTournamentDescription = false;
    bool ShowEventNote = false;
    std::shared_ptr<Model::PreviousLegMatchInfo> PreviousLegMatchInfo;
    bool HasEventPlayerStatistics = false;
    QString FbPostId;
    bool HasScoreGraph = false;
    std::shared_ptr<PlayerRating> PlayerMatchInfo;

    bool IsNotStarted() const;
    bool IsLive() const;
    bool IsFinished() const;
    bool IsCanceled() const;
    bool IsPostponed() const;
    bool IsSuspended() const;
    bool IsInterrupted() const;
    bool WillContinue() const;
    // Exactly -1 marks low coverage; the default 0 does not.
    bool HasLowCoverage() const { return Coverage == -1; }
    // The moment that orders the match in time lists: the time of the first call while the match is
    // under way, else its start; computed once.
    qint64 Timestamp() const;
    QString ToString() const;

    // Two copies of match 7 with different scores are equal, so this cannot detect an update.
    // Events still at the default Id 0 also equal each other.
    bool operator==(const Event& other) const { return Id == other.Id; }

    QORV_JSON_RECORD(Event);

private:
    // Empty until Timestamp() first runs. Later changes to the start or end do not reset it.
    mutable std::optional<qint64> _timestamp;
};

// Hashes the same field that equality compares, so equal events get equal hashes; the seed is
// ignored.
inline size_t qHash(const Event& event, size_t = 0) { return size_t(event.Id); }

} // namespace Qorvalynx::API::Model
