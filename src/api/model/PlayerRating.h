/*
 * Declares one match rating: the event and its start, the rating kept as text, and the opponent as
 * a shared pointer to a team.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Team;

// One match rating of a player.
struct PlayerRating : IQorvalynxModel
{
    int EventId = 0;
    qint64 StartTimestamp = 0;
    QString Rating;
    std::shared_ptr<Model::Team> Opponent;
    int PlayedAt = 0;

    QORV_JSON_RECORD(PlayerRating);
};

} // namespace Qorvalynx::API::Model
