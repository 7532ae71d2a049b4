#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// A cup tree that exists for a tournament.
struct Cup : IQorvalynxModel
{
    int Id = 0;
    QString Name;

    QORV_JSON_RECORD(Cup);
};

} // namespace Qorvalynx::API::Model
