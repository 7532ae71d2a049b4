/*
 * Binds a season's identity and its six content flags to their JSON keys.
 */
#include "api/model/Season.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

// The order here differs from that of the fields in the header, which does no harm, since each
// entry names its own member.
QORV_JSON_KEYS(Season,
    JKey<&Season::Id>("id"),
    JKey<&Season::Name>("name"),
    JKey<&Season::Slug>("slug"),
    JKey<&Season::Year>("year"),
    JKey<&Season::HasEvents>("hasEvents"),
    JKey<&Season::HasGoalScorers>("hasGoalScorers"),
    JKey<&Season::HasStandings>("hasStandings"),
    JKey<&Season::HasTournamentInfo>("hasTournamentInfo"),
    JKey<&Season::HasCupTree>("hasCupTree"),
    JKey<&Season::HasTopPlayers>("hasTopPlayers"))
QORV_JSON_PARSERS(Season)

} // namespace Qorvalynx::API::Model
