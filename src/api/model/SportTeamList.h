#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// A category of a sport with its teams.
struct SportTeamList : IQorvalynxModel
{
    std::shared_ptr<Model::Category> Category;
    std::optional<QList<std::shared_ptr<Model::Team>>> Teams;

    QORV_JSON_RECORD(SportTeamList);
};

} // namespace Qorvalynx::API::Model
