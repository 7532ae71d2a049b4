/*
 * Maps the rule text and its translations; the translations are optional, so no map can be told
 * from an empty one.
 */
#include "api/model/TieBreakingRules.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(TieBreakingRules,
    JKey<&TieBreakingRules::Rules>("rules"),
    JKey<&TieBreakingRules::RulesTranslations>("rulesTranslations"))
QORV_JSON_PARSERS(TieBreakingRules)

} // namespace Qorvalynx::API::Model
