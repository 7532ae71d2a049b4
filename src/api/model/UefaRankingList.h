#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct UefaRankingItem;

// The club-competition coefficient ranking; an empty reply gives no list.
struct UefaRankingList : IQorvalynxModel, QList<std::shared_ptr<Model::UefaRankingItem>>
{
    QORV_JSON_LIST_RECORD(UefaRankingList, UefaRankingItem);
};

} // namespace Qorvalynx::API::Model
