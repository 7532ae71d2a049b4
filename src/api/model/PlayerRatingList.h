#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct PlayerRating;

// A player's recent match ratings; an empty reply gives no list.
struct PlayerRatingList : IQorvalynxModel, QList<std::shared_ptr<Model::PlayerRating>>
{
    QORV_JSON_LIST_RECORD(PlayerRatingList, PlayerRating);
};

} // namespace Qorvalynx::API::Model
