/*
 * Maps the id and name of the catcher nested in a batting line.
 */
#include "api/model/CricketCatcher.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(CricketCatcher,
    JKey<&CricketCatcher::Id>("id"),
    JKey<&CricketCatcher::Name>("name"))
QORV_JSON_PARSERS(CricketCatcher)

} // namespace Qorvalynx::API::Model
