/*
 * Generates the list parsers for UefaRankingList, with UefaRankingItem as the element type.
 */
#include "api/model/UefaRankingList.h"

#include "api/json/JsonRecord.h"
#include "api/model/UefaRankingItem.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_LIST_PARSERS(UefaRankingList)

} // namespace Qorvalynx::API::Model
