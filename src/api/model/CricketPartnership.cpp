/*
 * Binds the members of a partnership record to their JSON keys and supplies its parsers;
 * CricketPlayer is included in full because the header only forward-declares it.
 */
#include "api/model/CricketPartnership.h"

#include "api/json/JsonRecord.h"
#include "api/model/CricketPlayer.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(CricketPartnership,
    JKey<&CricketPartnership::Id>("id"),
    JKey<&CricketPartnership::Score>("score"),
    JKey<&CricketPartnership::Balls>("balls"),
    JKey<&CricketPartnership::Player1>("player1"),
    JKey<&CricketPartnership::Player2>("player2"))
QORV_JSON_PARSERS(CricketPartnership)

} // namespace Qorvalynx::API::Model
