/*
 * Looks up keys and counts members on simdjson DOM values, and parses text into a document whose
 * nodes share ownership of the parser.
 */
#include "api/json/JsonValue.h"

namespace Qorvalynx::API {

JsonNode JsonNode::Property(std::string_view key) const
{
    if (!IsObject())
        return {};
    JsonNode found;
    // The loop runs to the end instead of stopping at a match, so {"a":1,"a":2} gives 2 for "a". A
    // key holding JSON null gives a present node of kind Null, not a missing one.
    for (auto field : simdjson::dom::object(_element)) {
        if (field.key == key)
            found = Child(field.value);
    }
    return found;
}

size_t JsonNode::Size() const
{
    // Repeated keys count separately here: {"a":1,"a":2} has size 2, though Property reaches just
    // the second value.
    if (IsObject())
        return simdjson::dom::object(_element).size();
    if (IsArray())
        return simdjson::dom::array(_element).size();
    return 0;
}

std::optional<JsonDocument> JsonDocument::Parse(std::string_view text)
{
    // The parser owns the memory that the root element points into, so it is shared with the
    // document and its nodes; a parser local to this call would leave them dangling.
    auto parser = std::make_shared<simdjson::dom::parser>();
    simdjson::dom::element root;
    // The parser copies the text into its own padded buffer.
    if (parser->parse(text.data(), text.size(), true).get(root) != simdjson::SUCCESS)
        return std::nullopt;
    JsonDocument doc;
    doc._parser = std::move(parser);
    doc._root = root;
    return doc;
}

std::optional<JsonDocument> JsonDocument::Parse(const QByteArray& text)
{
    return Parse(std::string_view(text.constData(), size_t(text.size())));
}

} // namespace Qorvalynx::API
