/*
 * Supplies the parsers for a reply that is a list of categories.
 */
#include "api/model/CategoryList.h"

#include "api/json/JsonRecord.h"
#include "api/model/Category.h"

namespace Qorvalynx::API::Model {

QORV_JSON_LIST_PARSERS(CategoryList)

} // namespace Qorvalynx::API::Model
