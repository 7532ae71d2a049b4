/*
 * Maps the application information to its JSON keys and defines the parsers. The header relies on
 * forward declarations, so the full nested record types are included here.
 */
#include "api/model/Info.h"

#include "api/json/JsonRecord.h"
#include "api/model/InfoMessage.h"
#include "api/model/InfoNotification.h"
#include "api/model/SSL.h"
#include "api/model/Chat.h"
#include "api/model/Filter.h"
#include "api/model/RSS.h"
#include "api/model/NewsRSS.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

// MCCLastUpdate is a map of 64-bit integers, not a single timestamp.
QORV_JSON_KEYS(Info,
    JKey<&Info::Messages>("messages"),
    JKey<&Info::Notifications>("notifications"),
    JKey<&Info::MCCLastUpdate>("mccLastUpdate"),
    JKey<&Info::SSL>("ssl"),
    JKey<&Info::Chat>("chat"),
    JKey<&Info::Filter>("filter"),
    JKey<&Info::RSS>("rss"),
    JKey<&Info::NewsRSS>("newsRss"))
QORV_JSON_PARSERS(Info)

} // namespace Qorvalynx::API::Model
