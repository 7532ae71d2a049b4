/*
 * Maps one championship standing to its JSON keys and defines the parsers.
 */
#include "api/model/FormulaRanking.h"

#include "api/json/JsonRecord.h"
#include "api/model/FormulaDriver.h"
#include "api/model/FormulaTeam.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

// Driver and team are nested records, so both full types are included above. The last update is
// kept as text.
QORV_JSON_KEYS(FormulaRanking,
    JKey<&FormulaRanking::Ranking>("ranking"),
    JKey<&FormulaRanking::Driver>("driver"),
    JKey<&FormulaRanking::Team>("team"),
    JKey<&FormulaRanking::LastUpdate>("lastUpdate"),
    JKey<&FormulaRanking::Points>("points"),
    JKey<&FormulaRanking::Wins>("wins"))
QORV_JSON_PARSERS(FormulaRanking)

} // namespace Qorvalynx::API::Model
