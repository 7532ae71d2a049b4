/*
 * Binds the replaced player and the time to their JSON keys; Player.h completes the
 * forward-declared type.
 */
#include "api/model/Substitute.h"

#include "api/json/JsonRecord.h"
#include "api/model/Player.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(Substitute,
    JKey<&Substitute::PlayerOut>("playerOut"),
    JKey<&Substitute::Time>("time"))
QORV_JSON_PARSERS(Substitute)

} // namespace Qorvalynx::API::Model
