/*
 * Declares the record of a competition's title holders, neighbouring divisions, newcomers, facts,
 * media and featured matches. Other records are held by shared pointer, so forward declarations
 * are enough here.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Team;
struct UniqueTournamentMostTitles;
struct Tournament;
struct UniqueTournamentFact;
struct EventHighlight;
struct EventList;

// Facts and history of a competition.
struct UniqueTournamentInfo : IQorvalynxModel
{
    std::shared_ptr<Model::Team> TitleHolder;
    std::shared_ptr<Model::UniqueTournamentMostTitles> MostTitles;
    QString Tier;
    // Each list is optional, so test for a value before looping; a list that is present may still
    // be empty.
    std::optional<QList<std::shared_ptr<Model::Team>>> NewcomersFromLower;
    std::optional<QList<std::shared_ptr<Model::Team>>> NewcomersFromUpper;
    std::optional<QList<std::shared_ptr<Model::Team>>> NewcomersFromOther;
    std::optional<QList<std::shared_ptr<Model::Tournament>>> LowerDivisions;
    std::optional<QList<std::shared_ptr<Model::Tournament>>> UpperDivisions;
    std::optional<QList<std::shared_ptr<Model::UniqueTournamentFact>>> Facts;
    QString PrimaryColor;
    QString SecondaryColor;
    // These dates are 64-bit numbers, unlike the StartDate and EndDate texts of TournamentTable.
    qint64 StartDate = 0;
    qint64 EndDate = 0;
    std::optional<QList<std::shared_ptr<Model::EventHighlight>>> Media;
    std::shared_ptr<Model::EventList> FeaturedMatches;

    QORV_JSON_RECORD(UniqueTournamentInfo);
};

} // namespace Qorvalynx::API::Model
