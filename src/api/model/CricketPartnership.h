/*
 * Holds one partnership as plain numbers that start at 0 and two shared player records that start
 * null, so test the players before use.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct CricketPlayer;

// One partnership of an innings.
struct CricketPartnership : IQorvalynxModel
{
    int Id = 0;
    int Score = 0;
    int Balls = 0;
    std::shared_ptr<Model::CricketPlayer> Player1;
    std::shared_ptr<Model::CricketPlayer> Player2;

    QORV_JSON_RECORD(CricketPartnership);
};

} // namespace Qorvalynx::API::Model
