/*
 * Binds a graph point's fractional minute and whole-number value to their JSON keys and supplies
 * the parsers.
 */
#include "api/model/ScoreGraphPoint.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(ScoreGraphPoint,
    JKey<&ScoreGraphPoint::Minute>("minute"),
    JKey<&ScoreGraphPoint::Value>("value"))
QORV_JSON_PARSERS(ScoreGraphPoint)

} // namespace Qorvalynx::API::Model
