#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct CategoryRanking;

// Extra facts of a team or sportsperson, as display texts.
struct TeamExtraInfo : IQorvalynxModel
{
    int Id = 0;
    QString Residence;
    QString Birthplace;
    QString DateOfBirth;
    QString Height;
    QString Weight;
    QString Plays;
    QString Country;
    QString PrizeCurrent;
    QString PrizeTotal;
    QString TurnedPro;
    std::shared_ptr<Model::CategoryRanking> TennisRanking;

    QORV_JSON_RECORD(TeamExtraInfo);
};

} // namespace Qorvalynx::API::Model
