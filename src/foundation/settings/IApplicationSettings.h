/*
 * Declares the user's settings as an abstract interface, so that callers depend on neither the
 * storage nor the class behind it. Plain settings are declared by macro, and the two groups are
 * reached through shared pointers.
 */
#pragma once

#include "foundation/services/DisableNotificationsPeriod.h"
#include "foundation/settings/EventOddsFormats.h"
#include "foundation/settings/SettingsBase.h"

#include <memory>

namespace Qorvalynx::Settings {

// Forward declarations are enough to return a shared_ptr; code that calls into a group must
// include that group's own header.
class IDeveloperSettings;
class INotificationSettings;

// The user's settings, in the order of the interface.
class IApplicationSettings
{
public:
    virtual ~IApplicationSettings() = default;

    virtual std::shared_ptr<IDeveloperSettings> DeveloperSettings() const = 0;
    virtual std::shared_ptr<INotificationSettings> NotificationSettings() const = 0;

    // Each of these properties has a line of the same type and name in ApplicationSettings, so
    // change both together. Defaults, and the choice of whether a change is raised, are set there:
    // MuteNotificationsUntil, for example, is quiet, while ExitConfirmation is not.
    QORV_SETTING_INTERFACE(bool, ExitConfirmation)
    QORV_SETTING_INTERFACE(bool, IsPushEnabled)
    QORV_SETTING_INTERFACE(EventOddsFormats, OddsFormat)
    QORV_SETTING_INTERFACE(bool, IsPinnedLeaguesExpanded)
    QORV_SETTING_INTERFACE(bool, IsPerformancePanelActive)
    QORV_SETTING_INTERFACE(bool, OddsVisible)
    QORV_SETTING_INTERFACE(QString, ProfileId)
    QORV_SETTING_INTERFACE(bool, IsFirstInstall)
    QORV_SETTING_INTERFACE(bool, IsFirstInstallInitialized)
    QORV_SETTING_INTERFACE(qint64, MccLastUpdate)
    QORV_SETTING_INTERFACE(qint64, MuteNotificationsUntil)
    QORV_SETTING_INTERFACE(Services::DisableNotificationsPeriod, MuteNotificationsPeriod)
    QORV_SETTING_INTERFACE(qint32, NumberOfApplicationRuns)
    QORV_SETTING_INTERFACE(qint32, NumberOfApplicationRunsSinceLastRateReminder)
    QORV_SETTING_INTERFACE(bool, HasRated)
    QORV_SETTING_INTERFACE(bool, LiveGraphInfoShown)
    QORV_SETTING_INTERFACE(bool, IsFullStandingsEnabled)
    QORV_SETTING_INTERFACE(QString, CurrentLanguage)
};

} // namespace Qorvalynx::Settings
