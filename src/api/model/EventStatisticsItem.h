#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// One row of match statistics; CompareCode 1 marks home, 2 away as the better side.
struct EventStatisticsItem : IQorvalynxModel
{
    QString Name;
    QString Home;
    QString Away;
    int CompareCode = 0;

    QORV_JSON_RECORD(EventStatisticsItem);
};

} // namespace Qorvalynx::API::Model
