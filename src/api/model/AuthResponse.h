#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The account fields of a login or registration reply.
struct AuthResponse : IQorvalynxModel
{
    QString Id;
    QString Username;
    QString Email;
    QString FullName;
    QString Token;

    QORV_JSON_RECORD(AuthResponse);
};

} // namespace Qorvalynx::API::Model
