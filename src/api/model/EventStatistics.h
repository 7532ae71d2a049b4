#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct EventStatisticsPeriod;

// Statistics of a match by period.
struct EventStatistics : IQorvalynxModel
{
    std::optional<QList<std::shared_ptr<Model::EventStatisticsPeriod>>> Periods;

    QORV_JSON_RECORD(EventStatistics);
};

} // namespace Qorvalynx::API::Model
