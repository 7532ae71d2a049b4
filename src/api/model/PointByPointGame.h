#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct PointByPointPoint;
struct PointByPointGameScore;

// One game of a set with its points.
struct PointByPointGame : IQorvalynxModel
{
    int Game = 0;
    std::optional<QList<std::shared_ptr<Model::PointByPointPoint>>> Points;
    std::shared_ptr<Model::PointByPointGameScore> Score;

    QORV_JSON_RECORD(PointByPointGame);
};

} // namespace Qorvalynx::API::Model
