#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct TopPlayer;

// The leaders of one statistic in a season.
struct TopPlayerCategory : IQorvalynxModel
{
    QString Name;
    std::optional<QList<std::shared_ptr<Model::TopPlayer>>> TopPlayers;

    QORV_JSON_RECORD(TopPlayerCategory);
};

} // namespace Qorvalynx::API::Model
