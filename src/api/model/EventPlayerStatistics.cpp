/*
 * Maps a player's match statistics to JSON keys, including the full player and group types that
 * the header only forward-declares.
 */
#include "api/model/EventPlayerStatistics.h"

#include "api/json/JsonRecord.h"
#include "api/model/Player.h"
#include "api/model/PlayerStatisticGroup.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(EventPlayerStatistics,
    JKey<&EventPlayerStatistics::Player>("player"),
    JKey<&EventPlayerStatistics::Groups>("groups"),
    JKey<&EventPlayerStatistics::Rating>("rating"))
QORV_JSON_PARSERS(EventPlayerStatistics)

} // namespace Qorvalynx::API::Model
