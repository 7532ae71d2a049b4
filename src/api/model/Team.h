/*
 * Describes a side of a match with its nested records, lineups and display data. Some fields come
 * from JSON and others are set by the program, while identity rests on Id alone.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>

namespace Qorvalynx::API::Model {

// A side of a match (also a single player in individual sports); equal by Id.
struct Team : IQorvalynxModel
{
    // Both flags start false and are not part of the JSON record, so other code has to set the
    // side.
    bool IsHomeTeam = false;
    bool IsAwayTeam = false;
    qint64 LastRefreshTimestamp = 0; // kept by the local store
    int Id = 0;
    QString Name;
    QString Gender;
    QString FullName;
    QString ShortName;
    std::shared_ptr<Model::Sport> Sport;
    std::shared_ptr<Model::Category> Category;
    std::shared_ptr<Model::Tournament> Tournament;
    std::shared_ptr<Model::TeamExtraInfo> ExtraInfo;
    std::shared_ptr<Model::Manager> Manager;
    std::shared_ptr<Model::TeamColors> TeamColors;
    std::optional<QList<std::shared_ptr<Team>>> SubTeams;
    std::optional<QList<std::shared_ptr<LineupsPlayer>>> Lineups;
    std::optional<QList<std::shared_ptr<LineupsPlayer>>> LineupsSorted;
    bool HasFullLineups = false;
    bool HasLineups = false;
    bool HasSubstitutes = false;
    int Priority = 0;
    QString Country;
    QString Flag;
    QString Slug;
    bool Selected = false;

    // Teams that never got an Id all have 0 and count as equal.
    bool operator==(const Team& other) const { return Id == other.Id; }

    QORV_JSON_RECORD(Team);
};

// Hashes the field that operator== compares, so equal teams hash alike; the seed is ignored.
inline size_t qHash(const Team& team, size_t = 0) { return size_t(team.Id); }

} // namespace Qorvalynx::API::Model
