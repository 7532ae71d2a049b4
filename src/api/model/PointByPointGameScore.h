#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The state after a game; Serving and Scoring name the side (1 home, 2 away).
struct PointByPointGameScore : IQorvalynxModel
{
    int HomeScore = 0;
    int AwayScore = 0;
    int Serving = 0;
    int Scoring = 0;

    QORV_JSON_RECORD(PointByPointGameScore);
};

} // namespace Qorvalynx::API::Model
