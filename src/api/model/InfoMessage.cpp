/*
 * Maps a message's texts to JSON. InfoNotification lists the same five keys again, so a key added
 * here is needed there too.
 */
#include "api/model/InfoMessage.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(InfoMessage,
    JKey<&InfoMessage::Title>("title"),
    JKey<&InfoMessage::Message>("message"),
    JKey<&InfoMessage::DownloadLink>("downloadLink"),
    JKey<&InfoMessage::OkText>("okText"),
    JKey<&InfoMessage::CancelText>("cancelText"))
QORV_JSON_PARSERS(InfoMessage)

} // namespace Qorvalynx::API::Model
