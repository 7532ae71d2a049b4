/*
 * Binds the four name lists of a search reply to their JSON keys; each list is optional
 * independently of the others.
 */
#include "api/model/SearchComplete.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(SearchComplete,
    JKey<&SearchComplete::Teams>("teams"),
    JKey<&SearchComplete::Events>("events"),
    JKey<&SearchComplete::Players>("players"),
    JKey<&SearchComplete::Tournaments>("tournaments"))
QORV_JSON_PARSERS(SearchComplete)

} // namespace Qorvalynx::API::Model
