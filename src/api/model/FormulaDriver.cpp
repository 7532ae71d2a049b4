/*
 * Maps the JSON keys of a driver and defines the parsers; Id, the only field that equality uses,
 * is read from "id".
 */
#include "api/model/FormulaDriver.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(FormulaDriver,
    JKey<&FormulaDriver::Name>("name"),
    JKey<&FormulaDriver::ShortName>("shortName"),
    JKey<&FormulaDriver::Country>("country"),
    JKey<&FormulaDriver::Id>("id"),
    JKey<&FormulaDriver::Flag>("flag"))
QORV_JSON_PARSERS(FormulaDriver)

} // namespace Qorvalynx::API::Model
