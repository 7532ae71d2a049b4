// How a record reads (and writes) itself: one key table per record, two generic walkers.
//
// A record is a plain struct, held by std::shared_ptr. Its header declares the readers and the table
// with QORV_JSON_RECORD inside the struct:
//
//     struct Manager {
//         int Id = 0;
//         QString Name;
//         QORV_JSON_RECORD(Manager);
//     };
//
// and its .cpp (which includes this header and the headers of the records it nests) lists the JSON
// keys once, each with its member, in the order the record's table gives them:
//
//     QORV_JSON_KEYS(Manager,
//         JKey<&Manager::Id>("id"),
//         JKey<&Manager::Name>("name"))
//     QORV_JSON_PARSERS(Manager)
//
// The kind of each key comes from its member's type:
//     int, std::optional<int>          int32, int32?        qint64, std::optional<qint64>   int64, int64?
//     double, std::optional<double>    double, double?      bool                            flag
//     QString                          text (null and "" stay distinct)
//     std::shared_ptr<R>               a nested record R (any struct with QORV_JSON_RECORD)
//     std::optional<QList<std::shared_ptr<R>>>   list of R (JsonParser::ParseArray with R::Parse)
//     std::optional<QList<int>>, std::optional<QList<QString>>   list of int32 or texts
//     std::optional<JsonMap<std::shared_ptr<R>>>, std::optional<JsonMap<QString>>,
//     std::optional<JsonMap<qint64>>   dictionaries (insertion order kept)
// A member inherited from a base record is listed as JKeyFor<Derived, &Base::Member>("key").
// A member behind a getter and a setter (the setter derives other members) is listed as
//     JKey<&Incident::IncidentType, &Incident::SetIncidentType>("incidentType")
// Keys must be unique within a table.
//
// A record that is itself a list of items (TournamentList ...) derives from QList<std::shared_ptr<Item>>,
// declares QORV_JSON_LIST_RECORD(L, Item) and defines QORV_JSON_LIST_PARSERS(L): streaming gives null for
// an empty array, the token tree an empty list.
//
// QORV_JSON_PARSERS defines both Parse overloads with the generic walkers. A record with a
// post-processing step defines its Parse functions itself instead: call JsonRecord::Read<R>(reader)
// (or node), then apply the step to the result when it is not null.
//
// Streaming walker (Parse(JsonReader)): not an object -> null; the members in document order, each key
// matched exactly against the table, read with the strict reads (JsonReaderExtensions.h); unknown keys
// are skipped whole; a repeated key is read again (the later value wins); a value of a foreign kind for
// a flag, an int64 or a nested record is skipped whole; null when no key of the table was present.
// Token-tree walker (Parse(const JsonNode&)): not an object -> null; every key of the table in table
// order, converted leniently (a failed conversion keeps the member's default); always a record.
// JsonRecord::Write<R>(record) writes the members in table order (nulls left out unless asked); the
// sample service answers with it, so client and service share one table.
#pragma once

#include "api/json/JsonArena.h"
#include "api/json/JsonDecl.h"
#include "api/json/JsonParser.h"
#include "api/json/JsonReaderExtensions.h"
#include "api/json/JsonValue.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <cstring>
#include <limits>
#include <span>
#include <string_view>
#include <type_traits>

namespace Qorvalynx::API {

struct JsonWriteOptions
{
    bool WriteNulls = false;
};

// A short text as two words that together hold every byte of it (the words may overlap), so that two
// texts of one length compare with two integer comparisons up to 16 bytes.
struct JsonKeyWords
{
    uint64_t A = 0;
    uint64_t B = 0;

    [[gnu::always_inline]] static constexpr JsonKeyWords Of(std::string_view s) noexcept
    {
        const size_t n = s.size();
        // the little-endian word of len (4 or 8) bytes at at
        const auto word = [s](size_t at, size_t len) {
            if (!std::is_constant_evaluated()) {
                static_assert(std::endian::native == std::endian::little);
                if (len == 8) {
                    uint64_t w;
                    std::memcpy(&w, s.data() + at, 8);
                    return w;
                }
                uint32_t w;
                std::memcpy(&w, s.data() + at, 4);
                return uint64_t(w);
            }
            uint64_t w = 0;
            for (size_t i = 0; i < len; ++i)
                w |= uint64_t(uint8_t(s[at + i])) << (8 * i);
            return w;
        };
        if (n >= 8)
            return {word(0, 8), word(n - 8, 8)};
        if (n >= 4)
            return {word(0, 4), word(n - 4, 4)};
        if (n > 0)
            return {uint64_t(uint8_t(s[0])) | uint64_t(uint8_t(s[n / 2])) << 8 | uint64_t(uint8_t(s[n - 1])) << 16, 0};
        return {};
    }

    // Whether a and b, whose words these are, hold the same bytes.
    static bool Same(std::string_view a, const JsonKeyWords& wa, std::string_view b, const JsonKeyWords& wb) noexcept
    {
        return a.size() == b.size() && wa.A == wb.A && wa.B == wb.B
            && (a.size() <= 16 || std::memcmp(a.data() + 8, b.data() + 8, a.size() - 16) == 0);
    }
};

template <class R>
struct JsonKey
{
    std::string_view Name;
    JsonKeyWords Words;
    void (*ReadStrict)(R&, simdjson::dom::element);
    void (*ReadLenient)(R&, const JsonNode&);
    nlohmann::ordered_json (*Write)(const R&, const JsonWriteOptions&);
};

template <class R>
concept JsonRecordType = requires(JsonReader r) { R::Parse(r); };
template <class R>
concept JsonListRecordType = JsonRecordType<R> && requires { typename R::ItemType; };

namespace JsonRecord {
template <class R>
nlohmann::ordered_json Write(const R& record, const JsonWriteOptions& options = {});
}

// The kind of a member type: how each form reads it and how it is written. A kind reads strictly
// either to a value (ReadStrict) or in place into a member (ReadInto), or both.
template <class T>
struct JsonValueKind;

namespace JsonDetail {
// The value of a JSON integer that fits 64 signed bits. The parser's own accessor is left out of line
// and hands its result back through memory, which stalls the next load; flattened here, it does not.
[[gnu::flatten]] inline bool Int64Of(simdjson::dom::element e, int64_t& value)
{
    if (e.type() != simdjson::dom::element_type::INT64)
        return false;
    value = e.get_int64().value_unsafe();
    return true;
}

// The value of a JSON integer in the 32-bit range.
inline bool Int32Of(simdjson::dom::element e, int& value)
{
    int64_t v = 0;
    if (!Int64Of(e, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    value = int(v);
    return true;
}

// A text member: a JSON string is filled in when its record is complete (see JsonDeferredTexts).
inline void ReadTextMember(QString& target, simdjson::dom::element e)
{
    JsonReadScope* scope = JsonReadScope::Current();
    if (scope && e.type() == simdjson::dom::element_type::STRING) {
        scope->DeferText(target, std::string_view(e));
        return;
    }
    if (scope && scope->PendingTexts() > 0)
        scope->CancelText(target);
    target = JsonReaderExtensions::ReadString(JsonReader(e));
}

inline nlohmann::ordered_json WriteText(const QString& s)
{
    if (s.isNull())
        return nullptr;
    return s.toStdString();
}

template <class T>
nlohmann::ordered_json WriteValue(const T& v, const JsonWriteOptions& o)
{
    return JsonValueKind<T>::Write(v, o);
}
} // namespace JsonDetail

template <>
struct JsonValueKind<int>
{
    // The usual form (an integer in range) is read off the document, any other through the full strict
    // read.
    static int ReadStrict(simdjson::dom::element e)
    {
        int v = 0;
        return JsonDetail::Int32Of(e, v) ? v : JsonReaderExtensions::ReadInt32(JsonReader(e)).value_or(0);
    }
    static std::optional<int> ReadLenient(const JsonNode& n) { return n ? JsonConvert::TryConvert<int>(n.Element()) : std::nullopt; }
    static nlohmann::ordered_json Write(int v, const JsonWriteOptions&) { return v; }
};
template <>
struct JsonValueKind<std::optional<int>>
{
    // Read in place: each branch stores its own value, so no optional travels back through memory.
    static void ReadInto(std::optional<int>& target, simdjson::dom::element e)
    {
        int v = 0;
        if (JsonDetail::Int32Of(e, v))
            target = v;
        else
            target = JsonReaderExtensions::ReadInt32(JsonReader(e));
    }
    static std::optional<std::optional<int>> ReadLenient(const JsonNode& n) { return n ? JsonConvert::TryConvert<std::optional<int>>(n.Element()) : std::nullopt; }
    static nlohmann::ordered_json Write(const std::optional<int>& v, const JsonWriteOptions&) { return v ? nlohmann::ordered_json(*v) : nullptr; }
};
template <>
struct JsonValueKind<qint64>
{
    static qint64 ReadStrict(simdjson::dom::element e)
    {
        int64_t v = 0;
        return JsonDetail::Int64Of(e, v) ? qint64(v) : 0;
    }
    static std::optional<qint64> ReadLenient(const JsonNode& n) { return n ? JsonConvert::TryConvert<qint64>(n.Element()) : std::nullopt; }
    static nlohmann::ordered_json Write(qint64 v, const JsonWriteOptions&) { return int64_t(v); }
};
template <>
struct JsonValueKind<std::optional<qint64>>
{
    static void ReadInto(std::optional<qint64>& target, simdjson::dom::element e)
    {
        int64_t v = 0;
        if (JsonDetail::Int64Of(e, v))
            target = qint64(v);
        else
            target.reset();
    }
    static std::optional<std::optional<qint64>> ReadLenient(const JsonNode& n) { return n ? JsonConvert::TryConvert<std::optional<qint64>>(n.Element()) : std::nullopt; }
    static nlohmann::ordered_json Write(const std::optional<qint64>& v, const JsonWriteOptions&) { return v ? nlohmann::ordered_json(int64_t(*v)) : nullptr; }
};
template <>
struct JsonValueKind<double>
{
    static double ReadStrict(simdjson::dom::element e) { return JsonReaderExtensions::ReadDouble(JsonReader(e)).value_or(0.0); }
    static std::optional<double> ReadLenient(const JsonNode& n) { return n ? JsonConvert::TryConvert<double>(n.Element()) : std::nullopt; }
    static nlohmann::ordered_json Write(double v, const JsonWriteOptions&) { return v; }
};
template <>
struct JsonValueKind<std::optional<double>>
{
    static std::optional<double> ReadStrict(simdjson::dom::element e) { return JsonReaderExtensions::ReadDouble(JsonReader(e)); }
    static std::optional<std::optional<double>> ReadLenient(const JsonNode& n) { return n ? JsonConvert::TryConvert<std::optional<double>>(n.Element()) : std::nullopt; }
    static nlohmann::ordered_json Write(const std::optional<double>& v, const JsonWriteOptions&) { return v ? nlohmann::ordered_json(*v) : nullptr; }
};
template <>
struct JsonValueKind<bool>
{
    static bool ReadStrict(simdjson::dom::element e)
    {
        return e.type() == simdjson::dom::element_type::BOOL && e.get_bool().value_unsafe();
    }
    static std::optional<bool> ReadLenient(const JsonNode& n) { return n ? JsonConvert::TryConvert<bool>(n.Element()) : std::nullopt; }
    static nlohmann::ordered_json Write(bool v, const JsonWriteOptions&) { return v; }
};
template <>
struct JsonValueKind<QString>
{
    static QString ReadStrict(simdjson::dom::element e) { return JsonReaderExtensions::ReadString(JsonReader(e)); }
    static void ReadInto(QString& target, simdjson::dom::element e) { JsonDetail::ReadTextMember(target, e); }
    static std::optional<QString> ReadLenient(const JsonNode& n) { return n ? JsonConvert::TryConvert<QString>(n.Element()) : std::nullopt; }
    static nlohmann::ordered_json Write(const QString& v, const JsonWriteOptions&) { return JsonDetail::WriteText(v); }
};
template <JsonRecordType R>
struct JsonValueKind<std::shared_ptr<R>>
{
    static std::shared_ptr<R> ReadStrict(simdjson::dom::element e) { return R::Parse(JsonReader(e)); }
    static std::optional<std::shared_ptr<R>> ReadLenient(const JsonNode& n) { return R::Parse(n); }
    static nlohmann::ordered_json Write(const std::shared_ptr<R>& v, const JsonWriteOptions& o)
    {
        if (!v)
            return nullptr;
        if constexpr (JsonListRecordType<R>) {
            auto array = nlohmann::ordered_json::array();
            for (const auto& item : *v)
                array.push_back(JsonValueKind<typename R::ItemType>::Write(item, o));
            return array;
        } else {
            return JsonRecord::Write<R>(*v, o);
        }
    }
};
template <JsonRecordType R>
struct JsonValueKind<std::optional<QList<std::shared_ptr<R>>>>
{
    using Item = std::shared_ptr<R>;
    static std::optional<QList<Item>> ReadStrict(simdjson::dom::element e)
    {
        return JsonParser::ParseArray<Item>(JsonReader(e), static_cast<Item (*)(JsonReader)>(&R::Parse));
    }
    static std::optional<std::optional<QList<Item>>> ReadLenient(const JsonNode& n)
    {
        return JsonParser::ParseArray<Item>(n, static_cast<Item (*)(const JsonNode&)>(&R::Parse));
    }
    static nlohmann::ordered_json Write(const std::optional<QList<Item>>& v, const JsonWriteOptions& o)
    {
        if (!v)
            return nullptr;
        auto array = nlohmann::ordered_json::array();
        for (const auto& item : *v)
            array.push_back(JsonValueKind<Item>::Write(item, o));
        return array;
    }
};
template <class P>
    requires std::is_same_v<P, int> || std::is_same_v<P, QString>
struct JsonValueKind<std::optional<QList<P>>>
{
    static std::optional<QList<P>> ReadStrict(simdjson::dom::element e) { return JsonParser::ParseArray<P>(JsonReader(e)); }
    static std::optional<std::optional<QList<P>>> ReadLenient(const JsonNode& n) { return JsonParser::ParseArray<P>(n); }
    static nlohmann::ordered_json Write(const std::optional<QList<P>>& v, const JsonWriteOptions& o)
    {
        if (!v)
            return nullptr;
        auto array = nlohmann::ordered_json::array();
        for (const auto& item : *v)
            array.push_back(JsonValueKind<P>::Write(item, o));
        return array;
    }
};
template <JsonRecordType R>
struct JsonValueKind<std::optional<JsonMap<std::shared_ptr<R>>>>
{
    using Item = std::shared_ptr<R>;
    static std::optional<JsonMap<Item>> ReadStrict(simdjson::dom::element e)
    {
        return JsonParser::ParseDictionary<Item>(JsonReader(e), static_cast<Item (*)(JsonReader)>(&R::Parse));
    }
    static std::optional<std::optional<JsonMap<Item>>> ReadLenient(const JsonNode& n)
    {
        return JsonParser::ParseDictionary<Item>(n, static_cast<Item (*)(const JsonNode&)>(&R::Parse));
    }
    static nlohmann::ordered_json Write(const std::optional<JsonMap<Item>>& v, const JsonWriteOptions& o)
    {
        if (!v)
            return nullptr;
        auto object = nlohmann::ordered_json::object();
        for (const auto& [key, item] : *v)
            object[key.toStdString()] = JsonValueKind<Item>::Write(item, o);
        return object;
    }
};
template <class P>
    requires std::is_same_v<P, qint64> || std::is_same_v<P, QString>
struct JsonValueKind<std::optional<JsonMap<P>>>
{
    static std::optional<JsonMap<P>> ReadStrict(simdjson::dom::element e) { return JsonParser::ParseDictionary<P>(JsonReader(e)); }
    static std::optional<std::optional<JsonMap<P>>> ReadLenient(const JsonNode& n) { return JsonParser::ParseDictionary<P>(n); }
    static nlohmann::ordered_json Write(const std::optional<JsonMap<P>>& v, const JsonWriteOptions& o)
    {
        if (!v)
            return nullptr;
        auto object = nlohmann::ordered_json::object();
        for (const auto& [key, item] : *v)
            object[key.toStdString()] = JsonValueKind<P>::Write(item, o);
        return object;
    }
};

namespace JsonDetail {
// The strict read of a data member's value into it: in place where the kind reads so.
template <class T>
void ReadStrictInto(T& target, simdjson::dom::element e)
{
    if constexpr (requires { JsonValueKind<T>::ReadInto(target, e); })
        JsonValueKind<T>::ReadInto(target, e);
    else
        target = JsonValueKind<T>::ReadStrict(e);
}

// The strict read of a value on its own: the kind's value read, else its read in place into a new value.
template <class T>
T ReadStrictValue(simdjson::dom::element e)
{
    if constexpr (requires { JsonValueKind<T>::ReadStrict(e); }) {
        return JsonValueKind<T>::ReadStrict(e);
    } else {
        T value {};
        JsonValueKind<T>::ReadInto(value, e);
        return value;
    }
}

template <class M>
struct MemberTraits;
template <class R, class T>
struct MemberTraits<T R::*>
{
    using Record = R;
    using Value = T;
};
template <class G>
struct GetterTraits;
template <class R, class T>
struct GetterTraits<T (R::*)() const>
{
    using Record = R;
    using Value = std::remove_cvref_t<T>;
};
} // namespace JsonDetail

// One entry of a record's key table: the key and the data member it fills.
template <auto Member>
constexpr auto JKey(std::string_view name)
{
    using Traits = JsonDetail::MemberTraits<decltype(Member)>;
    using R = typename Traits::Record;
    using T = typename Traits::Value;
    using Kind = JsonValueKind<T>;
    return JsonKey<R>{
        name,
        JsonKeyWords::Of(name),
        [](R& r, simdjson::dom::element e) { JsonDetail::ReadStrictInto(r.*Member, e); },
        [](R& r, const JsonNode& n) {
            if (auto v = Kind::ReadLenient(n))
                r.*Member = std::move(*v);
        },
        [](const R& r, const JsonWriteOptions& o) { return Kind::Write(r.*Member, o); },
    };
}

// One entry of the key table of a record R for a data member declared in a base of R.
template <class R, auto Member>
constexpr auto JKeyFor(std::string_view name)
{
    using T = typename JsonDetail::MemberTraits<decltype(Member)>::Value;
    using Kind = JsonValueKind<T>;
    constexpr T R::*member = Member;
    return JsonKey<R>{
        name,
        JsonKeyWords::Of(name),
        [](R& r, simdjson::dom::element e) { JsonDetail::ReadStrictInto(r.*member, e); },
        [](R& r, const JsonNode& n) {
            if (auto v = Kind::ReadLenient(n))
                r.*member = std::move(*v);
        },
        [](const R& r, const JsonWriteOptions& o) { return Kind::Write(r.*member, o); },
    };
}

// One entry of a record's key table for a member behind a getter and a setter.
template <auto Getter, auto Setter>
constexpr auto JKey(std::string_view name)
{
    using Traits = JsonDetail::GetterTraits<decltype(Getter)>;
    using R = typename Traits::Record;
    using T = typename Traits::Value;
    using Kind = JsonValueKind<T>;
    return JsonKey<R>{
        name,
        JsonKeyWords::Of(name),
        [](R& r, simdjson::dom::element e) { (r.*Setter)(JsonDetail::ReadStrictValue<T>(e)); },
        [](R& r, const JsonNode& n) {
            if (auto v = Kind::ReadLenient(n))
                (r.*Setter)(std::move(*v));
        },
        [](const R& r, const JsonWriteOptions& o) { return Kind::Write((r.*Getter)(), o); },
    };
}

namespace JsonRecord {

constexpr size_t NoKey = size_t(-1);

// The table index of name, searching from the entry after the last match (members usually come in
// table order), or NoKey.
template <class R>
size_t Find(std::span<const JsonKey<R>> keys, std::string_view name, size_t& hint)
{
    const size_t n = keys.size();
    const JsonKeyWords words = JsonKeyWords::Of(name);
    for (size_t k = 0; k < n; ++k) {
        size_t i = hint + k;
        if (i >= n)
            i -= n;
        if (JsonKeyWords::Same(keys[i].Name, keys[i].Words, name, words)) {
            hint = i + 1 == n ? 0 : i + 1;
            return i;
        }
    }
    return NoKey;
}

// The streaming walker.
template <class R>
std::shared_ptr<R> Read(JsonReader reader)
{
    if (!reader.IsObject())
        return nullptr;
    const auto keys = R::JsonKeys();
    auto record = MakeRecord<R>();
    JsonDeferredTexts texts;
    bool found = false;
    size_t hint = 0;
    for (auto field : simdjson::dom::object(reader.Element())) {
        const size_t i = Find<R>(keys, field.key, hint);
        if (i == NoKey)
            continue;
        keys[i].ReadStrict(*record, field.value);
        found = true;
    }
    if (!found)
        return nullptr;
    texts.Resolve();
    return record;
}

// The token-tree walker.
template <class R>
std::shared_ptr<R> Read(const JsonNode& node)
{
    if (!node.IsObject())
        return nullptr;
    const auto keys = R::JsonKeys();
    // the value of each key (the last one where a key repeats), then applied in table order
    std::vector<simdjson::dom::element> values(keys.size());
    std::vector<bool> present(keys.size(), false);
    size_t hint = 0;
    for (auto field : simdjson::dom::object(node.Element())) {
        const size_t i = Find<R>(keys, field.key, hint);
        if (i != NoKey) {
            values[i] = field.value;
            present[i] = true;
        }
    }
    auto record = MakeRecord<R>();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (present[i])
            keys[i].ReadLenient(*record, node.Child(values[i]));
    }
    return record;
}

template <class R>
nlohmann::ordered_json Write(const R& record, const JsonWriteOptions& options)
{
    auto object = nlohmann::ordered_json::object();
    for (const auto& key : R::JsonKeys()) {
        auto value = key.Write(record, options);
        if (!value.is_null() || options.WriteNulls)
            object[std::string(key.Name)] = std::move(value);
    }
    return object;
}

// A list record (a record that is itself a list of items, declared with QORV_JSON_LIST_RECORD), streaming:
// null unless the value is an array holding at least one item that reads.
template <class L>
std::shared_ptr<L> ReadList(JsonReader reader)
{
    using Item = typename L::ItemType;
    using Record = typename Item::element_type;
    auto items = JsonParser::ParseArray<Item>(reader, static_cast<Item (*)(JsonReader)>(&Record::Parse));
    if (!items || items->isEmpty())
        return nullptr;
    auto list = MakeRecord<L>();
    static_cast<QList<Item>&>(*list) = std::move(*items);
    return list;
}

// A list record, token tree: null unless the node is an array; every object element is kept.
template <class L>
std::shared_ptr<L> ReadList(const JsonNode& node)
{
    using Item = typename L::ItemType;
    using Record = typename Item::element_type;
    auto items = JsonParser::ParseArray<Item>(node, static_cast<Item (*)(const JsonNode&)>(&Record::Parse));
    if (!items)
        return nullptr;
    auto list = MakeRecord<L>();
    static_cast<QList<Item>&>(*list) = std::move(*items);
    return list;
}

} // namespace JsonRecord

// Reads a whole reply text with a record's (or any) streaming reader: null for an empty or malformed
// text. Reading errors propagate.
template <class T>
T ReadReply(const QByteArray& text, T (*reader)(JsonReader))
{
    auto doc = JsonDocument::Parse(text);
    if (!doc)
        return T();
    JsonReadScope scope(size_t(text.size()));
    return reader(doc->Reader());
}

} // namespace Qorvalynx::API

#define QORV_JSON_KEYS(R, ...)                                                      \
    std::span<const ::Qorvalynx::API::JsonKey<R>> R::JsonKeys()                     \
    {                                                                               \
        using namespace ::Qorvalynx::API;                                           \
        static const JsonKey<R> keys[] = {__VA_ARGS__};                             \
        return keys;                                                                \
    }

#define QORV_JSON_LIST_PARSERS(L)                                                                              \
    std::shared_ptr<L> L::Parse(::Qorvalynx::API::JsonReader reader) { return ::Qorvalynx::API::JsonRecord::ReadList<L>(reader); } \
    std::shared_ptr<L> L::Parse(const ::Qorvalynx::API::JsonNode& node) { return ::Qorvalynx::API::JsonRecord::ReadList<L>(node); }

#define QORV_JSON_PARSERS(R)                                                                                   \
    std::shared_ptr<R> R::Parse(::Qorvalynx::API::JsonReader reader) { return ::Qorvalynx::API::JsonRecord::Read<R>(reader); } \
    std::shared_ptr<R> R::Parse(const ::Qorvalynx::API::JsonNode& node) { return ::Qorvalynx::API::JsonRecord::Read<R>(node); }
