/*
 * Maps a scorer's JSON keys and defines the parsers.
 */
#include "api/model/GoalScorer.h"

#include "api/json/JsonRecord.h"
#include "api/model/Player.h"
#include "api/model/Sport.h"
#include "api/model/Team.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

// Sport has no key here, so parsing with this table does not fill it.
QORV_JSON_KEYS(GoalScorer,
    JKey<&GoalScorer::Player>("player"),
    JKey<&GoalScorer::Team>("team"),
    JKey<&GoalScorer::Goals>("goals"),
    JKey<&GoalScorer::Matches>("matches"),
    JKey<&GoalScorer::Rank>("rank"))
QORV_JSON_PARSERS(GoalScorer)

} // namespace Qorvalynx::API::Model
