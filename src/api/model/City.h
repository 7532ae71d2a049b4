#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The city of a venue.
struct City : IQorvalynxModel
{
    QString Name;

    QORV_JSON_RECORD(City);
};

} // namespace Qorvalynx::API::Model
