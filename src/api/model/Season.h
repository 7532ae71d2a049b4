/*
 * Describes a season by id, names and year, with flags for the kinds of content it has. Year is
 * text.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// A season of a competition; equal by id.
struct Season : IQorvalynxModel
{
    int Id = 0;
    QString Name;
    QString Slug;
    QString Year;
    bool HasStandings = false;
    bool HasEvents = false;
    bool HasGoalScorers = false;
    bool HasTournamentInfo = false;
    bool HasCupTree = false;
    bool HasTopPlayers = false;

    // Seasons whose Id was never set share the value 0 and so compare equal.
    bool operator==(const Season& other) const { return Id == other.Id; }

    QORV_JSON_RECORD(Season);
};

} // namespace Qorvalynx::API::Model
