/*
 * Maps one market line to its JSON keys: the handicap as text and the odds as a list.
 */
#include "api/model/EventOddsItem.h"

#include "api/json/JsonRecord.h"
#include "api/model/EventOddsUnit.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(EventOddsItem,
    JKey<&EventOddsItem::Handicap>("handicap"),
    JKey<&EventOddsItem::Odds>("odds"))
QORV_JSON_PARSERS(EventOddsItem)

} // namespace Qorvalynx::API::Model
