#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// One side's score.
struct Score : IQorvalynxModel
{
    std::optional<int> Current;
    std::optional<int> Period1;
    std::optional<int> Period2;
    std::optional<int> Period3;
    std::optional<int> Period4;
    std::optional<int> Period5;
    QString Point;
    std::optional<int> Normaltime;
    std::optional<int> Extra1;
    std::optional<int> Extra2;
    std::optional<int> Overtime;
    std::optional<int> Penalties;
    std::optional<int> Aggregated;
    std::optional<int> Period1TieBreak;
    std::optional<int> Period2TieBreak;
    std::optional<int> Period3TieBreak;
    std::optional<int> Period4TieBreak;
    std::optional<int> Period5TieBreak;
    std::optional<JsonMap<std::shared_ptr<Model::InningScore>>> Innings;
    int Hits = 0;
    int Errors = 0;

    // The score of the named period ("period1".."period5", "extra1", "extra2", "overtime", "penalties");
    // no value for any other name. A null name fails (std::invalid_argument).
    std::optional<int> GetPeriodScore(const QString& periodName) const;
    bool IsEmpty() const { return !Current && !Period1 && Point.isNull(); }

    QORV_JSON_RECORD(Score);
};

} // namespace Qorvalynx::API::Model
