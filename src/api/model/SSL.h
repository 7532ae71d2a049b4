#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// Which request classes must use the secure scheme.
struct SSL : IQorvalynxModel
{
    bool Important = false;
    bool Normal = false;

    QORV_JSON_RECORD(SSL);
};

} // namespace Qorvalynx::API::Model
