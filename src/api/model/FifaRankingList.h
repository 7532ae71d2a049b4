#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct FifaRankingItem;

// The world ranking of national teams; an empty reply gives no list.
struct FifaRankingList : IQorvalynxModel, QList<std::shared_ptr<Model::FifaRankingItem>>
{
    QORV_JSON_LIST_RECORD(FifaRankingList, FifaRankingItem);
};

} // namespace Qorvalynx::API::Model
