/*
 * Binds the two colour strings of a shirt to the JSON keys "number" and "outline".
 */
#include "api/model/LineupsPlayerColor.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(LineupsPlayerColor,
    JKey<&LineupsPlayerColor::Number>("number"),
    JKey<&LineupsPlayerColor::Outline>("outline"))
QORV_JSON_PARSERS(LineupsPlayerColor)

} // namespace Qorvalynx::API::Model
