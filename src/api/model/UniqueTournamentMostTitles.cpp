/*
 * Ties the JSON keys "teams" and "count" to the fields of UniqueTournamentMostTitles and invokes
 * the parser macro for it.
 */
#include "api/model/UniqueTournamentMostTitles.h"

#include "api/json/JsonRecord.h"
#include "api/model/Team.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(UniqueTournamentMostTitles,
    JKey<&UniqueTournamentMostTitles::Teams>("teams"),
    JKey<&UniqueTournamentMostTitles::Count>("count"))
QORV_JSON_PARSERS(UniqueTournamentMostTitles)

} // namespace Qorvalynx::API::Model
