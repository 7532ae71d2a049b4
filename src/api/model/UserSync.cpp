/*
 * Maps eight JSON keys to the fields of UserSync. Each key is the field's name with a lower-case
 * first letter, but renaming a field must leave its key string alone.
 */
#include "api/model/UserSync.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(UserSync,
    JKey<&UserSync::Id>("id"),
    JKey<&UserSync::DevicesToSync>("devicesToSync"),
    JKey<&UserSync::Events>("events"),
    JKey<&UserSync::Teams>("teams"),
    JKey<&UserSync::PinnedLeagues>("pinnedLeagues"),
    JKey<&UserSync::Leagues>("leagues"),
    JKey<&UserSync::Players>("players"),
    JKey<&UserSync::MutedEvents>("mutedEvents"))
QORV_JSON_PARSERS(UserSync)

} // namespace Qorvalynx::API::Model
