/*
 * Maps "last" and "next" to two nested EventList records, whose full type is included for the
 * generated parsers.
 */
#include "api/model/TeamLastNext.h"

#include "api/json/JsonRecord.h"
#include "api/model/EventList.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(TeamLastNext,
    JKey<&TeamLastNext::Last>("last"),
    JKey<&TeamLastNext::Next>("next"))
QORV_JSON_PARSERS(TeamLastNext)

} // namespace Qorvalynx::API::Model
