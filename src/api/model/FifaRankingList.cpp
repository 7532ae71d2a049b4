/*
 * Defines the list parsers, with the full FifaRankingItem type included for the elements.
 */
#include "api/model/FifaRankingList.h"

#include "api/json/JsonRecord.h"
#include "api/model/FifaRankingItem.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_LIST_PARSERS(FifaRankingList)

} // namespace Qorvalynx::API::Model
