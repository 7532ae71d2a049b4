#pragma once

#include "api/model/AuthResponse.h"

namespace Qorvalynx::API::Model {

// The reply of a login: the account, or the service's explanation of a refusal.
struct AuthLoginResponse : AuthResponse
{
    QString Message;

    QORV_JSON_RECORD(AuthLoginResponse);
};

} // namespace Qorvalynx::API::Model
