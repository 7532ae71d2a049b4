/*
 * Links the three colour texts of a side to their JSON keys and generates the parsers.
 */
#include "api/model/TeamColors.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(TeamColors,
    JKey<&TeamColors::Primary>("primary"),
    JKey<&TeamColors::Secondary>("secondary"),
    JKey<&TeamColors::Text>("text"))
QORV_JSON_PARSERS(TeamColors)

} // namespace Qorvalynx::API::Model
