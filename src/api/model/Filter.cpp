/*
 * Maps the filter's flag and its two optional integer lists to their JSON keys and defines the
 * parsers.
 */
#include "api/model/Filter.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(Filter,
    JKey<&Filter::Global>("global"),
    JKey<&Filter::Teams>("teams"),
    JKey<&Filter::UniqueTournaments>("uniqueTournaments"))
QORV_JSON_PARSERS(Filter)

} // namespace Qorvalynx::API::Model
