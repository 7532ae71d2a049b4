/*
 * Maps the keys of one form-graph entry and generates the parsers; WinFlag is kept as text, which
 * IsDraw() compares with "D".
 */
#include "api/model/TeamPerformance.h"

#include "api/json/JsonRecord.h"
#include "api/model/Team.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(TeamPerformance,
    JKey<&TeamPerformance::Opponent>("opponent"),
    JKey<&TeamPerformance::EventId>("eventId"),
    JKey<&TeamPerformance::Points>("points"),
    JKey<&TeamPerformance::WinFlag>("winFlag"))
QORV_JSON_PARSERS(TeamPerformance)

} // namespace Qorvalynx::API::Model
