/*
 * Binds a manager's Id and Name to the JSON keys "id" and "name".
 */
#include "api/model/Manager.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(Manager,
    JKey<&Manager::Id>("id"),
    JKey<&Manager::Name>("name"))
QORV_JSON_PARSERS(Manager)

} // namespace Qorvalynx::API::Model
