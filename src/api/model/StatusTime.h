#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The running clock of the current period: Initial seconds at Timestamp, running up to Max plus Extra.
struct StatusTime : IQorvalynxModel
{
    QString Prefix;
    qint64 Initial = 0;
    qint64 Max = 0;
    qint64 Timestamp = 0;
    int Extra = 0;

    QORV_JSON_RECORD(StatusTime);
};

} // namespace Qorvalynx::API::Model
