#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct FormulaRanking;

// The drivers' and teams' championships of a year.
struct FormulaSeasonRankings : IQorvalynxModel
{
    std::optional<QList<std::shared_ptr<Model::FormulaRanking>>> Drivers;
    std::optional<QList<std::shared_ptr<Model::FormulaRanking>>> Teams;

    QORV_JSON_RECORD(FormulaSeasonRankings);
};

} // namespace Qorvalynx::API::Model
