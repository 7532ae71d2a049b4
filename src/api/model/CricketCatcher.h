#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The fielder who caught a batsman out.
struct CricketCatcher : IQorvalynxModel
{
    int Id = 0;
    QString Name;

    QORV_JSON_RECORD(CricketCatcher);
};

} // namespace Qorvalynx::API::Model
