/*
 * Binds four JSON keys to the player's figures.
 */
#include "api/model/BasketballPlayerStatistics.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

// Each entry pairs a member pointer with its JSON name, so renaming a member must leave the quoted
// key unchanged.
QORV_JSON_KEYS(BasketballPlayerStatistics,
    JKey<&BasketballPlayerStatistics::Points>("points"),
    JKey<&BasketballPlayerStatistics::Assists>("assists"),
    JKey<&BasketballPlayerStatistics::Rebounds>("rebounds"),
    JKey<&BasketballPlayerStatistics::InPlay>("inPlay"))
QORV_JSON_PARSERS(BasketballPlayerStatistics)

} // namespace Qorvalynx::API::Model
