#pragma once

#include "foundation/services/DisableNotificationsPeriod.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <tuple>

namespace Qorvalynx::Settings {
class IApplicationSettings;
}
namespace Qorvalynx::Infrastructure {
class IClock;
}

namespace Qorvalynx::Services {

class IRegistrationService;
class ITransientMessagePresenter;

// Silences pushed notifications for a while (two hours, four hours, until eight in the morning)
// by telling the server through a new registration, and answers what the screens show. The state
// lives in the settings MuteNotificationsUntil and MuteNotificationsPeriod. Used on the UI thread.
class DisableNotificationsHelper
{
public:
    using Dependencies = std::tuple<IRegistrationService, Settings::IApplicationSettings>;

    DisableNotificationsHelper(std::shared_ptr<IRegistrationService> registrationService,
                               std::shared_ptr<Settings::IApplicationSettings> applicationSettings);
    // Tests pass the clock and the transient-message presenter; a null one is taken from the
    // service container (the clock: the system clock).
    DisableNotificationsHelper(std::shared_ptr<IRegistrationService> registrationService,
                               std::shared_ptr<Settings::IApplicationSettings> applicationSettings,
                               std::shared_ptr<Infrastructure::IClock> clock,
                               std::shared_ptr<ITransientMessagePresenter> transientMessages);
    virtual ~DisableNotificationsHelper();

    virtual void BlockNotifications(DisableNotificationsPeriod period);
    virtual void EnableNotifications();

    // The end of a silence chosen now, in local time; none for Enabled.
    static std::optional<QDateTime> DetermineDisabledUntilDate(const QDateTime& now, DisableNotificationsPeriod period);

    // Enabled once the stored end has passed.
    virtual DisableNotificationsPeriod CurrentStatus() const;
    virtual QString CurrentStatusDescription() const;
    virtual QString BlockNotificatoinsUntil8Text() const;

private:
    QDateTime Now() const;
    QDateTime MutedUntil() const;
    void ShowMessage(const QString& text) const;

    std::shared_ptr<IRegistrationService> _registrationService;
    std::shared_ptr<Settings::IApplicationSettings> _applicationSettings;
    std::shared_ptr<Infrastructure::IClock> _clock;
    std::shared_ptr<ITransientMessagePresenter> _transientMessages;
};

} // namespace Qorvalynx::Services
