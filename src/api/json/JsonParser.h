// The generic array and dictionary readers and ParseJson, in both forms.
//
// Streaming form (JsonReader): ParseArray(reader, itemParser) gives null when the value is not an array,
// else the items the parser did not turn down (a null result is dropped). ParseDictionary(reader,
// valueParser) gives null when the value is not an object; a repeated key is a JsonReadError. The
// primitive forms (no parser) take texts and 32-bit integers in arrays, texts and 64-bit integers in
// dictionaries; an element of another kind is a JsonReadError.
// Token-tree form (JsonNode): the same shapes, with lenient conversion of primitives (a failed
// conversion is a JsonReadError) and every object kept by the record readers.
// A missing parser fails with "No parser specified." (JsonArgumentNullError).
#pragma once

#include "api/json/JsonMap.h"
#include "api/json/JsonReaderExtensions.h"
#include "api/json/JsonValue.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <type_traits>

namespace Qorvalynx::API {

namespace JsonDetail {
template <class T>
bool IsNullResult(const T& value)
{
    if constexpr (requires { value == nullptr; })
        return value == nullptr;
    else if constexpr (requires { value.has_value(); })
        return !value.has_value();
    else if constexpr (std::is_same_v<T, QString>)
        return value.isNull();
    else
        return false;
}

template <class T>
T PrimitiveArrayItem(JsonReader item)
{
    const auto kind = item.Kind();
    if constexpr (std::is_same_v<T, QString>) {
        if (kind == JsonKind::String)
            return ReadText(std::string_view(item.Element()));
        if (kind == JsonKind::Null)
            return QString();
        throw JsonReadError("Unexpected token in a list of texts.");
    } else if constexpr (std::is_same_v<T, int>) {
        if (kind == JsonKind::Null)
            return 0;
        if (kind == JsonKind::Int64 || kind == JsonKind::UInt64) {
            if (kind == JsonKind::Int64) {
                const int64_t v(item.Element());
                if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                    return int(v);
            }
            throw JsonReadError("Value was either too large or too small for an Int32.");
        }
        throw JsonReadError("Unexpected token in a list of integers.");
    } else if constexpr (std::is_same_v<T, qint64>) {
        if (kind == JsonKind::Null)
            return 0;
        if (kind == JsonKind::Int64)
            return qint64(int64_t(item.Element()));
        throw JsonReadError("Unexpected token in a list of integers.");
    } else {
        static_assert(sizeof(T) == 0, "primitive element type not supported");
    }
}
} // namespace JsonDetail

class JsonParser
{
public:
    template <class T>
    using ItemParser = T (*)(JsonReader);
    template <class T>
    using NodeParser = T (*)(const JsonNode&);

    // Streaming array of items read by itemParser.
    template <class T>
    static std::optional<QList<T>> ParseArray(JsonReader reader, ItemParser<T> itemParser)
    {
        if (!itemParser)
            throw JsonArgumentNullError("No parser specified.", "itemParser");
        if (!reader.IsArray())
            return std::nullopt;
        simdjson::dom::array array(reader.Element());
        QList<T> list;
        list.reserve(qsizetype(array.size()));
        for (auto element : array) {
            T item = itemParser(JsonReader(element));
            if (!JsonDetail::IsNullResult(item))
                list.append(std::move(item));
        }
        return list;
    }

    // Streaming array of texts or 32-bit integers.
    template <class T>
    static std::optional<QList<T>> ParseArray(JsonReader reader)
    {
        if (!reader.IsArray())
            return std::nullopt;
        simdjson::dom::array array(reader.Element());
        QList<T> list;
        list.reserve(qsizetype(array.size()));
        for (auto element : array)
            list.append(JsonDetail::PrimitiveArrayItem<T>(JsonReader(element)));
        return list;
    }

    // Streaming dictionary of values read by valueParser; a repeated key fails.
    template <class T>
    static std::optional<JsonMap<T>> ParseDictionary(JsonReader reader, ItemParser<T> valueParser)
    {
        if (!valueParser)
            throw JsonArgumentNullError("No parser specified.", "valueParser");
        if (!reader.IsObject())
            return std::nullopt;
        JsonMap<T> map;
        for (auto field : simdjson::dom::object(reader.Element())) {
            const QString key = ReadText(field.key);
            T value = valueParser(JsonReader(field.value));
            if (JsonDetail::IsNullResult(value))
                continue;
            if (!map.Add(key, std::move(value)))
                throw JsonReadError("An item with the same key has already been added.");
        }
        return map;
    }

    // Streaming dictionary of texts (null kept) or 64-bit integers (null as 0); a repeated key fails.
    template <class T>
    static std::optional<JsonMap<T>> ParseDictionary(JsonReader reader)
    {
        if (!reader.IsObject())
            return std::nullopt;
        JsonMap<T> map;
        for (auto field : simdjson::dom::object(reader.Element())) {
            if (!map.Add(ReadText(field.key), JsonDetail::PrimitiveArrayItem<T>(JsonReader(field.value))))
                throw JsonReadError("An item with the same key has already been added.");
        }
        return map;
    }

    // Token-tree array of items read by itemParser (a node that is not an array gives null).
    template <class T>
    static std::optional<QList<T>> ParseArray(const JsonNode& node, NodeParser<T> itemParser)
    {
        if (!itemParser)
            throw JsonArgumentNullError("No parser specified.", "itemParser");
        if (!node.IsArray())
            return std::nullopt;
        QList<T> list;
        for (auto element : simdjson::dom::array(node.Element())) {
            T item = itemParser(node.Child(element));
            if (!JsonDetail::IsNullResult(item))
                list.append(std::move(item));
        }
        return list;
    }

    // Token-tree array of primitives, each converted; a failed conversion fails the read.
    template <class T>
    static std::optional<QList<T>> ParseArray(const JsonNode& node)
    {
        if (!node.IsArray())
            return std::nullopt;
        QList<T> list;
        for (auto element : simdjson::dom::array(node.Element())) {
            auto v = JsonConvert::TryConvert<T>(element);
            if (!v)
                throw JsonReadError("Could not convert a list element.");
            list.append(std::move(*v));
        }
        return list;
    }

    // Token-tree dictionary of values read by valueParser, in document order.
    template <class T>
    static std::optional<JsonMap<T>> ParseDictionary(const JsonNode& node, NodeParser<T> valueParser)
    {
        if (!valueParser)
            throw JsonArgumentNullError("No parser specified.", "valueParser");
        if (!node.IsObject())
            return std::nullopt;
        JsonMap<T> map;
        for (auto field : simdjson::dom::object(node.Element())) {
            T value = valueParser(node.Child(field.value));
            if (!JsonDetail::IsNullResult(value))
                map.Set(ToQString(field.key), std::move(value));
        }
        return map;
    }

    // Token-tree dictionary of primitives, each converted; a failed conversion fails the read.
    template <class T>
    static std::optional<JsonMap<T>> ParseDictionary(const JsonNode& node)
    {
        if (!node.IsObject())
            return std::nullopt;
        JsonMap<T> map;
        for (auto field : simdjson::dom::object(node.Element())) {
            auto v = JsonConvert::TryConvert<T>(field.value);
            if (!v)
                throw JsonReadError("Could not convert a dictionary value.");
            map.Set(ToQString(field.key), std::move(*v));
        }
        return map;
    }

    // The token tree of a text whose root is a non-empty object or array; null for anything else
    // (a null or malformed text, a scalar, "{}" and "[]").
    static JsonNode ParseJson(const QByteArray& text);
    static JsonNode ParseJson(const QString& text);
};

} // namespace Qorvalynx::API
