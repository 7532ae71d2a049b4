/*
 * Carries an id, a list of device strings and six lists of integers. Each list is optional, so the
 * type can tell an absent list from an empty one.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The favourites the service holds for an account.
struct UserSync : IQorvalynxModel
{
    QString Id;
    std::optional<QList<QString>> DevicesToSync;
    std::optional<QList<int>> Events;
    std::optional<QList<int>> Teams;
    std::optional<QList<int>> PinnedLeagues;
    std::optional<QList<int>> Leagues;
    std::optional<QList<int>> Players;
    std::optional<QList<int>> MutedEvents;

    QORV_JSON_RECORD(UserSync);
};

} // namespace Qorvalynx::API::Model
