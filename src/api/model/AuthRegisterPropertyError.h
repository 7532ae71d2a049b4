#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// A field that the account registration refused, with the reason.
struct AuthRegisterPropertyError : IQorvalynxModel
{
    QString Property;
    QString Message;

    QORV_JSON_RECORD(AuthRegisterPropertyError);
};

} // namespace Qorvalynx::API::Model
