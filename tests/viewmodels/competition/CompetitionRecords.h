/*
 * Builds small model objects for the competition tests: teams, tournaments, seasons, events, and
 * an event list with a single group. Callers pass the values a test depends on, and names and
 * missing teams or tournaments are filled in from the id or fixed defaults. The objects are shared
 * and not copied, so MakeEventList also changes the events it is given.
 */
#pragma once

#include "api/model/Category.h"
#include "api/model/Event.h"
#include "api/model/EventGroup.h"
#include "api/model/EventList.h"
#include "api/model/Season.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"

#include <QString>

namespace Qorvalynx::Tests::Competitions {

inline std::shared_ptr<API::Model::Team> MakeTeam(int id, const QString& name,
                                                  std::shared_ptr<API::Model::Sport> sport = API::Model::Sport::Football())
{
    auto team = std::make_shared<API::Model::Team>();
    team->Id = id;
    team->Name = name;
    team->Sport = std::move(sport);
    return team;
}

// Pass std::nullopt for a tournament without a unique id; the parameter has no default, so each
// caller has to choose.
inline std::shared_ptr<API::Model::Tournament> MakeTournament(int id, std::optional<int> uniqueId,
                                                              std::shared_ptr<API::Model::Sport> sport = API::Model::Sport::Football())
{
    auto tournament = std::make_shared<API::Model::Tournament>();
    tournament->Id = id;
    tournament->UniqueId = uniqueId;
    tournament->Name = QStringLiteral("Tournament %1").arg(id);
    tournament->Category = std::make_shared<API::Model::Category>();
    tournament->Category->Name = QStringLiteral("England");
    tournament->Category->Flag = QStringLiteral("england");
    // Copied here because the next line moves the pointer away; in the opposite order the category
    // would end up with a null sport.
    tournament->Category->Sport = sport;
    tournament->SetSport(std::move(sport));
    return tournament;
}

// The flags are plain bools in a row, so a swapped pair still compiles; check the order at each
// call.
inline std::shared_ptr<API::Model::Season> MakeSeason(int id, bool events, bool standings, bool info, bool topPlayers = false,
                                                      bool cupTree = false)
{
    auto season = std::make_shared<API::Model::Season>();
    season->Id = id;
    season->Name = QStringLiteral("Season %1").arg(id);
    season->HasEvents = events;
    season->HasStandings = standings;
    season->HasTournamentInfo = info;
    season->HasTopPlayers = topPlayers;
    season->HasCupTree = cupTree;
    return season;
}

inline std::shared_ptr<API::Model::Event> MakeEvent(int id, qint64 start, const std::shared_ptr<API::Model::Status>& status,
                                                    std::shared_ptr<API::Model::Team> home = {},
                                                    std::shared_ptr<API::Model::Team> away = {}, int winnerCode = 0)
{
    auto event = std::make_shared<API::Model::Event>();
    event->Id = id;
    event->StartTimestamp = start;
    event->Status = status;
    // Fixed to football, whatever sport the given teams have.
    event->Sport = API::Model::Sport::Football();
    // Ids are offset so that the two sides differ: event 5 gets teams 1005 and 2005, named Home 5
    // and Away 5. Event ids 1000 apart would share a team id, as the home side of 1005 is also
    // 2005.
    event->HomeTeam = home ? home : MakeTeam(1000 + id, QStringLiteral("Home %1").arg(id));
    event->AwayTeam = away ? away : MakeTeam(2000 + id, QStringLiteral("Away %1").arg(id));
    event->WinnerCode = winnerCode;
    return event;
}

// One competition group holding the events.
inline std::shared_ptr<API::Model::EventList> MakeEventList(const QList<std::shared_ptr<API::Model::Event>>& events,
                                                            std::shared_ptr<API::Model::Tournament> tournament = {})
{
    auto group = std::make_shared<API::Model::EventGroup>();
    // A fallback with id 17 and unique id 7, two different numbers, so a test can tell which of
    // them was used.
    group->Tournament = tournament ? tournament : MakeTournament(17, 7);
    group->Events = events;
    // Replaces the tournament of the caller's own events, so an event put into two lists keeps
    // that of the later one. Null entries are not allowed.
    for (const auto& event : events)
        event->Tournament = group->Tournament;
    auto list = std::make_shared<API::Model::EventList>();
    list->Sport = API::Model::Sport::Football();
    // The group is there even if it holds no events.
    list->Tournaments = QList { group };
    return list;
}

} // namespace Qorvalynx::Tests::Competitions
