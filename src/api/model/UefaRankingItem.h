/*
 * Declares the record for one ranked country, with its points and team counts.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct UniqueTournament;

// One country of the club-competition coefficient ranking.
struct UefaRankingItem : IQorvalynxModel
{
    // The numbers start at 0 and are not optional, so an unset value looks like a real 0.
    int Ranking = 0;
    QString Country;
    double Points = 0;
    std::shared_ptr<Model::UniqueTournament> UniqueTournament;
    int TotalTeams = 0;
    int PlayingTeams = 0;
    qint64 UpdatedAtTimestamp = 0;

    QORV_JSON_RECORD(UefaRankingItem);
};

} // namespace Qorvalynx::API::Model
