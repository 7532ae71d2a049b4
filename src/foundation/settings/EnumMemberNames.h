#pragma once

#include <QLatin1StringView>
#include <QMetaEnum>
#include <QString>

#include <optional>
#include <type_traits>
#include <utility>

namespace Qorvalynx::Settings {

// The member names of an enumeration that is kept in the settings by name. Specialise it with
// a constexpr array "Members" of (value, name) pairs; enumerations declared with Q_ENUM or
// Q_ENUM_NS need no specialisation.
template <typename T>
struct EnumMemberNames;

template <typename T>
concept HasEnumMemberNames = requires { EnumMemberNames<T>::Members; };

// The member name of a value; empty for a value that names no member.
template <typename T>
QString EnumToName(T value)
{
    if constexpr (HasEnumMemberNames<T>) {
        for (const auto& [member, name] : EnumMemberNames<T>::Members) {
            if (member == value)
                return QString::fromLatin1(name);
        }
        return {};
    } else {
        return QString::fromLatin1(QMetaEnum::fromType<T>().valueToKey(static_cast<int>(value)));
    }
}

// The value of an exact (case-sensitive) member name; none for any other text.
template <typename T>
std::optional<T> EnumFromName(const QString& text)
{
    if constexpr (HasEnumMemberNames<T>) {
        for (const auto& [member, name] : EnumMemberNames<T>::Members) {
            if (text == QLatin1StringView(name))
                return member;
        }
        return std::nullopt;
    } else {
        if (text.contains(u':'))
            return std::nullopt;
        bool ok = false;
        const QByteArray key = text.toLatin1();
        const int value = QMetaEnum::fromType<T>().keyToValue(key.constData(), &ok);
        if (!ok)
            return std::nullopt;
        return static_cast<T>(value);
    }
}

} // namespace Qorvalynx::Settings
