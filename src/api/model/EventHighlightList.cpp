/*
 * Supplies the list parsers; the element type EventHighlight is included in full.
 */
#include "api/model/EventHighlightList.h"

#include "api/json/JsonRecord.h"
#include "api/model/EventHighlight.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_LIST_PARSERS(EventHighlightList)

} // namespace Qorvalynx::API::Model
