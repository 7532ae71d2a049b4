/*
 * Builds small, filled-in teams, tournaments and events, so that a test needs to name only the ids
 * it cares about. MakeEvent calls the other two builders, so its teams and tournament look like
 * ones made on their own. The records are newly allocated on each call, so a test may change one
 * without affecting another.
 */
#pragma once

#include "api/model/Category.h"
#include "api/model/Event.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"

#include <memory>
#include <optional>

namespace Qorvalynx::Tests {

inline std::shared_ptr<API::Model::Team> MakeTeam(int id, const QString& prefix = QStringLiteral("Team "))
{
    auto team = std::make_shared<API::Model::Team>();
    team->Id = id;
    team->Name = prefix + QString::number(id);
    team->Sport = API::Model::Sport::Football();
    return team;
}

inline std::shared_ptr<API::Model::Tournament> MakeTournament(int id, std::optional<int> uniqueId)
{
    auto tournament = std::make_shared<API::Model::Tournament>();
    tournament->Id = id;
    tournament->UniqueId = uniqueId;
    tournament->Name = QStringLiteral("Tournament %1").arg(id);
    // The name falls back to 0 while UniqueId itself stays empty: MakeTournament(9, std::nullopt)
    // is named "Unique 0".
    tournament->UniqueName = QStringLiteral("Unique %1").arg(uniqueId.value_or(0));
    tournament->Category = std::make_shared<API::Model::Category>();
    tournament->Category->Id = 1;
    tournament->Category->Name = QStringLiteral("England");
    tournament->Category->Flag = QStringLiteral("england");
    tournament->SetSport(API::Model::Sport::Football());
    return tournament;
}

// A football event between two teams in a tournament, not started, starting at start.
inline std::shared_ptr<API::Model::Event> MakeEvent(int id, int homeTeamId, int awayTeamId, int tournamentId,
                                                    std::optional<int> uniqueTournamentId,
                                                    qint64 start = 1'700'003'600)
{
    auto event = std::make_shared<API::Model::Event>();
    event->Id = id;
    // Copied, so that a test can set fields such as Code on its own event without writing to the
    // object InProgress() returned.
    event->Status = std::make_shared<API::Model::Status>(*API::Model::Status::InProgress());
    event->Sport = API::Model::Sport::Football();
    event->Tournament = MakeTournament(tournamentId, uniqueTournamentId);
    // The prefix tells the two sides apart: home team 100 is named "Home 100".
    event->HomeTeam = MakeTeam(homeTeamId, QStringLiteral("Home "));
    event->AwayTeam = MakeTeam(awayTeamId, QStringLiteral("Away "));
    event->StartTimestamp = start;
    return event;
}

} // namespace Qorvalynx::Tests
