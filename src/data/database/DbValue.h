#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

namespace Qorvalynx::Database {

// One value bound to, or read from, a statement. std::monostate is SQL NULL.
using DbValue = std::variant<std::monostate, qint64, double, QString, QByteArray>;
using DbValues = std::vector<DbValue>;

inline bool IsNull(const DbValue& value)
{
    return std::holds_alternative<std::monostate>(value);
}

// Integer reading of a column value: NULL and texts that are no number read as 0.
inline qint64 ToInt64(const DbValue& value)
{
    if (const auto* i = std::get_if<qint64>(&value))
        return *i;
    if (const auto* d = std::get_if<double>(&value))
        return static_cast<qint64>(*d);
    if (const auto* s = std::get_if<QString>(&value))
        return s->toLongLong();
    return 0;
}

// Text reading of a column value: NULL reads as a null QString, numbers as their decimal text.
inline QString ToText(const DbValue& value)
{
    if (const auto* s = std::get_if<QString>(&value))
        return *s;
    if (const auto* i = std::get_if<qint64>(&value))
        return QString::number(*i);
    if (const auto* d = std::get_if<double>(&value))
        return QString::number(*d);
    if (const auto* b = std::get_if<QByteArray>(&value))
        return QString::fromUtf8(*b);
    return {};
}

} // namespace Qorvalynx::Database
