/*
 * Binds one side of a cup pairing to its JSON keys; the included Team header completes the type
 * behind the nested "team" object.
 */
#include "api/model/Participant.h"

#include "api/json/JsonRecord.h"
#include "api/model/Team.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(Participant,
    JKey<&Participant::Id>("id"),
    JKey<&Participant::Winner>("winner"),
    JKey<&Participant::SourceBlockId>("sourceBlockId"),
    JKey<&Participant::Order>("order"),
    JKey<&Participant::Team>("team"))
QORV_JSON_PARSERS(Participant)

} // namespace Qorvalynx::API::Model
