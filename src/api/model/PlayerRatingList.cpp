/*
 * Supplies the parsers for the rating list, whose elements are PlayerRating records.
 */
#include "api/model/PlayerRatingList.h"

#include "api/json/JsonRecord.h"
#include "api/model/PlayerRating.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_LIST_PARSERS(PlayerRatingList)

} // namespace Qorvalynx::API::Model
