/*
 * Defines the parsers of the position list, whose element type is included here.
 */
#include "api/model/HeatmapLocationList.h"

#include "api/json/JsonRecord.h"
#include "api/model/HeatmapLocation.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_LIST_PARSERS(HeatmapLocationList)

} // namespace Qorvalynx::API::Model
