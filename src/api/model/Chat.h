#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The chat configuration of the service.
struct Chat : IQorvalynxModel
{
    QString Socket;

    QORV_JSON_RECORD(Chat);
};

} // namespace Qorvalynx::API::Model
