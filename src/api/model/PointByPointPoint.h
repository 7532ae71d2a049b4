/*
 * Declares one point of a game, holding for each side the point as text and its type as a number.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// One point of a game.
struct PointByPointPoint : IQorvalynxModel
{
    QString HomePoint;
    QString AwayPoint;
    int HomePointType = 0;
    int AwayPointType = 0;

    QORV_JSON_RECORD(PointByPointPoint);
};

} // namespace Qorvalynx::API::Model
