/*
 * Maps the keys of one statistic leader and generates the parsers. Sport has no entry in the
 * table, so parsing does not fill it.
 */
#include "api/model/TopPlayer.h"

#include "api/json/JsonRecord.h"
#include "api/model/Player.h"
#include "api/model/Sport.h"
#include "api/model/Team.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(TopPlayer,
    JKey<&TopPlayer::Player>("player"),
    JKey<&TopPlayer::Team>("team"),
    JKey<&TopPlayer::Matches>("matches"),
    JKey<&TopPlayer::FormattedValue>("formattedValue"))
QORV_JSON_PARSERS(TopPlayer)

} // namespace Qorvalynx::API::Model
