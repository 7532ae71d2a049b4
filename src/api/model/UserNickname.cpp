/*
 * Turns a reply into a UserNickname whose mere presence is the result: both overloads return null
 * unless the value is an object with at least one member.
 */
#include "api/model/UserNickname.h"

#include "api/json/JsonValue.h"

namespace Qorvalynx::API::Model {

std::shared_ptr<UserNickname> UserNickname::Parse(JsonReader reader)
{
    if (reader.IsObject() && simdjson::dom::object(reader.Element()).size() > 0)
        return std::make_shared<UserNickname>();
    return nullptr;
}

std::shared_ptr<UserNickname> UserNickname::Parse(const JsonNode& node)
{
    if (node.IsObject() && node.Size() > 0)
        return std::make_shared<UserNickname>();
    return nullptr;
}

} // namespace Qorvalynx::API::Model
