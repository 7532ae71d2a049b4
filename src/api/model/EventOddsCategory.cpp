/*
 * Maps a betting market to its JSON keys; regular and live lines are two separate lists of the
 * same item type, and either may be absent.
 */
#include "api/model/EventOddsCategory.h"

#include "api/json/JsonRecord.h"
#include "api/model/EventOddsItem.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(EventOddsCategory,
    JKey<&EventOddsCategory::SourceId>("sourceId"),
    JKey<&EventOddsCategory::Type>("type"),
    JKey<&EventOddsCategory::Regular>("regular"),
    JKey<&EventOddsCategory::Live>("live"),
    JKey<&EventOddsCategory::Name>("name"))
QORV_JSON_PARSERS(EventOddsCategory)

} // namespace Qorvalynx::API::Model
