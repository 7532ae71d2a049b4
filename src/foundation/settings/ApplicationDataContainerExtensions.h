#pragma once

#include "foundation/settings/EnumMemberNames.h"
#include "foundation/settings/IApplicationDataContainer.h"

#include <stdexcept>
#include <type_traits>

namespace Qorvalynx::Settings {

namespace Detail {

template <typename T>
struct SettingType;
template <>
struct SettingType<bool> { static constexpr int Id = QMetaType::Bool; };
template <>
struct SettingType<qint32> { static constexpr int Id = QMetaType::Int; };
template <>
struct SettingType<qint64> { static constexpr int Id = QMetaType::LongLong; };
template <>
struct SettingType<double> { static constexpr int Id = QMetaType::Double; };
template <>
struct SettingType<QString> { static constexpr int Id = QMetaType::QString; };

template <typename T>
QVariant ToStoredValue(const T& value)
{
    if constexpr (std::is_enum_v<T>) {
        const QString name = EnumToName(value);
        if (name.isEmpty())
            throw std::invalid_argument("value");
        return name;
    } else {
        static_assert(SettingType<T>::Id != 0, "Not a type the settings store keeps");
        return QVariant::fromValue(value);
    }
}

} // namespace Detail

// Typed access to a settings container. A value that cannot be read as the type asked for
// (another type, an enumeration text that names no member) counts as absent: the default
// is returned and the stored entry is left as it is.
class ApplicationDataContainerExtensions
{
public:
    ApplicationDataContainerExtensions() = delete;

    template <typename T>
    static T LoadFromContainer(const IApplicationDataContainer& container, const QString& key, const T& defaultValue)
    {
        const QVariant stored = container.Lookup(key);
        if (!stored.isValid())
            return defaultValue;
        if constexpr (std::is_enum_v<T>) {
            if (stored.typeId() != QMetaType::QString)
                return defaultValue;
            return EnumFromName<T>(stored.toString()).value_or(defaultValue);
        } else {
            if (stored.typeId() != Detail::SettingType<T>::Id)
                return defaultValue;
            return stored.value<T>();
        }
    }

    // Stores the value (an enumeration as the text of its member name); true when written.
    template <typename T>
    static bool StoreToContainer(IApplicationDataContainer& container, const QString& key, const T& value)
    {
        return StoreValue(container, key, Detail::ToStoredValue(value));
    }

    static bool StoreValue(IApplicationDataContainer& container, const QString& key, const QVariant& value)
    {
        container.Insert(key, value);
        return true;
    }

    // Removes the entry; false when there was none.
    static bool RemoveFromContainer(IApplicationDataContainer& container, const QString& key)
    {
        if (!container.ContainsKey(key))
            return false;
        return container.Remove(key);
    }
};

} // namespace Qorvalynx::Settings
