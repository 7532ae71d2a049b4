/*
 * Generates list parsers with TeamPerformance as the element type, so no key table is needed.
 */
#include "api/model/TeamPerformanceList.h"

#include "api/json/JsonRecord.h"
#include "api/model/TeamPerformance.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_LIST_PARSERS(TeamPerformanceList)

} // namespace Qorvalynx::API::Model
