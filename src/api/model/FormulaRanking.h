/*
 * Holds one standing, used for both the drivers' and the teams' table of FormulaSeasonRankings.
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

// One standing of a championship.
struct FormulaRanking : IQorvalynxModel
{
    int Ranking = 0;
    // Driver and Team are null until set, so check each before use.
    std::shared_ptr<Model::FormulaDriver> Driver;
    std::shared_ptr<Model::FormulaTeam> Team;
    QString LastUpdate;
    int Points = 0;
    int Wins = 0;

    QORV_JSON_RECORD(FormulaRanking);
};

} // namespace Qorvalynx::API::Model
