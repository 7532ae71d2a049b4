/*
 * Ties the two ids of a default tournament to their JSON keys; both are plain numbers starting at
 * 0.
 */
#include "api/model/DefaultTournament.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(DefaultTournament,
    JKey<&DefaultTournament::TournamentId>("tournamentId"),
    JKey<&DefaultTournament::CategoryId>("categoryId"))
QORV_JSON_PARSERS(DefaultTournament)

} // namespace Qorvalynx::API::Model
