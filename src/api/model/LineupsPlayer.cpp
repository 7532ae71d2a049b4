/*
 * Ties the members of a line-up player to their JSON keys. The substitution members and Incidents
 * have no entry in the table, so they keep their defaults until other code sets them.
 */
#include "api/model/LineupsPlayer.h"

#include "api/json/JsonRecord.h"
#include "api/model/BasketballPlayerStatistics.h"
#include "api/model/Incident.h"
#include "api/model/Player.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

// PositionName and PositionNameShort have keys of their own and are not derived from Position.
QORV_JSON_KEYS(LineupsPlayer,
    JKey<&LineupsPlayer::Id>("id"),
    JKey<&LineupsPlayer::Position>("position"),
    JKey<&LineupsPlayer::Player>("player"),
    JKey<&LineupsPlayer::ShirtNumber>("shirtNumber"),
    JKey<&LineupsPlayer::Substitute>("substitute"),
    JKey<&LineupsPlayer::PositionName>("positionName"),
    JKey<&LineupsPlayer::PositionNameShort>("positionNameShort"),
    JKey<&LineupsPlayer::Rating>("rating"),
    JKey<&LineupsPlayer::Statistics>("statistics"))
QORV_JSON_PARSERS(LineupsPlayer)

} // namespace Qorvalynx::API::Model
