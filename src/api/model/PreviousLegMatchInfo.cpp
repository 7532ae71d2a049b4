/*
 * Binds the earlier leg's event id and its two scores to their JSON keys, as plain numbers without
 * a nested event.
 */
#include "api/model/PreviousLegMatchInfo.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(PreviousLegMatchInfo,
    JKey<&PreviousLegMatchInfo::EventId>("eventId"),
    JKey<&PreviousLegMatchInfo::HomeScore>("homeScore"),
    JKey<&PreviousLegMatchInfo::AwayScore>("awayScore"))
QORV_JSON_PARSERS(PreviousLegMatchInfo)

} // namespace Qorvalynx::API::Model
