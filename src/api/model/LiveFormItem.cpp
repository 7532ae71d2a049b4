/*
 * Binds the two numbers of a graph point, Minute and Value, to their JSON keys.
 */
#include "api/model/LiveFormItem.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(LiveFormItem,
    JKey<&LiveFormItem::Minute>("minute"),
    JKey<&LiveFormItem::Value>("value"))
QORV_JSON_PARSERS(LiveFormItem)

} // namespace Qorvalynx::API::Model
