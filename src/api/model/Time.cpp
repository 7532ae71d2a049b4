/*
 * Maps "currentTime" and the keys "period1Time" to "period5Time" onto the optional fields of Time
 * and generates the parsers that use this table.
 */
#include "api/model/Time.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(Time,
    JKey<&Time::CurrentTime>("currentTime"),
    JKey<&Time::Period1Time>("period1Time"),
    JKey<&Time::Period2Time>("period2Time"),
    JKey<&Time::Period3Time>("period3Time"),
    JKey<&Time::Period4Time>("period4Time"),
    JKey<&Time::Period5Time>("period5Time"))
QORV_JSON_PARSERS(Time)

} // namespace Qorvalynx::API::Model
