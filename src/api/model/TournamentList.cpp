/*
 * Generates the list parsers for TournamentList, with Tournament as the element type.
 */
#include "api/model/TournamentList.h"

#include "api/json/JsonRecord.h"
#include "api/model/Tournament.h"

namespace Qorvalynx::API::Model {

QORV_JSON_LIST_PARSERS(TournamentList)

} // namespace Qorvalynx::API::Model
