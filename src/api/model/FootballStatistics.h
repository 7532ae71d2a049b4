#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/Statistics.h"

namespace Qorvalynx::API::Model {

// Flat statistics of a match (the statistics address read in the Football form).
struct FootballStatistics : Statistics, IQorvalynxModel
{
    QORV_JSON_RECORD(FootballStatistics);
};

} // namespace Qorvalynx::API::Model
