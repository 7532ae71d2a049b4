/*
 * Binds the home and away game counts of a set to the keys "homeScore" and "awayScore".
 */
#include "api/model/PointByPointSetScore.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(PointByPointSetScore,
    JKey<&PointByPointSetScore::HomeScore>("homeScore"),
    JKey<&PointByPointSetScore::AwayScore>("awayScore"))
QORV_JSON_PARSERS(PointByPointSetScore)

} // namespace Qorvalynx::API::Model
