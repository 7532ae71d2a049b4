/*
 * Binds a scorer list and the ids of its tournament and season to their JSON keys; GoalScorer.h
 * completes the element type.
 */
#include "api/model/SeasonGoalScorers.h"

#include "api/json/JsonRecord.h"
#include "api/model/GoalScorer.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(SeasonGoalScorers,
    JKey<&SeasonGoalScorers::Id>("id"),
    JKey<&SeasonGoalScorers::UniqueTournamentId>("uniqueTournamentId"),
    JKey<&SeasonGoalScorers::SeasonId>("seasonId"),
    JKey<&SeasonGoalScorers::Scorers>("scorers"))
QORV_JSON_PARSERS(SeasonGoalScorers)

} // namespace Qorvalynx::API::Model
