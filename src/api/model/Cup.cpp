/*
 * Ties a cup's id and name to their JSON keys for parsing.
 */
#include "api/model/Cup.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(Cup,
    JKey<&Cup::Id>("id"),
    JKey<&Cup::Name>("name"))
QORV_JSON_PARSERS(Cup)

} // namespace Qorvalynx::API::Model
