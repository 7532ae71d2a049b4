// The typed reads of the streaming form (strict) and the value conversion of the token-tree form
// (lenient, culture-invariant).
//
// Streaming reads, on the value a JsonReader stands on:
//   ReadInt32   a JSON integer in range, or a string holding one; null or "" give no value; anything else
//               (a float, a flag, another text, an object or array, an integer out of range) is an error.
//   ReadDouble  any JSON number, or a string holding one; null or "" give no value; anything else is an error.
//   ReadString  a string as is, null as a null text, a number or flag as its JSON text; a container is an error.
//   ReadAsBool  a JSON flag, else no value.       ReadAsInt64 a JSON integer in the signed 64-bit range, else no value.
//   ReadAsDouble a JSON number, else no value.
// Token-tree conversion (TryConvert<T>): a number from a number or a string holding one (floats rounded
// to the nearest integer for integer types), a flag from a flag, a number or the texts "true"/"false"
// (any case), a text from a string or a scalar's JSON text; a JSON null is a null text or no value for
// optional types; anything else fails (nullopt).
#pragma once

#include "api/json/JsonValue.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Qorvalynx::API {

namespace JsonText {
// Culture-invariant integer text: optional blanks around, an optional sign, decimal digits.
std::optional<qint64> ParseInteger(std::string_view text);
// Culture-invariant floating-point text: optional blanks around, sign, digits, point, exponent.
std::optional<double> ParseDouble(std::string_view text);
// The JSON text of a scalar (numbers as written by the shortest form, flags as true/false).
QString ScalarText(simdjson::dom::element e);
} // namespace JsonText

class JsonReaderExtensions
{
public:
    static std::optional<bool> ReadAsBool(JsonReader reader);
    static std::optional<qint64> ReadAsInt64(JsonReader reader);
    static std::optional<double> ReadAsDouble(JsonReader reader);

    static std::optional<int> ReadInt32(JsonReader reader);
    static std::optional<double> ReadDouble(JsonReader reader);
    static QString ReadString(JsonReader reader);
};

namespace JsonConvert {
std::optional<int> ToInt32(simdjson::dom::element e);
std::optional<qint64> ToInt64(simdjson::dom::element e);
std::optional<double> ToDouble(simdjson::dom::element e);
std::optional<bool> ToBool(simdjson::dom::element e);
// A JSON null gives a null text; containers fail.
std::optional<QString> ToString(simdjson::dom::element e);

// TryConvert<T>: the lenient conversion of one value node to T; nullopt when it fails.
template <class T>
struct Converter;
template <> struct Converter<int> { static std::optional<int> Convert(simdjson::dom::element e) { return ToInt32(e); } };
template <> struct Converter<qint64> { static std::optional<qint64> Convert(simdjson::dom::element e) { return ToInt64(e); } };
template <> struct Converter<double> { static std::optional<double> Convert(simdjson::dom::element e) { return ToDouble(e); } };
template <> struct Converter<bool> { static std::optional<bool> Convert(simdjson::dom::element e) { return ToBool(e); } };
template <> struct Converter<QString> { static std::optional<QString> Convert(simdjson::dom::element e) { return ToString(e); } };
template <class U>
struct Converter<std::optional<U>>
{
    static std::optional<std::optional<U>> Convert(simdjson::dom::element e)
    {
        std::optional<std::optional<U>> result;
        if (KindOf(e) == JsonKind::Null) {
            result.emplace();
        } else if (auto v = Converter<U>::Convert(e)) {
            result.emplace(std::move(*v));
        }
        return result;
    }
};

template <class T>
std::optional<T> TryConvert(simdjson::dom::element e) { return Converter<T>::Convert(e); }
} // namespace JsonConvert

} // namespace Qorvalynx::API
