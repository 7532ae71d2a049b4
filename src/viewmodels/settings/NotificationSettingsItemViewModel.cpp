/*
 * Backs one switch without caching its value: reads go to the local settings by key, and writes
 * store, announce and then start a device registration that is not awaited.
 */
#include "viewmodels/settings/NotificationSettingsItemViewModel.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/settings/LocalSettings.h"
#include "services/registration/IRegistrationService.h"

namespace Qorvalynx::ViewModels::Other::NotificationSettings {

NotificationSettingsItemViewModel::NotificationSettingsItemViewModel(QString keyName, bool defaultValue, QString displayName, QObject* parent)
    : ViewModel(parent), _keyName(std::move(keyName)), _defaultValue(defaultValue), _displayName(std::move(displayName))
{
    SetIsEnabled(true);
}

bool NotificationSettingsItemViewModel::Value() const
{
    // The default applies while nothing is stored under the key.
    return Settings::LocalSettings::Load<bool>(_keyName, _defaultValue);
}

void NotificationSettingsItemViewModel::SetValue(bool value)
{
    // Stored before the announcement, because a listener that reads Value again gets it from the
    // settings.
    Settings::LocalSettings::Store<bool>(_keyName, value);
    NotifyOfPropertyChange(QStringLiteral("Value"));
    Async::Detach(Infrastructure::IoC::Resolve<Services::IRegistrationService>()->RegisterAsync(false));
}

// Takes over key, default, name and enabled state; another type of view model changes nothing.
void NotificationSettingsItemViewModel::UpdateCore(ViewModel* other)
{
    if (auto* item = dynamic_cast<NotificationSettingsItemViewModel*>(other)) {
        _keyName = item->_keyName;
        _defaultValue = item->_defaultValue;
        _displayName = item->_displayName;
        SetIsEnabled(item->IsEnabled());
        // The new key may lead to a different stored value, so Value is announced although nothing
        // was written.
        NotifyOfPropertyChange(QStringLiteral("Value"));
    }
}

} // namespace Qorvalynx::ViewModels::Other::NotificationSettings
