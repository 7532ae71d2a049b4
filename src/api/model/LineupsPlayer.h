#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Player;
struct Incident;
struct BasketballPlayerStatistics;

// One player of a side in a line-up. The first six members are filled by the line-ups screen
// from the substitutions and incidents of the same reply.
struct LineupsPlayer : IQorvalynxModel
{
    bool IsSubstitutedIn = false;
    bool IsSubstitutedOut = false;
    std::optional<int> SubstitutedInTime;
    std::optional<int> SubstitutedOutTime;
    std::shared_ptr<Model::Player> SubstitutedInForPlayer;
    std::optional<QList<std::shared_ptr<Model::Incident>>> Incidents;
    int Id = 0;
    std::optional<int> Position;
    std::shared_ptr<Model::Player> Player;
    std::optional<int> ShirtNumber;
    bool Substitute = false;
    QString PositionName;
    QString PositionNameShort;
    QString Rating;
    std::shared_ptr<Model::BasketballPlayerStatistics> Statistics;

    QORV_JSON_RECORD(LineupsPlayer);
};

} // namespace Qorvalynx::API::Model
