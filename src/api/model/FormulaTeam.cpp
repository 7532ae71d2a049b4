/*
 * Maps a team's name and id to their JSON keys and defines the parsers.
 */
#include "api/model/FormulaTeam.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(FormulaTeam,
    JKey<&FormulaTeam::Name>("name"),
    JKey<&FormulaTeam::Id>("id"))
QORV_JSON_PARSERS(FormulaTeam)

} // namespace Qorvalynx::API::Model
