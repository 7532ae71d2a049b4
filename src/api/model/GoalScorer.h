#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Sport;
struct Player;
struct Team;

// One goal scorer of a season.
struct GoalScorer : IQorvalynxModel
{
    std::shared_ptr<Model::Sport> Sport; // set by the consumer
    std::shared_ptr<Model::Player> Player;
    std::shared_ptr<Model::Team> Team;
    int Goals = 0;
    int Matches = 0;
    int Rank = 0;

    QORV_JSON_RECORD(GoalScorer);
};

} // namespace Qorvalynx::API::Model
