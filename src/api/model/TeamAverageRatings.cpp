/*
 * Links the home and away rating texts of TeamAverageRatings to their JSON keys and generates the
 * record's parsers.
 */
#include "api/model/TeamAverageRatings.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(TeamAverageRatings,
    JKey<&TeamAverageRatings::HomeTeam>("homeTeam"),
    JKey<&TeamAverageRatings::AwayTeam>("awayTeam"))
QORV_JSON_PARSERS(TeamAverageRatings)

} // namespace Qorvalynx::API::Model
