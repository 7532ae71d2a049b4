/*
 * Binds the round number and its name to their JSON keys and supplies the parsers.
 */
#include "api/model/RoundInfo.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(RoundInfo,
    JKey<&RoundInfo::Round>("round"),
    JKey<&RoundInfo::Name>("name"))
QORV_JSON_PARSERS(RoundInfo)

} // namespace Qorvalynx::API::Model
