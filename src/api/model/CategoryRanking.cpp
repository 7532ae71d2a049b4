/*
 * Maps one ranking entry: its nested team and category, its optional figures and its update time.
 */
#include "api/model/CategoryRanking.h"

#include "api/json/JsonRecord.h"
#include "api/model/Category.h"
#include "api/model/Team.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

// Points, the two rankings and Tournaments are optionals, so a missing figure can be told from 0;
// UpdatedAtTimestamp is 64-bit and starts at 0.
QORV_JSON_KEYS(CategoryRanking,
    JKey<&CategoryRanking::Team>("team"),
    JKey<&CategoryRanking::Category>("category"),
    JKey<&CategoryRanking::Points>("points"),
    JKey<&CategoryRanking::Ranking>("ranking"),
    JKey<&CategoryRanking::RankingPrevious>("rankingPrevious"),
    JKey<&CategoryRanking::Tournaments>("tournaments"),
    JKey<&CategoryRanking::UpdatedAtTimestamp>("updatedAtTimestamp"))
QORV_JSON_PARSERS(CategoryRanking)

} // namespace Qorvalynx::API::Model
