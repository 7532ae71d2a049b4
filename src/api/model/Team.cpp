/*
 * Binds a team to its JSON keys and, when reading from a JsonReader, brings the sport of the team
 * and of its tournament into line. The two parsers are written out by hand because just one of
 * them takes that extra step.
 */
#include "api/model/Team.h"

#include "api/json/JsonRecord.h"
#include "api/model/Category.h"
#include "api/model/Manager.h"
#include "api/model/Sport.h"
#include "api/model/LineupsPlayer.h"
#include "api/model/TeamColors.h"
#include "api/model/TeamExtraInfo.h"
#include "api/model/Tournament.h"

namespace Qorvalynx::API::Model {

// IsHomeTeam, IsAwayTeam and LastRefreshTimestamp have no key, so they are not filled from JSON.
QORV_JSON_KEYS(Team,
    JKey<&Team::Id>("id"),
    JKey<&Team::Name>("name"),
    JKey<&Team::Gender>("gender"),
    JKey<&Team::FullName>("fullName"),
    JKey<&Team::ShortName>("shortName"),
    JKey<&Team::Sport>("sport"),
    JKey<&Team::Category>("category"),
    JKey<&Team::Tournament>("tournament"),
    JKey<&Team::ExtraInfo>("extraInfo"),
    JKey<&Team::Manager>("manager"),
    JKey<&Team::TeamColors>("teamColors"),
    JKey<&Team::SubTeams>("subTeams"),
    JKey<&Team::Lineups>("lineups"),
    JKey<&Team::LineupsSorted>("lineupsSorted"),
    JKey<&Team::HasFullLineups>("hasFullLineups"),
    JKey<&Team::HasLineups>("hasLineups"),
    JKey<&Team::HasSubstitutes>("hasSubstitutes"),
    JKey<&Team::Priority>("priority"),
    JKey<&Team::Country>("country"),
    JKey<&Team::Flag>("flag"),
    JKey<&Team::Slug>("slug"),
    JKey<&Team::Selected>("selected"))

std::shared_ptr<Team> Team::Parse(JsonReader reader)
{
    auto team = JsonRecord::Read<Team>(reader);
    // A side takes the sport of its tournament; a tournament without one takes the side's.
    if (team && team->Tournament) {
        // The tournament wins a conflict: a team marked football in a tennis tournament becomes
        // tennis. Afterwards both hold the same Sport object, or null if neither had one.
        if (auto sport = team->Tournament->Sport())
            team->Sport = sport;
        else
            team->Tournament->SetSport(team->Sport);
    }
    return team;
}

// This overload returns the record as read, so here the team and its tournament may differ in
// sport or lack one.
std::shared_ptr<Team> Team::Parse(const JsonNode& node) { return JsonRecord::Read<Team>(node); }

} // namespace Qorvalynx::API::Model
