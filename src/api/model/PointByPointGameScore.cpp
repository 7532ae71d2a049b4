/*
 * Binds the score after a game to its JSON keys, along with the two numbers that name the serving
 * and the scoring side.
 */
#include "api/model/PointByPointGameScore.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(PointByPointGameScore,
    JKey<&PointByPointGameScore::HomeScore>("homeScore"),
    JKey<&PointByPointGameScore::AwayScore>("awayScore"),
    JKey<&PointByPointGameScore::Serving>("serving"),
    JKey<&PointByPointGameScore::Scoring>("scoring"))
QORV_JSON_PARSERS(PointByPointGameScore)

} // namespace Qorvalynx::API::Model
