/*
 * Maps a bowling line's keys to its record, used both in an innings' bowling card and as the
 * bowler of a batting line.
 */
#include "api/model/CricketBowler.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(CricketBowler,
    JKey<&CricketBowler::Id>("id"),
    JKey<&CricketBowler::Name>("name"),
    JKey<&CricketBowler::Over>("over"),
    JKey<&CricketBowler::Maiden>("maiden"),
    JKey<&CricketBowler::Run>("run"),
    JKey<&CricketBowler::Wicket>("wicket"),
    JKey<&CricketBowler::Wide>("wide"),
    JKey<&CricketBowler::NoBall>("noBall"))
QORV_JSON_PARSERS(CricketBowler)

} // namespace Qorvalynx::API::Model
