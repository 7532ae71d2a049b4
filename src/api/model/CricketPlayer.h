#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// A batsman of a partnership, or the player of the match.
struct CricketPlayer : IQorvalynxModel
{
    int Id = 0;
    QString Name;

    QORV_JSON_RECORD(CricketPlayer);
};

} // namespace Qorvalynx::API::Model
