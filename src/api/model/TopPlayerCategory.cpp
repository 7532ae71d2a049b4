/*
 * Maps a statistic's name and its optional list of leaders, including TopPlayer in full for
 * reading the list's elements.
 */
#include "api/model/TopPlayerCategory.h"

#include "api/json/JsonRecord.h"
#include "api/model/TopPlayer.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(TopPlayerCategory,
    JKey<&TopPlayerCategory::Name>("name"),
    JKey<&TopPlayerCategory::TopPlayers>("topPlayers"))
QORV_JSON_PARSERS(TopPlayerCategory)

} // namespace Qorvalynx::API::Model
