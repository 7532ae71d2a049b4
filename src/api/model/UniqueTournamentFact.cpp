/*
 * Maps the name and value of one fact to their JSON keys, both as texts, and generates the
 * parsers.
 */
#include "api/model/UniqueTournamentFact.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(UniqueTournamentFact,
    JKey<&UniqueTournamentFact::Name>("name"),
    JKey<&UniqueTournamentFact::Value>("value"))
QORV_JSON_PARSERS(UniqueTournamentFact)

} // namespace Qorvalynx::API::Model
