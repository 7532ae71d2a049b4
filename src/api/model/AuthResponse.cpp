/*
 * Maps the account keys for a plain AuthResponse; the login and registration records list the same
 * five keys in their own tables.
 */
#include "api/model/AuthResponse.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(AuthResponse,
    JKey<&AuthResponse::Id>("id"),
    JKey<&AuthResponse::Username>("username"),
    JKey<&AuthResponse::Email>("email"),
    JKey<&AuthResponse::FullName>("fullName"),
    JKey<&AuthResponse::Token>("token"))
QORV_JSON_PARSERS(AuthResponse)

} // namespace Qorvalynx::API::Model
