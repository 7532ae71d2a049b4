/*
 * Maps the "player" and "goalkeeper" keys to the two members of the same name and defines the
 * parsers.
 */
#include "api/model/LineupsColor.h"

#include "api/json/JsonRecord.h"
#include "api/model/LineupsPlayerColor.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(LineupsColor,
    JKey<&LineupsColor::Player>("player"),
    JKey<&LineupsColor::Goalkeeper>("goalkeeper"))
QORV_JSON_PARSERS(LineupsColor)

} // namespace Qorvalynx::API::Model
