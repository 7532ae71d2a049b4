#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Promotion;
struct TournamentDescription;

// One row of a standings table. The first seven members are filled by the standings tab when it
// builds the rows of one view; the position numbers are derived from the position texts.
struct TournamentTableRow : IQorvalynxModel
{
    enum class Type : int32_t
    {
        All = 0,
        Home = 1,
        Away = 2,
    };

    Type StandingsType = Type::All;
    std::optional<QList<QString>> TableKeysOrder;
    std::optional<QList<QString>> HomeTableKeysOrder;
    std::optional<QList<QString>> AwayTableKeysOrder;
    std::optional<QList<QString>> FilteredTableKeysOrder;
    std::optional<QList<QString>> FilteredHomeTableKeysOrder;
    std::optional<QList<QString>> FilteredAwayTableKeysOrder;
    std::shared_ptr<Model::Team> Team;
    std::shared_ptr<Model::Promotion> Promotion;
    bool IsLive = false;
    QString LiveMatchStatus;
    QString LiveHomeAwayMatchStatus;
    QString Position;
    std::optional<int> PositionNumber;
    QString HomePosition;
    std::optional<int> HomePositionNumber;
    QString AwayPosition;
    std::optional<int> AwayPositionNumber;
    QString Points;
    QString HomePoints;
    QString AwayPoints;
    std::optional<JsonMap<QString>> TotalFields;
    std::optional<JsonMap<QString>> HomeFields;
    std::optional<JsonMap<QString>> AwayFields;
    std::optional<QList<std::shared_ptr<TournamentDescription>>> Descriptions;

    // A whole decimal number in the 32-bit range (blanks around and a sign allowed), else no value.
    static std::optional<int> StringToInt(const QString& text);

    QORV_JSON_RECORD(TournamentTableRow);
};

} // namespace Qorvalynx::API::Model
