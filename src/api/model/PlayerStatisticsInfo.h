#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Season;

// A competition and the seasons in which a player has statistics.
struct PlayerStatisticsInfo : IQorvalynxModel
{
    int UniqueTournamentId = 0;
    QString UniqueTournamentName;
    std::optional<QList<std::shared_ptr<Model::Season>>> Seasons;

    QORV_JSON_RECORD(PlayerStatisticsInfo);
};

} // namespace Qorvalynx::API::Model
