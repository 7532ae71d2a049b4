/*
 * Maps a notification, which is an InfoMessage with an id.
 */
#include "api/model/InfoNotification.h"

#include "api/json/JsonRecord.h"

namespace Qorvalynx::API::Model {

// &InfoMessage::Title points to a member of the base, so JKeyFor names InfoNotification as the
// record the entry belongs to.
QORV_JSON_KEYS(InfoNotification,
    JKeyFor<InfoNotification, &InfoMessage::Title>("title"),
    JKeyFor<InfoNotification, &InfoMessage::Message>("message"),
    JKeyFor<InfoNotification, &InfoMessage::DownloadLink>("downloadLink"),
    JKeyFor<InfoNotification, &InfoMessage::OkText>("okText"),
    JKeyFor<InfoNotification, &InfoMessage::CancelText>("cancelText"),
    JKey<&InfoNotification::Id>("id"))
QORV_JSON_PARSERS(InfoNotification)

} // namespace Qorvalynx::API::Model
