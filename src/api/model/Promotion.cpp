/*
 * Binds a table zone's id, name and translations to JSON; PromotionColorIndex has no key and stays
 * 0 until set.
 */
#include "api/model/Promotion.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(Promotion,
    JKey<&Promotion::Id>("id"),
    JKey<&Promotion::Name>("name"),
    JKey<&Promotion::NameTranslations>("nameTranslations"))
QORV_JSON_PARSERS(Promotion)

} // namespace Qorvalynx::API::Model
