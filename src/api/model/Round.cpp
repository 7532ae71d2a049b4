/*
 * Ties the fields of a cup round to their JSON keys; Block.h completes the type that Round.h
 * merely forward-declares.
 */
#include "api/model/Round.h"

#include "api/json/JsonRecord.h"
#include "api/model/Block.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(Round,
    JKey<&Round::Order>("order"),
    JKey<&Round::Description>("description"),
    JKey<&Round::Blocks>("blocks"),
    JKey<&Round::Type>("type"),
    JKey<&Round::Id>("id"))
QORV_JSON_PARSERS(Round)

} // namespace Qorvalynx::API::Model
