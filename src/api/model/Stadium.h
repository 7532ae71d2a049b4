#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The stadium of a venue.
struct Stadium : IQorvalynxModel
{
    QString Name;

    QORV_JSON_RECORD(Stadium);
};

} // namespace Qorvalynx::API::Model
