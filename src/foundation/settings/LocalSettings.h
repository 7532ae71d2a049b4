/*
 * Gives static access to single values in the application's local settings container, for keys
 * that no settings object declares. Each call goes through the same extension helpers as
 * SettingsBase, so both read and write a key in the same way.
 */
#pragma once

#include "foundation/settings/ApplicationData.h"
#include "foundation/settings/ApplicationDataContainerExtensions.h"

namespace Qorvalynx::Settings {

// Free keys of the application's local settings container, fetched anew on every call.
class LocalSettings
{
public:
    LocalSettings() = delete;

    template <typename T>
    static T Load(const QString& key, const T& defaultValue)
    {
        return ApplicationDataContainerExtensions::LoadFromContainer(*ApplicationData::LocalSettings(), key,
                                                                     defaultValue);
    }

    // Unlike SettingsBase::StoreSetting this announces nothing: an object with a property for the
    // same key returns the new value on its next read but emits no change.
    template <typename T>
    static bool Store(const QString& key, const T& value)
    {
        return ApplicationDataContainerExtensions::StoreToContainer(*ApplicationData::LocalSettings(), key, value);
    }

    static bool Remove(const QString& key)
    {
        return ApplicationDataContainerExtensions::RemoveFromContainer(*ApplicationData::LocalSettings(), key);
    }
};

} // namespace Qorvalynx::Settings
