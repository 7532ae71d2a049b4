/*
 * Binds the five clock fields to their JSON keys and supplies the parsers; the elapsed time is not
 * computed here.
 */
#include "api/model/StatusTime.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(StatusTime,
    JKey<&StatusTime::Prefix>("prefix"),
    JKey<&StatusTime::Initial>("initial"),
    JKey<&StatusTime::Max>("max"),
    JKey<&StatusTime::Timestamp>("timestamp"),
    JKey<&StatusTime::Extra>("extra"))
QORV_JSON_PARSERS(StatusTime)

} // namespace Qorvalynx::API::Model
