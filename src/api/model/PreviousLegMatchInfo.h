#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The first leg of a two-legged tie.
struct PreviousLegMatchInfo : IQorvalynxModel
{
    int EventId = 0;
    int HomeScore = 0;
    int AwayScore = 0;

    QORV_JSON_RECORD(PreviousLegMatchInfo);
};

} // namespace Qorvalynx::API::Model
