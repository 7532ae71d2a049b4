#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/Statistics.h"

namespace Qorvalynx::API::Model {

// Flat statistics of a match (the statistics address read in the Tennis form).
struct TennisStatistics : Statistics, IQorvalynxModel
{
    QORV_JSON_RECORD(TennisStatistics);
};

} // namespace Qorvalynx::API::Model
