/*
 * Maps the two JSON keys of a statistics group, its name and its item list, and defines the
 * group's parsers.
 */
#include "api/model/EventStatisticsGroup.h"

#include "api/json/JsonRecord.h"
#include "api/model/EventStatisticsItem.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(EventStatisticsGroup,
    JKey<&EventStatisticsGroup::GroupName>("groupName"),
    JKey<&EventStatisticsGroup::StatisticsItems>("statisticsItems"))
QORV_JSON_PARSERS(EventStatisticsGroup)

} // namespace Qorvalynx::API::Model
