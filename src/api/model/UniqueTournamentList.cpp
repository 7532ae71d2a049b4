/*
 * Invokes the list parser macro for UniqueTournamentList, with the element type's header included.
 */
#include "api/model/UniqueTournamentList.h"

#include "api/json/JsonRecord.h"
#include "api/model/UniqueTournament.h"

namespace Qorvalynx::API::Model {

QORV_JSON_LIST_PARSERS(UniqueTournamentList)

} // namespace Qorvalynx::API::Model
