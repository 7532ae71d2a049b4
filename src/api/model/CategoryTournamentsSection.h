#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Tournament;

// One titled section of the tennis competitions of a category.
struct CategoryTournamentsSection : IQorvalynxModel
{
    bool GoToItem = false; // set by the consumer
    QString Title;
    std::optional<QList<std::shared_ptr<Model::Tournament>>> Tournaments;

    QORV_JSON_RECORD(CategoryTournamentsSection);
};

} // namespace Qorvalynx::API::Model
