/*
 * Maps the reply's "periods" key to the period list and defines the JSON parsing of
 * EventStatistics.
 */
#include "api/model/EventStatistics.h"

#include "api/json/JsonRecord.h"
#include "api/model/EventStatisticsPeriod.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(EventStatistics,
    JKey<&EventStatistics::Periods>("periods"))
QORV_JSON_PARSERS(EventStatistics)

} // namespace Qorvalynx::API::Model
