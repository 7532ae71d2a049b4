/*
 * Groups goal scorers under a tournament and season. The record's own Id is text, whereas the two
 * ids it refers to are integers.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct GoalScorer;

// The goal scorers of a season.
struct SeasonGoalScorers : IQorvalynxModel
{
    QString Id;
    int UniqueTournamentId = 0;
    int SeasonId = 0;
    std::optional<QList<std::shared_ptr<Model::GoalScorer>>> Scorers;

    QORV_JSON_RECORD(SeasonGoalScorers);
};

} // namespace Qorvalynx::API::Model
