/*
 * Maps the keys of one country's ranking entry and generates the parsers. Points is read as a
 * double, so it can hold fractions. UniqueTournament is included in full for the nested record.
 */
#include "api/model/UefaRankingItem.h"

#include "api/json/JsonRecord.h"
#include "api/model/UniqueTournament.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(UefaRankingItem,
    JKey<&UefaRankingItem::Ranking>("ranking"),
    JKey<&UefaRankingItem::Country>("country"),
    JKey<&UefaRankingItem::Points>("points"),
    JKey<&UefaRankingItem::UniqueTournament>("uniqueTournament"),
    JKey<&UefaRankingItem::TotalTeams>("totalTeams"),
    JKey<&UefaRankingItem::PlayingTeams>("playingTeams"),
    JKey<&UefaRankingItem::UpdatedAtTimestamp>("updatedAtTimestamp"))
QORV_JSON_PARSERS(UefaRankingItem)

} // namespace Qorvalynx::API::Model
