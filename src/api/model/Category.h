#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// A country or other grouping of competitions within a sport.
struct Category : IQorvalynxModel
{
    int Id = 0;
    std::shared_ptr<Model::Sport> Sport;
    QString Name;
    int LiveEvents = 0;
    int TotalEvents = 0;
    int TotalVideos = 0;
    int TotalStreamVideos = 0;
    int TotalEventPlayerStatistics = 0;
    std::optional<QList<int>> TournamentIds;
    std::optional<QList<int>> Mcc;
    int Priority = 0;
    QString Flag;

    QORV_JSON_RECORD(Category);
};

} // namespace Qorvalynx::API::Model
