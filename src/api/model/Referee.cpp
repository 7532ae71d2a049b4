/*
 * Binds the four referee fields to their JSON keys and supplies the parsers; Country.h completes
 * the type of the nested country record.
 */
#include "api/model/Referee.h"

#include "api/json/JsonRecord.h"
#include "api/model/Country.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(Referee,
    JKey<&Referee::Name>("name"),
    JKey<&Referee::Country>("country"),
    JKey<&Referee::YellowCardsPerGame>("yellowCardsPerGame"),
    JKey<&Referee::RedCardsPerGame>("redCardsPerGame"))
QORV_JSON_PARSERS(Referee)

} // namespace Qorvalynx::API::Model
