#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// A country with the name of its flag image.
struct Country : IQorvalynxModel
{
    QString Name;
    QString Flag;

    QORV_JSON_RECORD(Country);
};

} // namespace Qorvalynx::API::Model
