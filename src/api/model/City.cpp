/*
 * Maps the single "name" key to the city record's text field.
 */
#include "api/model/City.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(City,
    JKey<&City::Name>("name"))
QORV_JSON_PARSERS(City)

} // namespace Qorvalynx::API::Model
