/*
 * Maps the weather's description and icon name, both plain text, to JSON and defines the parsers.
 */
#include "api/model/FormulaWeather.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(FormulaWeather,
    JKey<&FormulaWeather::Description>("description"),
    JKey<&FormulaWeather::Icon>("icon"))
QORV_JSON_PARSERS(FormulaWeather)

} // namespace Qorvalynx::API::Model
