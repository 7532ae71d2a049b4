/*
 * Maps the keys that pair a tournament with a season, including both nested types in full for the
 * generated parsers.
 */
#include "api/model/TeamTournament.h"

#include "api/json/JsonRecord.h"
#include "api/model/Season.h"
#include "api/model/Tournament.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(TeamTournament,
    JKey<&TeamTournament::Tournament>("tournament"),
    JKey<&TeamTournament::Season>("season"))
QORV_JSON_PARSERS(TeamTournament)

} // namespace Qorvalynx::API::Model
