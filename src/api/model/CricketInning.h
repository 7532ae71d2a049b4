/*
 * Declares an innings that shares ownership of its teams, card lines and partnerships.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// Forward declarations keep the nested headers out of this one; the parsing source includes them.
struct Team;
struct CricketBatsman;
struct CricketBowler;
struct CricketPartnership;

// One innings of a cricket match with its cards and partnerships.
struct CricketInning : IQorvalynxModel
{
    int Number = 0;
    int Score = 0;
    int Wickets = 0;
    double Overs = 0;
    int Extra = 0;
    int Wide = 0;
    int NoBall = 0;
    int LegBye = 0;
    int Bye = 0;
    int Penalty = 0;
    // An int although the name reads like a flag, so the JSON value is mapped as a number.
    int IsInningDeclare = 0;
    int CurrentBatsmanId = 0;
    int CurrentBowlerId = 0;
    std::shared_ptr<Model::Team> BattingTeam;
    std::shared_ptr<Model::Team> BowlingTeam;
    // The three lists are optional, and an absent list is distinct from one with no lines.
    std::optional<QList<std::shared_ptr<Model::CricketBatsman>>> BattingLine;
    std::optional<QList<std::shared_ptr<Model::CricketBowler>>> BowlingLine;
    std::optional<QList<std::shared_ptr<Model::CricketPartnership>>> Partnerships;

    QORV_JSON_RECORD(CricketInning);
};

} // namespace Qorvalynx::API::Model
