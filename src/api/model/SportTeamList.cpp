/*
 * Binds a category and its team list to their JSON keys; the two model headers complete the nested
 * types.
 */
#include "api/model/SportTeamList.h"

#include "api/json/JsonRecord.h"
#include "api/model/Category.h"
#include "api/model/Team.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(SportTeamList,
    JKey<&SportTeamList::Category>("category"),
    JKey<&SportTeamList::Teams>("teams"))
QORV_JSON_PARSERS(SportTeamList)

} // namespace Qorvalynx::API::Model
