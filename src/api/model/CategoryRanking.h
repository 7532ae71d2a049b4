#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Team;
struct Category;

// One entry of the ranking of a category (a tour of an individual sport).
struct CategoryRanking : IQorvalynxModel
{
    std::shared_ptr<Model::Team> Team;
    std::shared_ptr<Model::Category> Category;
    std::optional<int> Points;
    std::optional<int> Ranking;
    std::optional<int> RankingPrevious;
    std::optional<int> Tournaments;
    qint64 UpdatedAtTimestamp = 0;

    QORV_JSON_RECORD(CategoryRanking);
};

} // namespace Qorvalynx::API::Model
