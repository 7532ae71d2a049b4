#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct ScoreGraphPoint;

// The score graph of a match.
struct ScoreGraph : IQorvalynxModel
{
    std::optional<QList<std::shared_ptr<Model::ScoreGraphPoint>>> Points;
    int Quantum = 0;

    QORV_JSON_RECORD(ScoreGraph);
};

} // namespace Qorvalynx::API::Model
