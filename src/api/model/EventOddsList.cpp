/*
 * Supplies the list parsers for betting markets, with EventOddsCategory included in full.
 */
#include "api/model/EventOddsList.h"

#include "api/json/JsonRecord.h"
#include "api/model/EventOddsCategory.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_LIST_PARSERS(EventOddsList)

} // namespace Qorvalynx::API::Model
