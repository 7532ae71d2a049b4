#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// Average player rating of each side, as display text.
struct TeamAverageRatings : IQorvalynxModel
{
    QString HomeTeam;
    QString AwayTeam;

    QORV_JSON_RECORD(TeamAverageRatings);
};

} // namespace Qorvalynx::API::Model
