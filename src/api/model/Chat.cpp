/*
 * Maps the single "socket" key to the chat record's text field.
 */
#include "api/model/Chat.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(Chat,
    JKey<&Chat::Socket>("socket"))
QORV_JSON_PARSERS(Chat)

} // namespace Qorvalynx::API::Model
