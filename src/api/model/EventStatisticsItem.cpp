/*
 * Maps the JSON keys of one statistics row; the home and away values stay text, while the compare
 * code is a number.
 */
#include "api/model/EventStatisticsItem.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(EventStatisticsItem,
    JKey<&EventStatisticsItem::Name>("name"),
    JKey<&EventStatisticsItem::Home>("home"),
    JKey<&EventStatisticsItem::Away>("away"),
    JKey<&EventStatisticsItem::CompareCode>("compareCode"))
QORV_JSON_PARSERS(EventStatisticsItem)

} // namespace Qorvalynx::API::Model
