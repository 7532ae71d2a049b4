#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace Qorvalynx::API::Model {

// One named group of a player's statistics. The values are further keys of the group object;
// only those listed in "statisticsItems" are kept.
struct PlayerStatisticGroup : IQorvalynxModel
{
    std::optional<JsonMap<QString>> StatisticsValues;
    // The statistics to show, in display order: (statistic key, display name).
    std::optional<QList<std::pair<QString, QString>>> StatisticsItems;
    QString GroupName;
    std::shared_ptr<PlayerStatisticGroup> More;

    QORV_JSON_RECORD(PlayerStatisticGroup);
};

} // namespace Qorvalynx::API::Model
