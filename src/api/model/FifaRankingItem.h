/*
 * Holds one ranking row, with the team as a shared record.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Team;

// One national team of the world ranking.
struct FifaRankingItem : IQorvalynxModel
{
    int Ranking = 0;
    QString Country;
    double Points = 0;
    double PreviousPoints = 0;
    int PositionsChanged = 0;
    // The Model:: prefix is needed because the member Team hides the type of the same name.
    std::shared_ptr<Model::Team> Team;
    qint64 UpdatedAtTimestamp = 0;

    QORV_JSON_RECORD(FifaRankingItem);
};

} // namespace Qorvalynx::API::Model
