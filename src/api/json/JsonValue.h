// The two views of a parsed JSON reply that the record readers work on, over the simdjson DOM.
//
// JsonReader: the streaming form. It stands on one value of a parsed reply; the record walkers visit an
// object's members in document order and read each with the strict typed reads.
// JsonNode: the token-tree form. A node that may be null (no node) and keeps its parsed document alive;
// the record walkers look keys up in table order and convert values leniently.
// JsonDocument: one parsed text (fully validated). A malformed text gives no document.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <cstring>

#include <simdjson.h>

#include "api/json/JsonArena.h"

namespace Qorvalynx::API {

// A value the readers cannot take (a typed read meeting a token it cannot convert, a repeated key in a
// dictionary, a failed conversion in a token-tree primitive list). The service client turns it into a
// null reply.
class JsonReadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A missing argument of the readers (an item or value parser, a property name).
class JsonArgumentNullError : public std::invalid_argument
{
public:
    JsonArgumentNullError(const std::string& message, std::string paramName)
        : std::invalid_argument(message), _paramName(std::move(paramName)) { }
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

enum class JsonKind { Null, Object, Array, Int64, UInt64, Double, String, Bool };

inline JsonKind KindOf(simdjson::dom::element e)
{
    using T = simdjson::dom::element_type;
    switch (e.type()) {
    case T::OBJECT: return JsonKind::Object;
    case T::ARRAY: return JsonKind::Array;
    case T::INT64: return JsonKind::Int64;
    case T::UINT64: return JsonKind::UInt64;
    case T::DOUBLE: return JsonKind::Double;
    case T::STRING: return JsonKind::String;
    case T::BOOL: return JsonKind::Bool;
    case T::NULL_VALUE: break;
    }
    return JsonKind::Null;
}

// Text of a JSON string as QString: an empty JSON string gives the empty (not null) text.
inline QString ToQString(std::string_view s)
{
    return QString::fromUtf8(s.data() ? s.data() : "", qsizetype(s.size()));
}

class JsonReader
{
public:
    explicit JsonReader(simdjson::dom::element element) : _element(element) { }
    simdjson::dom::element Element() const { return _element; }
    JsonKind Kind() const { return KindOf(_element); }
    bool IsObject() const { return Kind() == JsonKind::Object; }
    bool IsArray() const { return Kind() == JsonKind::Array; }
    bool IsNull() const { return Kind() == JsonKind::Null; }

private:
    simdjson::dom::element _element;
};

class JsonNode
{
public:
    JsonNode() = default;
    JsonNode(std::shared_ptr<const void> owner, simdjson::dom::element element)
        : _owner(std::move(owner)), _element(element), _has(true) { }

    // True when there is no node at all (a C-style null, not a JSON null).
    bool IsMissing() const { return !_has; }
    explicit operator bool() const { return _has; }
    JsonKind Kind() const { return _has ? KindOf(_element) : JsonKind::Null; }
    bool IsObject() const { return _has && Kind() == JsonKind::Object; }
    bool IsArray() const { return _has && Kind() == JsonKind::Array; }
    simdjson::dom::element Element() const { return _element; }
    // A child node that shares this node's document.
    JsonNode Child(simdjson::dom::element element) const { return JsonNode(_owner, element); }
    // The value of the last property named key (a later repeated key wins), or a missing node.
    JsonNode Property(std::string_view key) const;
    // The number of properties or elements (0 for scalars and a missing node).
    size_t Size() const;

private:
    std::shared_ptr<const void> _owner;
    simdjson::dom::element _element;
    bool _has = false;
};

class JsonDocument
{
public:
    // Parses the whole text; a malformed text gives no document.
    static std::optional<JsonDocument> Parse(const QByteArray& text);
    static std::optional<JsonDocument> Parse(std::string_view text);

    // Reads the text with the calling thread's own parser (kept between calls, so a reply costs no
    // parser allocation) and hands the root to read; the root lives only during the call.
    template <class F>
    static auto ReadTransient(std::string_view text, F&& read) -> std::optional<decltype(read(std::declval<JsonReader>()))>
    {
        thread_local simdjson::dom::parser parser;
        // the padded copy of the text that the parser needs, also kept between calls
        thread_local std::string padded;
        if (padded.size() < text.size() + simdjson::SIMDJSON_PADDING)
            padded.resize(text.size() + simdjson::SIMDJSON_PADDING);
        std::memcpy(padded.data(), text.data(), text.size());
        std::memset(padded.data() + text.size(), 0, simdjson::SIMDJSON_PADDING);
        simdjson::dom::element root;
        if (parser.parse(padded.data(), text.size(), false).get(root) != simdjson::SUCCESS)
            return std::nullopt;
        // the records of the reply share chunks of memory and repeated texts
        JsonReadScope scope(text.size());
        return read(JsonReader(root));
    }

    JsonReader Reader() const { return JsonReader(_root); }
    JsonNode Node() const { return JsonNode(_parser, _root); }

private:
    std::shared_ptr<simdjson::dom::parser> _parser;
    simdjson::dom::element _root;
};

} // namespace Qorvalynx::API
