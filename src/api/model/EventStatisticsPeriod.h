#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct EventStatisticsGroup;

// The statistics of one period of a match, in named groups.
struct EventStatisticsPeriod : IQorvalynxModel
{
    QString Period;
    std::optional<QList<std::shared_ptr<Model::EventStatisticsGroup>>> Groups;

    QORV_JSON_RECORD(EventStatisticsPeriod);
};

} // namespace Qorvalynx::API::Model
