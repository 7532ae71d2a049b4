/*
 * Maps an innings, the root of the cricket records: its totals are plain numbers, its two teams
 * are nested records, and its cards and partnerships are lists of records. Batting lines in turn
 * nest a bowler and a catcher, so one innings reply builds a tree of shared records.
 */
#include "api/model/CricketInning.h"

#include "api/json/JsonRecord.h"
#include "api/model/CricketBatsman.h"
#include "api/model/CricketBowler.h"
#include "api/model/CricketPartnership.h"
#include "api/model/Team.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

// The current batsman and bowler arrive as ids, not nested records, so a consumer has to match
// them against the ids in BattingLine and BowlingLine.
QORV_JSON_KEYS(CricketInning,
    JKey<&CricketInning::Number>("number"),
    JKey<&CricketInning::Score>("score"),
    JKey<&CricketInning::Wickets>("wickets"),
    JKey<&CricketInning::Overs>("overs"),
    JKey<&CricketInning::Extra>("extra"),
    JKey<&CricketInning::Wide>("wide"),
    JKey<&CricketInning::NoBall>("noBall"),
    JKey<&CricketInning::LegBye>("legBye"),
    JKey<&CricketInning::Bye>("bye"),
    JKey<&CricketInning::Penalty>("penalty"),
    JKey<&CricketInning::IsInningDeclare>("isInningDeclare"),
    JKey<&CricketInning::CurrentBatsmanId>("currentBatsmanId"),
    JKey<&CricketInning::CurrentBowlerId>("currentBowlerId"),
    JKey<&CricketInning::BattingTeam>("battingTeam"),
    JKey<&CricketInning::BowlingTeam>("bowlingTeam"),
    JKey<&CricketInning::BattingLine>("battingLine"),
    JKey<&CricketInning::BowlingLine>("bowlingLine"),
    JKey<&CricketInning::Partnerships>("partnerships"))
QORV_JSON_PARSERS(CricketInning)

} // namespace Qorvalynx::API::Model
