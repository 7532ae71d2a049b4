/*
 * Describes one ranked team. Country and Flag are texts of the row itself, so they can be filled
 * even while the Team pointer is null.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Team;

// One team of a rugby ranking.
struct RugbyRankingItem : IQorvalynxModel
{
    int Ranking = 0;
    int RankingPrevious = 0;
    QString Country;
    double Points = 0;
    std::shared_ptr<Model::Team> Team;
    qint64 UpdatedAtTimestamp = 0;
    QString Flag;

    QORV_JSON_RECORD(RugbyRankingItem);
};

} // namespace Qorvalynx::API::Model
