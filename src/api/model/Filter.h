#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// A filter pushed by the service (kept, not applied).
struct Filter : IQorvalynxModel
{
    bool Global = false;
    std::optional<QList<int>> Teams;
    std::optional<QList<int>> UniqueTournaments;

    QORV_JSON_RECORD(Filter);
};

} // namespace Qorvalynx::API::Model
