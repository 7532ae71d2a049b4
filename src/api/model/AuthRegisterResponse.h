#pragma once

#include "api/model/AuthRegisterPropertyError.h"
#include "api/model/AuthResponse.h"

namespace Qorvalynx::API::Model {

// The reply of an account registration: the account (an object), or the refused fields (an array).
struct AuthRegisterResponse : AuthResponse
{
    std::optional<QList<std::shared_ptr<AuthRegisterPropertyError>>> PropertyErrors;

    QORV_JSON_RECORD(AuthRegisterResponse);
};

} // namespace Qorvalynx::API::Model
