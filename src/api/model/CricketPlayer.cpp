/*
 * Ties a cricket player's id and name to the JSON keys they are read from.
 */
#include "api/model/CricketPlayer.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(CricketPlayer,
    JKey<&CricketPlayer::Id>("id"),
    JKey<&CricketPlayer::Name>("name"))
QORV_JSON_PARSERS(CricketPlayer)

} // namespace Qorvalynx::API::Model
