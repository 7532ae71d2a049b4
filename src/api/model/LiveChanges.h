/*
 * Holds a match's latest change notice as a list of value names plus a timestamp, together with
 * constants for the names that code can look up in that list.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>

namespace Qorvalynx::API::Model {

// Which of a match's live values changed last, and when (server clock).
struct LiveChanges : IQorvalynxModel
{
    // Optional, so a reply without the list stays distinct from one with an empty list.
    std::optional<QList<QString>> Changes;
    qint64 ChangeTimestamp = 0;

    // The constants are plain const char pointers: compare them with a QString, because == between
    // two such pointers compares addresses and not text.
    static constexpr auto ChangeCardsCode = "cardsCode";
    // A dot separates the object from its member: "homeScore.current" is the value "current"
    // inside "homeScore".
    static constexpr auto ChangeHomeScoreCurrent = "homeScore.current";
    static constexpr auto ChangeAwayScoreCurrent = "awayScore.current";
    static constexpr auto ChangeStatusCode = "status.code";
    static constexpr auto ChangeStatusDescription = "status.description";
    static constexpr auto ChangeStatusType = "status.type";
    // The name without a number is a separate entry from period1 to period5, so a check for one
    // does not match the others.
    static constexpr auto ChangeHomeScorePeriod = "homeScore.period";
    static constexpr auto ChangeHomeScorePeriod1 = "homeScore.period1";
    static constexpr auto ChangeHomeScorePeriod2 = "homeScore.period2";
    static constexpr auto ChangeHomeScorePeriod3 = "homeScore.period3";
    static constexpr auto ChangeHomeScorePeriod4 = "homeScore.period4";
    static constexpr auto ChangeHomeScorePeriod5 = "homeScore.period5";
    static constexpr auto ChangeAwayScorePeriod = "awayScore.period";
    static constexpr auto ChangeAwayScorePeriod1 = "awayScore.period1";
    static constexpr auto ChangeAwayScorePeriod2 = "awayScore.period2";
    static constexpr auto ChangeAwayScorePeriod3 = "awayScore.period3";
    static constexpr auto ChangeAwayScorePeriod4 = "awayScore.period4";
    static constexpr auto ChangeAwayScorePeriod5 = "awayScore.period5";
    static constexpr auto ChangeHomeScorePoint = "homeScore.point";
    static constexpr auto ChangeAwayScorePoint = "awayScore.point";
    static constexpr auto ChangeFirstToServe = "firstToServe";

    QORV_JSON_RECORD(LiveChanges);
};

} // namespace Qorvalynx::API::Model
