/*
 * Binds a feed's Url and LastPublished to the JSON keys "url" and "lastPublished".
 */
#include "api/model/RSS.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(RSS,
    JKey<&RSS::Url>("url"),
    JKey<&RSS::LastPublished>("lastPublished"))
QORV_JSON_PARSERS(RSS)

} // namespace Qorvalynx::API::Model
