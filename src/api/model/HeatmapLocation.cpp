/*
 * Maps the "x" and "y" keys to the two coordinates and defines the parsers.
 */
#include "api/model/HeatmapLocation.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(HeatmapLocation,
    JKey<&HeatmapLocation::X>("x"),
    JKey<&HeatmapLocation::Y>("y"))
QORV_JSON_PARSERS(HeatmapLocation)

} // namespace Qorvalynx::API::Model
