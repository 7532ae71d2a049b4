#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct PointByPointGame;
struct PointByPointSetScore;

// One set of a tennis match, point by point.
struct PointByPointSet : IQorvalynxModel
{
    int Set = 0;
    std::optional<QList<std::shared_ptr<Model::PointByPointGame>>> Games;
    std::shared_ptr<Model::PointByPointSetScore> Score;

    QORV_JSON_RECORD(PointByPointSet);
};

} // namespace Qorvalynx::API::Model
