/*
 * Maps the JSON keys of a login reply to the inherited account fields and to the reply's own
 * message.
 */
#include "api/model/AuthLoginResponse.h"

#include "api/json/JsonRecord.h"

namespace Qorvalynx::API::Model {

// A pointer to an inherited member has the base type AuthResponse, so JKeyFor names the derived
// record explicitly; Message belongs to the record itself and needs plain JKey.
QORV_JSON_KEYS(AuthLoginResponse,
    JKeyFor<AuthLoginResponse, &AuthResponse::Id>("id"),
    JKeyFor<AuthLoginResponse, &AuthResponse::Username>("username"),
    JKeyFor<AuthLoginResponse, &AuthResponse::Email>("email"),
    JKeyFor<AuthLoginResponse, &AuthResponse::FullName>("fullName"),
    JKeyFor<AuthLoginResponse, &AuthResponse::Token>("token"),
    JKey<&AuthLoginResponse::Message>("message"))
QORV_JSON_PARSERS(AuthLoginResponse)

} // namespace Qorvalynx::API::Model
