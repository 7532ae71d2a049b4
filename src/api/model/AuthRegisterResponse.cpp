/*
 * Reads a registration reply by the shape of its root: an array becomes a list of field errors,
 * and anything else goes to the ordinary record reader with the key table. The streaming and
 * token-tree forms branch the same way.
 */
#include "api/model/AuthRegisterResponse.h"

#include "api/json/JsonRecord.h"

namespace Qorvalynx::API::Model {

// PropertyErrors has no key because it comes from a root array, not from a member of an object.
QORV_JSON_KEYS(AuthRegisterResponse,
    JKeyFor<AuthRegisterResponse, &AuthResponse::Id>("id"),
    JKeyFor<AuthRegisterResponse, &AuthResponse::Username>("username"),
    JKeyFor<AuthRegisterResponse, &AuthResponse::Email>("email"),
    JKeyFor<AuthRegisterResponse, &AuthResponse::FullName>("fullName"),
    JKeyFor<AuthRegisterResponse, &AuthResponse::Token>("token"))

namespace {
using Error = std::shared_ptr<AuthRegisterPropertyError>;

// Input appears in no parameter, so it cannot be deduced and each caller names it.
template <class Input>
std::shared_ptr<AuthRegisterResponse> FromErrors(std::optional<QList<Error>> errors)
{
    // No list and an empty list both give a null reply, so a response built here holds at least
    // one entry, while its account fields stay null strings.
    if (!errors || errors->isEmpty())
        return nullptr;
    auto response = std::make_shared<AuthRegisterResponse>();
    response->PropertyErrors = std::move(errors);
    return response;
}
} // namespace

std::shared_ptr<AuthRegisterResponse> AuthRegisterResponse::Parse(JsonReader reader)
{
    // This test comes first because the key table describes an object. The cast picks one of the
    // overloaded Parse functions for the elements.
    if (reader.IsArray())
        return FromErrors<JsonReader>(JsonParser::ParseArray<Error>(reader, static_cast<Error (*)(JsonReader)>(&AuthRegisterPropertyError::Parse)));
    return JsonRecord::Read<AuthRegisterResponse>(reader);
}

std::shared_ptr<AuthRegisterResponse> AuthRegisterResponse::Parse(const JsonNode& node)
{
    if (node.IsArray())
        return FromErrors<JsonNode>(JsonParser::ParseArray<Error>(node, static_cast<Error (*)(const JsonNode&)>(&AuthRegisterPropertyError::Parse)));
    return JsonRecord::Read<AuthRegisterResponse>(node);
}

} // namespace Qorvalynx::API::Model
