#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct HeatmapLocation;

// The touch positions of one player in one match; an empty reply gives no list.
struct HeatmapLocationList : IQorvalynxModel, QList<std::shared_ptr<Model::HeatmapLocation>>
{
    QORV_JSON_LIST_RECORD(HeatmapLocationList, HeatmapLocation);
};

} // namespace Qorvalynx::API::Model
