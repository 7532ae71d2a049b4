#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct CategoryRanking;

// The ranking of a category; an empty reply gives no list.
struct CategoryRankingList : IQorvalynxModel, QList<std::shared_ptr<Model::CategoryRanking>>
{
    QORV_JSON_LIST_RECORD(CategoryRankingList, CategoryRanking);
};

} // namespace Qorvalynx::API::Model
