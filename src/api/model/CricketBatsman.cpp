/*
 * Maps a batting line's keys to its figures, its dismissal details and the nested bowler and
 * catcher records.
 */
#include "api/model/CricketBatsman.h"

#include "api/json/JsonRecord.h"
#include "api/model/CricketBowler.h"
#include "api/model/CricketCatcher.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

// WicketBowler and WicketCatch are nested objects with their own key tables, while the wicket type
// arrives flattened as a separate id and name.
QORV_JSON_KEYS(CricketBatsman,
    JKey<&CricketBatsman::Id>("id"),
    JKey<&CricketBatsman::Name>("name"),
    JKey<&CricketBatsman::Score>("score"),
    JKey<&CricketBatsman::Balls>("balls"),
    JKey<&CricketBatsman::S4>("s4"),
    JKey<&CricketBatsman::S6>("s6"),
    JKey<&CricketBatsman::WicketTypeId>("wicketTypeId"),
    JKey<&CricketBatsman::WicketTypeName>("wicketTypeName"),
    JKey<&CricketBatsman::FowScore>("fowScore"),
    JKey<&CricketBatsman::FowOver>("fowOver"),
    JKey<&CricketBatsman::WicketBowler>("wicketBowler"),
    JKey<&CricketBatsman::WicketCatch>("wicketCatch"))
QORV_JSON_PARSERS(CricketBatsman)

} // namespace Qorvalynx::API::Model
