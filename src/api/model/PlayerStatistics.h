#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct PlayerStatisticGroup;

// Statistics of one player in one season of one competition.
struct PlayerStatistics : IQorvalynxModel
{
    std::optional<QList<std::shared_ptr<Model::PlayerStatisticGroup>>> Groups;
    QString AvgRating;

    QORV_JSON_RECORD(PlayerStatistics);
};

} // namespace Qorvalynx::API::Model
