/*
 * Maps a session's JSON keys and defines its parsers. The nested status, weather and driver
 * results are separate records, whose full types are included here because the header only
 * forward-declares them.
 */
#include "api/model/FormulaSession.h"

#include "api/json/JsonRecord.h"
#include "api/model/FormulaSessionDriver.h"
#include "api/model/FormulaWeather.h"
#include "api/model/Status.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(FormulaSession,
    JKey<&FormulaSession::Status>("status"),
    JKey<&FormulaSession::Weather>("weather"),
    JKey<&FormulaSession::Note>("note"),
    JKey<&FormulaSession::Drivers>("drivers"),
    JKey<&FormulaSession::Id>("id"),
    JKey<&FormulaSession::DateTimestamp>("dateTimestamp"))
QORV_JSON_PARSERS(FormulaSession)

} // namespace Qorvalynx::API::Model
