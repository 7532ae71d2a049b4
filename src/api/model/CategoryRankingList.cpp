/*
 * Supplies the parsers for a list of ranking entries, with no key table.
 */
#include "api/model/CategoryRankingList.h"

#include "api/json/JsonRecord.h"
#include "api/model/CategoryRanking.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_LIST_PARSERS(CategoryRankingList)

} // namespace Qorvalynx::API::Model
