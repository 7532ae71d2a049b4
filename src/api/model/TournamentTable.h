/*
 * Declares the record for one standings table: what it belongs to, its rows, and the column sets
 * for the overall, home and away views. Rows and columns are held apart, so a view is built by
 * combining TableRows with the key map and order list that fit it.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// Forward declarations are enough for shared pointers; code that looks inside these records must
// include their own headers.
struct Sport;
struct Category;
struct Season;
struct Tournament;
struct TournamentTableRow;
struct Promotion;
struct TournamentDescription;
struct TieBreakingRules;

// One standings table of a competition season, with a full and a short column set for
// each of its three views.
struct TournamentTable : IQorvalynxModel
{
    int Id = 0;
    QString UpdatedAt;
    // The Model:: prefix is needed because the member has the same name as its type and hides it
    // inside the struct.
    std::shared_ptr<Model::Sport> Sport;
    std::shared_ptr<Model::Category> Category;
    std::shared_ptr<Model::Season> Season;
    std::shared_ptr<Model::Tournament> Tournament;
    QString StartDate;
    QString EndDate;
    QString Name;
    int Round = 0;
    QString Slug;
    std::optional<QList<std::shared_ptr<Model::TournamentTableRow>>> TableRows;
    // Full column sets for the three views; the Filtered maps below are the short ones.
    std::optional<JsonMap<QString>> TotalTableKeys;
    std::optional<JsonMap<QString>> HomeTableKeys;
    std::optional<JsonMap<QString>> AwayTableKeys;
    std::optional<JsonMap<QString>> FilteredTableKeys;
    std::optional<JsonMap<QString>> FilteredHomeTableKeys;
    std::optional<JsonMap<QString>> FilteredAwayTableKeys;
    // Column order is kept in lists of its own, one for each of the six key maps above. Each list
    // is optional separately from its map, so check both.
    std::optional<QList<QString>> TableKeysOrder;
    std::optional<QList<QString>> HomeTableKeysOrder;
    std::optional<QList<QString>> AwayTableKeysOrder;
    std::optional<QList<QString>> FilteredTableKeysOrder;
    std::optional<QList<QString>> FilteredHomeTableKeysOrder;
    std::optional<QList<QString>> FilteredAwayTableKeysOrder;
    QString StartDateFormated;
    QString UpdatedAtFormated;
    qint64 UpdatedAtTimestamp = 0;
    std::optional<JsonMap<std::shared_ptr<Model::Promotion>>> Promotions;
    std::optional<QList<std::shared_ptr<Model::TournamentDescription>>> Descriptions;
    std::shared_ptr<Model::TieBreakingRules> TieBreakingRules;
    bool HasHomeAwayStandings = false;

    QORV_JSON_RECORD(TournamentTable);
};

} // namespace Qorvalynx::API::Model
