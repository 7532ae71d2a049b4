#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// One point of the score graph.
struct ScoreGraphPoint : IQorvalynxModel
{
    double Minute = 0;
    int Value = 0;

    QORV_JSON_RECORD(ScoreGraphPoint);
};

} // namespace Qorvalynx::API::Model
