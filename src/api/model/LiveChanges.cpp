/*
 * Binds the list of changed value names and its timestamp to their JSON keys.
 */
#include "api/model/LiveChanges.h"

#include "api/json/JsonRecord.h"

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(LiveChanges,
    JKey<&LiveChanges::Changes>("changes"),
    JKey<&LiveChanges::ChangeTimestamp>("changeTimestamp"))
QORV_JSON_PARSERS(LiveChanges)

} // namespace Qorvalynx::API::Model
