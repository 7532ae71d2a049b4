/*
 * Maps the event-details reply to its record: the match under "game" is read as a whole EventList,
 * beside the vote and a row of flags.
 */
#include "api/model/EventDetails.h"

#include "api/json/JsonRecord.h"
#include "api/model/EventList.h"
#include "api/model/Vote.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

// To reach the match, go through the groups of Game or its ToFlatList(), after testing Game for
// null. A flag that is never set stays false, so its section counts as absent.
QORV_JSON_KEYS(EventDetails,
    JKey<&EventDetails::Game>("game"),
    JKey<&EventDetails::Vote>("vote"),
    JKey<&EventDetails::HasStandings>("hasStandings"),
    JKey<&EventDetails::HasIncidents>("hasIncidents"),
    JKey<&EventDetails::HasHighlights>("hasHighlights"),
    JKey<&EventDetails::HasHighlightsStream>("hasHighlightsStream"),
    JKey<&EventDetails::HasStatistics>("hasStatistics"),
    JKey<&EventDetails::HasTennisStatistics>("hasTennisStatistics"),
    JKey<&EventDetails::HasComments>("hasComments"),
    JKey<&EventDetails::HasInnings>("hasInnings"),
    JKey<&EventDetails::HasLineups>("hasLineups"),
    JKey<&EventDetails::HasLineupsImage>("hasLineupsImage"),
    JKey<&EventDetails::HasEventPlayerStatistics>("hasEventPlayerStatistics"),
    JKey<&EventDetails::HasPointByPoint>("hasPointByPoint"),
    JKey<&EventDetails::HasOdds>("hasOdds"))
QORV_JSON_PARSERS(EventDetails)

} // namespace Qorvalynx::API::Model
