/*
 * Maps six JSON keys to the fields of Vote: three optional integer counts and three percentages
 * that are kept as strings.
 */
#include "api/model/Vote.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(Vote,
    JKey<&Vote::Vote1>("vote1"),
    JKey<&Vote::Vote2>("vote2"),
    JKey<&Vote::VoteX>("voteX"),
    JKey<&Vote::Vote1Percentage>("vote1Percentage"),
    JKey<&Vote::Vote2Percentage>("vote2Percentage"),
    JKey<&Vote::VoteXPercentage>("voteXPercentage"))
QORV_JSON_PARSERS(Vote)

} // namespace Qorvalynx::API::Model
