#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// Games won in a set by each side.
struct PointByPointSetScore : IQorvalynxModel
{
    int HomeScore = 0;
    int AwayScore = 0;

    QORV_JSON_RECORD(PointByPointSetScore);
};

} // namespace Qorvalynx::API::Model
