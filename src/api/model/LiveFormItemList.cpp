/*
 * Supplies the parsers for the list of graph points, whose elements are LiveFormItem records.
 */
#include "api/model/LiveFormItemList.h"

#include "api/json/JsonRecord.h"
#include "api/model/LiveFormItem.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_LIST_PARSERS(LiveFormItemList)

} // namespace Qorvalynx::API::Model
