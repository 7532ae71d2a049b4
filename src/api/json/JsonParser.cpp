/*
 * Turns text into a token tree by one path: the QString form converts to UTF-8 first, and the
 * root's kind is checked before its size.
 */
#include "api/json/JsonParser.h"

namespace Qorvalynx::API {

JsonNode JsonParser::ParseJson(const QByteArray& text)
{
    if (text.isNull())
        return {};
    auto doc = JsonDocument::Parse(text);
    if (!doc)
        return {};
    JsonNode root = doc->Node();
    if ((root.IsObject() || root.IsArray()) && root.Size() > 0)
        return root;
    return {};
}

JsonNode JsonParser::ParseJson(const QString& text)
{
    if (text.isNull())
        return {};
    return ParseJson(text.toUtf8());
}

} // namespace Qorvalynx::API
