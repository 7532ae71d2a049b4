/*
 * Binds one row of the ranking to its JSON keys. The current and the previous rank are read as two
 * separate values, and no movement is derived from them here. Team.h completes the nested team's
 * type.
 */
#include "api/model/RugbyRankingItem.h"

#include "api/json/JsonRecord.h"
#include "api/model/Team.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(RugbyRankingItem,
    JKey<&RugbyRankingItem::Ranking>("ranking"),
    JKey<&RugbyRankingItem::RankingPrevious>("rankingPrevious"),
    JKey<&RugbyRankingItem::Country>("country"),
    JKey<&RugbyRankingItem::Points>("points"),
    JKey<&RugbyRankingItem::Team>("team"),
    JKey<&RugbyRankingItem::UpdatedAtTimestamp>("updatedAtTimestamp"),
    JKey<&RugbyRankingItem::Flag>("flag"))
QORV_JSON_PARSERS(RugbyRankingItem)

} // namespace Qorvalynx::API::Model
