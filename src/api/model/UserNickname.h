#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

namespace Qorvalynx::API::Model {

// The reply of a nickname change: present when the service answered a non-empty object.
struct UserNickname : IQorvalynxModel
{
    static std::shared_ptr<UserNickname> Parse(::Qorvalynx::API::JsonReader reader);
    static std::shared_ptr<UserNickname> Parse(const ::Qorvalynx::API::JsonNode& node);
};

} // namespace Qorvalynx::API::Model
