/*
 * Maps the JSON keys "id" and "devicesToSync" to the fields of UserProfile for its parsers.
 */
#include "api/model/UserProfile.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(UserProfile,
    JKey<&UserProfile::Id>("id"),
    JKey<&UserProfile::DevicesToSync>("devicesToSync"))
QORV_JSON_PARSERS(UserProfile)

} // namespace Qorvalynx::API::Model
