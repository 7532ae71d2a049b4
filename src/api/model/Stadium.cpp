/*
 * Binds the stadium's one field, its name, to its JSON key.
 */
#include "api/model/Stadium.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(Stadium,
    JKey<&Stadium::Name>("name"))
QORV_JSON_PARSERS(Stadium)

} // namespace Qorvalynx::API::Model
