/*
 * Binds one match rating to its JSON keys, with the opponent as a nested team object whose type
 * comes from the Team header.
 */
#include "api/model/PlayerRating.h"

#include "api/json/JsonRecord.h"
#include "api/model/Team.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(PlayerRating,
    JKey<&PlayerRating::EventId>("eventId"),
    JKey<&PlayerRating::StartTimestamp>("startTimestamp"),
    JKey<&PlayerRating::Rating>("rating"),
    JKey<&PlayerRating::Opponent>("opponent"),
    JKey<&PlayerRating::PlayedAt>("playedAt"))
QORV_JSON_PARSERS(PlayerRating)

} // namespace Qorvalynx::API::Model
