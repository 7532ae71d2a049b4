/*
 * Binds one point to its JSON keys, with a text value and a separate numeric type for the home and
 * the away side.
 */
#include "api/model/PointByPointPoint.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(PointByPointPoint,
    JKey<&PointByPointPoint::HomePoint>("homePoint"),
    JKey<&PointByPointPoint::AwayPoint>("awayPoint"),
    JKey<&PointByPointPoint::HomePointType>("homePointType"),
    JKey<&PointByPointPoint::AwayPointType>("awayPointType"))
QORV_JSON_PARSERS(PointByPointPoint)

} // namespace Qorvalynx::API::Model
