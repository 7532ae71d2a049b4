#pragma once

#include "foundation/mvvm/PropertyChangedBase.h"
#include "foundation/settings/ApplicationData.h"
#include "foundation/settings/ApplicationDataContainerExtensions.h"

#include <memory>

// Declares one setting of a settings object: the Q_PROPERTY, the key and default constants
// (Name##KeyName, Name##Default()), a getter that reads the container on every call and a
// setter that writes straight to it. QORV_SETTING raises the change after every store (also
// of an unchanged value); QORV_QUIET_SETTING raises nothing. Leaves the class in a public
// section.
#define QORV_SETTING_BODY(Type, Name, DefaultValue, Raise)                                                 \
    Q_PROPERTY(Type Name READ Name WRITE Set##Name NOTIFY Name##Changed)                                   \
public:                                                                                                    \
    static constexpr const char* Name##KeyName = #Name;                                                    \
    static Type Name##Default() { return DefaultValue; }                                                   \
    Type Name() const override { return this->template LoadSetting<Type>(QStringLiteral(#Name), Name##Default()); } \
    void Set##Name(const Type& value) override { this->StoreSetting(QStringLiteral(#Name), value, Raise); } \
    Q_SIGNAL void Name##Changed();

#define QORV_SETTING(Type, Name, DefaultValue) QORV_SETTING_BODY(Type, Name, DefaultValue, true)
#define QORV_QUIET_SETTING(Type, Name, DefaultValue) QORV_SETTING_BODY(Type, Name, DefaultValue, false)

// The accessors of one setting in a settings interface.
#define QORV_SETTING_INTERFACE(Type, Name)                                                                 \
    virtual Type Name() const = 0;                                                                         \
    virtual void Set##Name(const Type& value) = 0;

namespace Qorvalynx::Settings {

// Base of the settings objects. They keep no copy of any value: every read goes to the local
// settings container and every write goes straight to it, so several objects and LocalSettings
// used side by side always agree. A stored value that cannot be read counts as absent.
class SettingsBase : public Qorvalynx::Infrastructure::PropertyChangedBase
{
    Q_OBJECT
public:
    // The application's local settings container, or the given one.
    explicit SettingsBase(std::shared_ptr<IApplicationDataContainer> settings = nullptr, QObject* parent = nullptr)
        : PropertyChangedBase(parent), _settings(settings ? std::move(settings) : ApplicationData::LocalSettings())
    {
    }

    const std::shared_ptr<IApplicationDataContainer>& Settings() const { return _settings; }

protected:
    template <typename T>
    T LoadSetting(const QString& key, const T& defaultValue) const
    {
        return ApplicationDataContainerExtensions::LoadFromContainer(*_settings, key, defaultValue);
    }

    template <typename T>
    void StoreSetting(const QString& key, const T& value, bool raise)
    {
        if (ApplicationDataContainerExtensions::StoreToContainer(*_settings, key, value) && raise)
            NotifyOfPropertyChange(key);
    }

private:
    std::shared_ptr<IApplicationDataContainer> _settings;
};

} // namespace Qorvalynx::Settings
