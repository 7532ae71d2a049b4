#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The reply of the combined search: the matching names by kind.
struct SearchComplete : IQorvalynxModel
{
    std::optional<QList<QString>> Teams;
    std::optional<QList<QString>> Events;
    std::optional<QList<QString>> Players;
    std::optional<QList<QString>> Tournaments;

    QORV_JSON_RECORD(SearchComplete);
};

} // namespace Qorvalynx::API::Model
