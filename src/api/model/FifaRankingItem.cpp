/*
 * Maps the JSON keys of one ranking row and defines its parsers.
 */
#include "api/model/FifaRankingItem.h"

#include "api/json/JsonRecord.h"
#include "api/model/Team.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

// The position change and the previous points are read from the reply, not computed from the other
// fields here.
QORV_JSON_KEYS(FifaRankingItem,
    JKey<&FifaRankingItem::Ranking>("ranking"),
    JKey<&FifaRankingItem::Country>("country"),
    JKey<&FifaRankingItem::Points>("points"),
    JKey<&FifaRankingItem::PreviousPoints>("previousPoints"),
    JKey<&FifaRankingItem::PositionsChanged>("positionsChanged"),
    JKey<&FifaRankingItem::Team>("team"),
    JKey<&FifaRankingItem::UpdatedAtTimestamp>("updatedAtTimestamp"))
QORV_JSON_PARSERS(FifaRankingItem)

} // namespace Qorvalynx::API::Model
