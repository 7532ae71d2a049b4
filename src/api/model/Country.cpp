/*
 * Maps a country's "name" and "flag" keys to its two text fields.
 */
#include "api/model/Country.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(Country,
    JKey<&Country::Name>("name"),
    JKey<&Country::Flag>("flag"))
QORV_JSON_PARSERS(Country)

} // namespace Qorvalynx::API::Model
