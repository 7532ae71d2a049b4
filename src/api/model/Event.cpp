/*
 * Answers questions about a match from its stored fields. The state tests share one helper that
 * compares the status with a fixed record, so an event without a status fails them all.
 * Timestamp() works out its moment once and keeps it in the event, so the start and end must be
 * set before the first call. ToString() builds a short text from the teams and, if both are
 * present, the scores.
 */
#include "api/model/Event.h"

#include "api/json/JsonRecord.h"
#include "api/model/CricketBatsman.h"
#include "api/model/CricketBowler.h"
#include "api/model/CricketPlayer.h"
#include "api/model/LiveChanges.h"
#include "api/model/PlayerRating.h"
#include "api/model/PreviousLegMatchInfo.h"
#include "api/model/Referee.h"
#include "api/model/RoundInfo.h"
#include "api/model/Score.h"
#include "api/model/Season.h"
#include "api/model/Status.h"
#include "api/model/StatusTime.h"
#include "api/model/Team.h"
#include "api/model/Time.h"
#include "api/model/Venue.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

namespace {
// Compares the records by value, not the pointers, so a separately created status can still match
// the fixed one.
bool Is(const std::shared_ptr<Model::Status>& status, const std::shared_ptr<Model::Status>& fixed)
{
    // The null test must come first, because the comparison dereferences the status.
    return status && *status == *fixed;
}
} // namespace

// Before "::" the compiler looks up only types, templates and namespaces, so Status:: means the
// type although a member has the same name.
bool Event::IsNotStarted() const { return Is(Status, Status::NotStarted()); }
bool Event::IsLive() const { return Is(Status, Status::InProgress()); }
bool Event::IsFinished() const { return Is(Status, Status::Finished()); }
bool Event::IsCanceled() const { return Is(Status, Status::Canceled()); }
bool Event::IsPostponed() const { return Is(Status, Status::Postponed()); }
bool Event::IsSuspended() const { return Is(Status, Status::Suspended()); }
bool Event::IsInterrupted() const { return Is(Status, Status::Interrupted()); }
bool Event::WillContinue() const { return Is(Status, Status::WillContinue()); }

// Though const, the first call writes the cache, so threads sharing an event must not race on it.
qint64 Event::Timestamp() const
{
    if (_timestamp)
        return *_timestamp;
    const qint64 start = StartTimestamp;
    // A missing end counts as 0, which lies before the current time, so the start is chosen.
    const qint64 end = EndTimestamp.value_or(0);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Both bounds are inclusive, in seconds. With start 100 and end 200, a first call at 150 gives
    // 150 from then on, and a first call at 250 gives 100.
    _timestamp = (start <= now && now <= end) ? now : start;
    return *_timestamp;
}

QString Event::ToString() const
{
    // A missing team gives an empty name, not an error.
    const QString home = HomeTeam ? HomeTeam->Name : QString();
    const QString away = AwayTeam ? AwayTeam->Name : QString();
    if (HomeScore && AwayScore) {
        // A score record may lack its current value, which then prints as empty text. Teams A and
        // B at 2 and 1 give "A 2 - 1 B"; if either score record is missing, the result is "A - B".
        auto score = [](const std::optional<int>& v) { return v ? QString::number(*v) : QString(); };
        return home + u' ' + score(HomeScore->Current) + u" - "_s + score(AwayScore->Current) + u' ' + away;
    }
    return home + u" - "_s + away;
}

QORV_JSON_KEYS(Event,
    JKey<&Event::Id>("id"),
    JKey<&Event::Visible>("visible"),
    JKey<&Event::ResultOnly>("resultOnly"),
    JKey<&Event::RoundInfo>("roundInfo"),
    JKey<&Event::Status>("status"),
    JKey<&Event::WinnerCode>("winnerCode"),
    JKey<&Event::AggregatedWinnerCode>("aggregatedWinnerCode"),
    JKey<&Event::Season>("season"),
    JKey<&Event::Attendance>("attendance"),
    JKey<&Event::Venue>("venue"),
    JKey<&Event::Referee>("referee"),
    JKey<&Event::HomeTeam>("homeTeam"),
    JKey<&Event::AwayTeam>("awayTeam"),
    JKey<&Event::HomeScore>("homeScore"),
    JKey<&Event::AwayScore>("awayScore"),
    JKey<&Event::Coverage>("coverage"),
    JKey<&Event::Time>("time"),
    JKey<&Event::Changes>("changes"),
    JKey<&Event::CardsCode>("cardsCode"),
    JKey<&Event::StatusDescription>("statusDescription"),
    JKey<&Event::StartTimestamp>("startTimestamp"),
    JKey<&Event::EndTimestamp>("endTimestamp"),
    JKey<&Event::HasHighlights>("hasHighlights"),
    JKey<&Event::HasHighlightsStream>("hasHighlightsStream"),
    JKey<&Event::HasEventPlayerStatistics>("hasEventPlayerStatistics"),
    JKey<&Event::WebUrl>("webUrl"),
    JKey<&Event::StatusTime>("statusTime"),
    JKey<&Event::HasTime>("hasTime"),
    JKey<&Event::CurrentBowler>("currentBowler"),
    JKey<&Event::CurrentBatsman>("currentBatsman"),
    JKey<&Event::CurrentBattingTeam>("currentBattingTeam"),
    JKey<&Event::CurrentBowlingTeam>("currentBowlingTeam"),
    JKey<&Event::Umpire1>("umpire1"),
    JKey<&Event::Umpire2>("umpire2"),
    JKey<&Event::TvUmpire>("tvUmpire"),
    JKey<&Event::TossWin>("tossWin"),
    JKey<&Event::TossDecision>("tossDecision"),
    JKey<&Event::ManOfMatch>("manOfMatch"),
    JKey<&Event::Note>("note"),
    JKey<&Event::LastPeriod>("lastPeriod"),
    JKey<&Event::FirstToServe>("firstToServe"),
    JKey<&Event::HasLiveForm>("hasLiveForm"),
    JKey<&Event::ShowTournamentDescription>("showTournamentDescription"),
    JKey<&Event::ShowEventNote>("showEventNote"),
    JKey<&Event::PreviousLegMatchInfo>("previousLegMatchInfo"),
    JKey<&Event::FbPostId>("fbPostId"),
    JKey<&Event::HasScoreGraph>("hasScoreGraph"),
    JKey<&Event::PlayerMatchInfo>("playerMatchInfo"))
QORV_JSON_PARSERS(Event)

} // namespace Qorvalynx::API::Model
