/*
 * Binds a competition's id, name and list of seasons to their JSON keys, with the Season header
 * completing the type of the list's elements.
 */
#include "api/model/PlayerStatisticsInfo.h"

#include "api/json/JsonRecord.h"
#include "api/model/Season.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(PlayerStatisticsInfo,
    JKey<&PlayerStatisticsInfo::UniqueTournamentId>("uniqueTournamentId"),
    JKey<&PlayerStatisticsInfo::UniqueTournamentName>("uniqueTournamentName"),
    JKey<&PlayerStatisticsInfo::Seasons>("seasons"))
QORV_JSON_PARSERS(PlayerStatisticsInfo)

} // namespace Qorvalynx::API::Model
