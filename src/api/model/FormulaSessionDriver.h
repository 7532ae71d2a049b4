/*
 * Holds one driver's result, identified by the driver and team pair rather than by the result
 * values.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct FormulaDriver;
struct FormulaTeam;

// One driver's result in a session; equal when driver and team are.
struct FormulaSessionDriver : IQorvalynxModel
{
    std::shared_ptr<Model::FormulaDriver> Driver;
    std::shared_ptr<Model::FormulaTeam> Team;
    int Number = 0;
    QString Duration;
    QString Gap;
    int Laps = 0;
    int Pits = 0;
    // Rank is the one number here that can be absent; the others start at 0.
    std::optional<int> Rank;
    int Grid = 0;

    bool operator==(const FormulaSessionDriver& other) const;
    bool operator!=(const FormulaSessionDriver& other) const { return !(*this == other); }
    // Follows the ids of the driver and team, so changing them changes the hash.
    int GetHashCode() const;

    QORV_JSON_RECORD(FormulaSessionDriver);
};

} // namespace Qorvalynx::API::Model
