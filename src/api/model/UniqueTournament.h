#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// A competition across seasons.
struct UniqueTournament : IQorvalynxModel
{
    int Id = 0;
    QString Name;
    int Priority = 0;
    std::shared_ptr<Model::Category> Category;

    // A tournament standing for this competition (its sport from the category, else football).
    std::shared_ptr<Model::Tournament> ToTournament() const;

    QORV_JSON_RECORD(UniqueTournament);
};

} // namespace Qorvalynx::API::Model
