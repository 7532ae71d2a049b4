/*
 * Maps a cup pairing's keys, including a list of nested participant records and a list of plain
 * integers.
 */
#include "api/model/Block.h"

#include "api/json/JsonRecord.h"
#include "api/model/Participant.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

// Id and BlockId are separate values under separate keys, so one cannot stand in for the other.
QORV_JSON_KEYS(Block,
    JKey<&Block::Id>("id"),
    JKey<&Block::BlockId>("blockId"),
    JKey<&Block::Finished>("finished"),
    JKey<&Block::MatchesInRound>("matchesInRound"),
    JKey<&Block::Order>("order"),
    JKey<&Block::Result>("result"),
    JKey<&Block::Participants>("participants"),
    JKey<&Block::Events>("events"))
QORV_JSON_PARSERS(Block)

} // namespace Qorvalynx::API::Model
