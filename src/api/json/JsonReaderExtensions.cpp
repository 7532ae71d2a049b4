/*
 * Converts simdjson elements to Qt and C++ scalars at three degrees of strictness. The ReadAs
 * methods take an element of a fitting kind and give nullopt for the rest. ReadInt32, ReadDouble
 * and ReadString also take null and some other kinds, but throw JsonReadError on what they cannot
 * use. The JsonConvert functions coerce across kinds and report failure by nullopt. Numbers held
 * in text go through the same two parsers in both of these groups.
 */
#include "api/json/JsonReaderExtensions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Qorvalynx::API {

namespace {

// Narrows the view, so the result points into the caller's bytes. A text of blanks alone becomes
// empty, which both number parsers turn down.
std::string_view Trim(std::string_view s)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::optional<int> Int32InRange(qint64 v)
{
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(v);
}

// Rounds to the nearest integer (halves to even) when the result fits in [lo, hi].
std::optional<qint64> RoundInRange(double d, double lo, double hi)
{
    // NaN has to go here: it compares false with both limits below and would reach the cast.
    if (!std::isfinite(d))
        return std::nullopt;
    // Rounding comes before the range check: against the int limits, 2147483647.4 passes as
    // 2147483647, while 2147483647.5 becomes 2147483648 and is refused.
    const double r = std::nearbyint(d);
    if (r < lo || r > hi)
        return std::nullopt;
    return qint64(r);
}

// Being noreturn, it lets a case end in a call without falling through into the next.
[[noreturn]] void Fail(const char* what) { throw JsonReadError(what); }

} // namespace

namespace JsonText {

std::optional<qint64> ParseInteger(std::string_view text)
{
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    quint64 magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // The limit is 1844674407370955160; ten times that plus 9 still fits in 64 bits, so the
        // next step cannot wrap.
        if (magnitude > (std::numeric_limits<quint64>::max() - 9) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + quint64(c - '0');
    }
    if (negative) {
        // The negative side reaches one further, to 9223372036854775808. Negating that as unsigned
        // gives the lowest qint64, where a signed negation would overflow.
        if (magnitude > quint64(std::numeric_limits<qint64>::max()) + 1)
            return std::nullopt;
        return qint64(0 - magnitude);
    }
    if (magnitude > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return qint64(magnitude);
}

std::optional<double> ParseDouble(std::string_view text)
{
    text = Trim(text);
    // from_chars accepts a leading minus but no plus.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    for (char c : text) {
        // digits, sign, point and exponent only: no "inf", "nan" or hexadecimal forms
        if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'))
            return std::nullopt;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used: 1.5-2 passes the character test, but parsing stops at its
    // minus. A value out of range, such as 1e999, is refused through ec.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

QString ScalarText(simdjson::dom::element e)
{
    switch (KindOf(e)) {
    case JsonKind::Int64: return QString::number(qint64(int64_t(e)));
    case JsonKind::UInt64: return QString::number(quint64(uint64_t(e)));
    // 17 significant digits are enough to read the same double back, though 0.1 comes out as
    // 0.10000000000000001.
    case JsonKind::Double: return QString::number(double(e), 'g', 17);
    case JsonKind::Bool: return bool(e) ? QStringLiteral("true") : QStringLiteral("false");
    case JsonKind::String: return ToQString(std::string_view(e));
    default: return QString();
    }
}

} // namespace JsonText

std::optional<bool> JsonReaderExtensions::ReadAsBool(JsonReader reader)
{
    if (reader.Kind() == JsonKind::Bool)
        return bool(reader.Element());
    return std::nullopt;
}

std::optional<qint64> JsonReaderExtensions::ReadAsInt64(JsonReader reader)
{
    if (reader.Kind() == JsonKind::Int64)
        return qint64(int64_t(reader.Element()));
    return std::nullopt;
}

std::optional<double> JsonReaderExtensions::ReadAsDouble(JsonReader reader)
{
    switch (reader.Kind()) {
    case JsonKind::Int64: return double(int64_t(reader.Element()));
    case JsonKind::UInt64: return double(uint64_t(reader.Element()));
    case JsonKind::Double: return double(reader.Element());
    default: return std::nullopt;
    }
}

std::optional<int> JsonReaderExtensions::ReadInt32(JsonReader reader)
{
    const auto e = reader.Element();
    switch (reader.Kind()) {
    case JsonKind::Null: return std::nullopt;
    case JsonKind::Int64:
        if (auto v = Int32InRange(int64_t(e)))
            return v;
        Fail("Value was either too large or too small for an Int32.");
    // simdjson reports an integer as unsigned only when it is above the qint64 range, so none of
    // these can fit.
    case JsonKind::UInt64: Fail("Value was either too large or too small for an Int32.");
    case JsonKind::String: {
        const std::string_view s(e);
        // Only a text of length 0 counts as no value; one of blanks alone is not empty here and
        // fails below.
        if (s.empty())
            return std::nullopt;
        if (auto v = JsonText::ParseInteger(s)) {
            if (auto i = Int32InRange(*v))
                return i;
        }
        // Also reached by a whole number outside the int range: the text 3000000000 parses, but
        // fails with this message, not the one for an unquoted number.
        Fail("Could not convert string to integer.");
    }
    default: Fail("Unexpected token when reading an integer.");
    }
}

std::optional<double> JsonReaderExtensions::ReadDouble(JsonReader reader)
{
    const auto e = reader.Element();
    switch (reader.Kind()) {
    case JsonKind::Null: return std::nullopt;
    case JsonKind::Int64: return double(int64_t(e));
    case JsonKind::UInt64: return double(uint64_t(e));
    case JsonKind::Double: return double(e);
    case JsonKind::String: {
        const std::string_view s(e);
        if (s.empty())
            return std::nullopt;
        if (auto v = JsonText::ParseDouble(s))
            return v;
        Fail("Could not convert string to double.");
    }
    default: Fail("Unexpected token when reading a double.");
    }
}

QString JsonReaderExtensions::ReadString(JsonReader reader)
{
    switch (reader.Kind()) {
    // Goes to ReadText, not ScalarText, so that repeated texts are shared within the read scope.
    case JsonKind::String: return ReadText(std::string_view(reader.Element()));
    case JsonKind::Null: return QString();
    case JsonKind::Object:
    case JsonKind::Array: Fail("Unexpected token when reading a string.");
    default: return JsonText::ScalarText(reader.Element());
    }
}

namespace JsonConvert {

std::optional<qint64> ToInt64(simdjson::dom::element e)
{
    // The qint64 maximum is not a double and would round up to 2^63, which would then pass the
    // range check and overflow the cast.
    constexpr double lo = -9223372036854775808.0;
    constexpr double hi = 9223372036854774784.0; // the largest double below 2^63
    switch (KindOf(e)) {
    case JsonKind::Int64: return qint64(int64_t(e));
    case JsonKind::UInt64: {
        const uint64_t v(e);
        if (v > uint64_t(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(v);
    }
    case JsonKind::Double: return RoundInRange(double(e), lo, hi);
    case JsonKind::Bool: return bool(e) ? 1 : 0;
    case JsonKind::String: {
        const std::string_view s(e);
        // The integer form goes first because a double would lose digits: 9007199254740993 would
        // become 9007199254740992. Texts such as 2.5 or 1e3 fall to the second form and give 2 and
        // 1000.
        if (auto v = JsonText::ParseInteger(s))
            return v;
        if (auto d = JsonText::ParseDouble(s))
            return RoundInRange(*d, lo, hi);
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

std::optional<int> ToInt32(simdjson::dom::element e)
{
    if (KindOf(e) == JsonKind::Double) {
        auto r = RoundInRange(double(e), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        return r ? std::optional<int>(int(*r)) : std::nullopt;
    }
    auto v = ToInt64(e);
    return v ? Int32InRange(*v) : std::nullopt;
}

std::optional<double> ToDouble(simdjson::dom::element e)
{
    switch (KindOf(e)) {
    case JsonKind::Int64: return double(int64_t(e));
    case JsonKind::UInt64: return double(uint64_t(e));
    case JsonKind::Double: return double(e);
    case JsonKind::Bool: return bool(e) ? 1.0 : 0.0;
    case JsonKind::String: return JsonText::ParseDouble(std::string_view(e));
    default: return std::nullopt;
    }
}

std::optional<bool> ToBool(simdjson::dom::element e)
{
    switch (KindOf(e)) {
    case JsonKind::Bool: return bool(e);
    case JsonKind::Int64: return int64_t(e) != 0;
    case JsonKind::UInt64: return uint64_t(e) != 0;
    case JsonKind::Double: return double(e) != 0.0;
    // Only the two words count, in either case and with blanks around them; the text 1 gives
    // nullopt, although the number 1 gives true.
    case JsonKind::String: {
        const QString s = ToQString(std::string_view(e)).trimmed();
        if (s.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0)
            return false;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

std::optional<QString> ToString(simdjson::dom::element e)
{
    switch (KindOf(e)) {
    // Null converts with success to a null QString, unlike in the numeric and bool conversions,
    // where it is a failure.
    case JsonKind::Null: return QString();
    case JsonKind::Object:
    case JsonKind::Array: return std::nullopt;
    default: return JsonText::ScalarText(e);
    }
}

} // namespace JsonConvert

} // namespace Qorvalynx::API
