/*
 * Implements the user's settings on top of SettingsBase, which receives the container, while the
 * developer and notification groups are separate objects handed in and passed on. Each macro line
 * gives a property's type, name and default. Because the name is also the storage key, renaming a
 * property leaves its saved value behind and the default applies again. Changing a default affects
 * only users who have no stored entry for that key.
 */
#pragma once

#include "foundation/settings/IApplicationSettings.h"
#include "foundation/settings/IDeveloperSettings.h"
#include "foundation/settings/INotificationSettings.h"

#include <tuple>

namespace Qorvalynx::Settings {

// The user's settings: one key per property, named as the property; enumerations by member
// name. The quiet settings store without raising a change.
class ApplicationSettings : public Qorvalynx::Settings::SettingsBase, public IApplicationSettings
{
    Q_OBJECT
    QORV_SETTING(bool, ExitConfirmation, true)
    QORV_SETTING(bool, IsPushEnabled, true)
    QORV_SETTING(Qorvalynx::Settings::EventOddsFormats, OddsFormat, EventOddsFormats::Fractional)
    QORV_QUIET_SETTING(bool, IsPinnedLeaguesExpanded, true)
    QORV_SETTING(bool, IsPerformancePanelActive, true)
    QORV_SETTING(bool, OddsVisible, true)
    QORV_SETTING(QString, ProfileId, QString())
    QORV_SETTING(bool, IsFirstInstall, true)
    QORV_SETTING(bool, IsFirstInstallInitialized, false)
    QORV_SETTING(qint64, MccLastUpdate, 0)
    QORV_QUIET_SETTING(qint64, MuteNotificationsUntil, 0)
    QORV_QUIET_SETTING(Qorvalynx::Services::DisableNotificationsPeriod, MuteNotificationsPeriod,
                       Services::DisableNotificationsPeriod::Enabled)
    QORV_QUIET_SETTING(qint32, NumberOfApplicationRuns, 0)
    QORV_QUIET_SETTING(qint32, NumberOfApplicationRunsSinceLastRateReminder, 0)
    QORV_SETTING(bool, HasRated, false)
    QORV_SETTING(bool, LiveGraphInfoShown, false)
    QORV_QUIET_SETTING(bool, IsFullStandingsEnabled, false)
    QORV_SETTING(QString, CurrentLanguage, QString())

public:
    using Dependencies = std::tuple<IDeveloperSettings, INotificationSettings>;

    // Dependencies names the interfaces of the first two parameters in the same order, so keep the
    // two in step. The container is not listed there; when it is left out, SettingsBase receives
    // nullptr.
    ApplicationSettings(std::shared_ptr<IDeveloperSettings> developerSettings,
                        std::shared_ptr<INotificationSettings> notificationSettings,
                        std::shared_ptr<IApplicationDataContainer> settings = nullptr)
        : SettingsBase(std::move(settings))
        , _developerSettings(std::move(developerSettings))
        , _notificationSettings(std::move(notificationSettings))
    {
    }

    // Returns a copy of the shared pointer: the same group on each call, which the caller may keep
    // after this object is gone.
    std::shared_ptr<IDeveloperSettings> DeveloperSettings() const override { return _developerSettings; }
    std::shared_ptr<INotificationSettings> NotificationSettings() const override { return _notificationSettings; }

private:
    // Set once in the constructor and not replaced afterwards; a null passed in there comes back
    // from the getter as null.
    std::shared_ptr<IDeveloperSettings> _developerSettings;
    std::shared_ptr<INotificationSettings> _notificationSettings;
};

} // namespace Qorvalynx::Settings
