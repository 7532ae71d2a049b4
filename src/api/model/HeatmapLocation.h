#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// One touch position of a player, on a 0 to 100 scale.
struct HeatmapLocation : IQorvalynxModel
{
    double X = 0;
    double Y = 0;

    QORV_JSON_RECORD(HeatmapLocation);
};

} // namespace Qorvalynx::API::Model
