// Reply types and readers of the endpoint operations (one template argument each, so that they fit the
// operation table's macro columns).
#pragma once

#include "api/json/JsonMap.h"
#include "api/json/JsonParser.h"
#include "api/json/JsonValue.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>

namespace Qorvalynx::API {

// A reply read by a record's reader (or a list record's): the record, or null.
template <class R>
using RecordOf = std::shared_ptr<R>;
// A reply that is an array read item by item: the items in reply order (empty for "[]"), or none.
template <class R>
using ListOf = std::optional<QList<std::shared_ptr<R>>>;
// A reply that is an object read member by member: the members in reply order, or none.
template <class R>
using DictionaryOf = std::optional<JsonMap<std::shared_ptr<R>>>;
using IntListDictionary = std::optional<JsonMap<QList<int>>>;
using IntList = std::optional<QList<int>>;
using TextList = std::optional<QList<QString>>;

using ResponseHeadersCallback = std::function<void(const QList<QPair<QByteArray, QByteArray>>&)>;
using StatusCodeCallback = std::function<void(int)>;

namespace Readers {
template <class R>
RecordOf<R> Record(JsonReader reader) { return R::Parse(reader); }

template <class R>
ListOf<R> List(JsonReader reader)
{
    using Item = std::shared_ptr<R>;
    return JsonParser::ParseArray<Item>(reader, static_cast<Item (*)(JsonReader)>(&R::Parse));
}

template <class R>
DictionaryOf<R> Dictionary(JsonReader reader)
{
    using Item = std::shared_ptr<R>;
    return JsonParser::ParseDictionary<Item>(reader, static_cast<Item (*)(JsonReader)>(&R::Parse));
}

inline IntList Ints(JsonReader reader) { return JsonParser::ParseArray<int>(reader); }
inline TextList Texts(JsonReader reader) { return JsonParser::ParseArray<QString>(reader); }

inline IntListDictionary IntLists(JsonReader reader)
{
    auto map = JsonParser::ParseDictionary<IntList>(reader, &Ints);
    if (!map)
        return std::nullopt;
    JsonMap<QList<int>> result;
    for (auto& [key, value] : *map)
        result.Add(key, std::move(*value));
    return result;
}
} // namespace Readers

} // namespace Qorvalynx::API
