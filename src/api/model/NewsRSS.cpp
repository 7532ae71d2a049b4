/*
 * Binds the feed address and the optional list of excluded tags to their JSON keys.
 */
#include "api/model/NewsRSS.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(NewsRSS,
    JKey<&NewsRSS::Url>("url"),
    JKey<&NewsRSS::ExcludeTags>("excludeTags"))
QORV_JSON_PARSERS(NewsRSS)

} // namespace Qorvalynx::API::Model
