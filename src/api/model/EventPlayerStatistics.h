/*
 * Joins a player with grouped statistics and a rating for one match; the player may be null and
 * the groups absent.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Player;
struct PlayerStatisticGroup;

// Statistics of one player in one match.
struct EventPlayerStatistics : IQorvalynxModel
{
    std::shared_ptr<Model::Player> Player;
    std::optional<QList<std::shared_ptr<Model::PlayerStatisticGroup>>> Groups;
    // Kept as text, so comparing two ratings directly is alphabetical.
    QString Rating;

    QORV_JSON_RECORD(EventPlayerStatistics);
};

} // namespace Qorvalynx::API::Model
