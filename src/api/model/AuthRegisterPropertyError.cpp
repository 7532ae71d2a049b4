/*
 * Ties the two JSON keys of a refused registration field to its record, which AuthRegisterResponse
 * reads as array elements.
 */
#include "api/model/AuthRegisterPropertyError.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(AuthRegisterPropertyError,
    JKey<&AuthRegisterPropertyError::Property>("property"),
    JKey<&AuthRegisterPropertyError::Message>("message"))
QORV_JSON_PARSERS(AuthRegisterPropertyError)

} // namespace Qorvalynx::API::Model
