/*
 * Maps the JSON keys of a team's or sportsperson's extra facts and generates the parsers. Height,
 * weight and prize money stay texts, not numbers. CategoryRanking, which the header
 * forward-declares, is included in full here for the nested "tennisRanking" record.
 */
#include "api/model/TeamExtraInfo.h"

#include "api/json/JsonRecord.h"
#include "api/model/CategoryRanking.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(TeamExtraInfo,
    JKey<&TeamExtraInfo::Id>("id"),
    JKey<&TeamExtraInfo::Residence>("residence"),
    JKey<&TeamExtraInfo::Birthplace>("birthplace"),
    JKey<&TeamExtraInfo::DateOfBirth>("dateOfBirth"),
    JKey<&TeamExtraInfo::Height>("height"),
    JKey<&TeamExtraInfo::Weight>("weight"),
    JKey<&TeamExtraInfo::Plays>("plays"),
    JKey<&TeamExtraInfo::Country>("country"),
    JKey<&TeamExtraInfo::PrizeCurrent>("prizeCurrent"),
    JKey<&TeamExtraInfo::PrizeTotal>("prizeTotal"),
    JKey<&TeamExtraInfo::TurnedPro>("turnedPro"),
    JKey<&TeamExtraInfo::TennisRanking>("tennisRanking"))
QORV_JSON_PARSERS(TeamExtraInfo)

} // namespace Qorvalynx::API::Model
