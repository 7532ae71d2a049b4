#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct TeamPerformance;

// A team's recent form; an empty reply gives no list.
struct TeamPerformanceList : IQorvalynxModel, QList<std::shared_ptr<Model::TeamPerformance>>
{
    QORV_JSON_LIST_RECORD(TeamPerformanceList, TeamPerformance);
};

} // namespace Qorvalynx::API::Model
