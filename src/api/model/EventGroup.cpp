/*
 * Maps a tournament group to its JSON keys. Its parts are read as separate members, which
 * EventList::ToFlatList later links to one another.
 */
#include "api/model/EventGroup.h"

#include "api/json/JsonRecord.h"
#include "api/model/Tournament.h"
#include "api/model/Category.h"
#include "api/model/Season.h"
#include "api/model/Event.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(EventGroup,
    JKey<&EventGroup::Tournament>("tournament"),
    JKey<&EventGroup::Category>("category"),
    JKey<&EventGroup::Season>("season"),
    JKey<&EventGroup::Events>("events"))
QORV_JSON_PARSERS(EventGroup)

} // namespace Qorvalynx::API::Model
