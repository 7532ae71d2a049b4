/*
 * Maps a period's label and its groups to their JSON keys, with the group type included that the
 * header only forward-declares.
 */
#include "api/model/EventStatisticsPeriod.h"

#include "api/json/JsonRecord.h"
#include "api/model/EventStatisticsGroup.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(EventStatisticsPeriod,
    JKey<&EventStatisticsPeriod::Period>("period"),
    JKey<&EventStatisticsPeriod::Groups>("groups"))
QORV_JSON_PARSERS(EventStatisticsPeriod)

} // namespace Qorvalynx::API::Model
