/*
 * Maps the two championship tables to "drivers" and "teams"; both hold FormulaRanking records, so
 * one nested type serves them.
 */
#include "api/model/FormulaSeasonRankings.h"

#include "api/json/JsonRecord.h"
#include "api/model/FormulaRanking.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(FormulaSeasonRankings,
    JKey<&FormulaSeasonRankings::Drivers>("drivers"),
    JKey<&FormulaSeasonRankings::Teams>("teams"))
QORV_JSON_PARSERS(FormulaSeasonRankings)

} // namespace Qorvalynx::API::Model
