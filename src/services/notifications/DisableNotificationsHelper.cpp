/*
 * Turns a chosen silence into an end time, stores it with its period, and starts a registration to
 * pass the change on. Blocking and enabling follow the same order: settings, registration,
 * message. The status methods work from the stored end and the clock at each call, so a silence
 * runs out without a timer and the settings keep their old values until the next change.
 */
#include "services/notifications/DisableNotificationsHelper.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/settings/IApplicationSettings.h"
#include "localization/Strings.h"
#include "services/messages/ITransientMessagePresenter.h"
#include "services/registration/IRegistrationService.h"

namespace Qorvalynx::Services {

using Infrastructure::IoC;
using Localization::Strings;

DisableNotificationsHelper::DisableNotificationsHelper(std::shared_ptr<IRegistrationService> registrationService,
                                                       std::shared_ptr<Settings::IApplicationSettings> applicationSettings)
    : DisableNotificationsHelper(std::move(registrationService), std::move(applicationSettings), nullptr, nullptr)
{
}

// The clock is resolved here and so is needed at construction. A null presenter stays null and is
// looked up by ShowMessage each time, so it may be registered later.
DisableNotificationsHelper::DisableNotificationsHelper(std::shared_ptr<IRegistrationService> registrationService,
                                                       std::shared_ptr<Settings::IApplicationSettings> applicationSettings,
                                                       std::shared_ptr<Infrastructure::IClock> clock,
                                                       std::shared_ptr<ITransientMessagePresenter> transientMessages)
    : _registrationService(std::move(registrationService))
    , _applicationSettings(std::move(applicationSettings))
    , _clock(clock ? std::move(clock) : IoC::Resolve<Infrastructure::IClock>())
    , _transientMessages(std::move(transientMessages))
{
}

DisableNotificationsHelper::~DisableNotificationsHelper() = default;

// The hour periods add elapsed seconds and may cross midnight: two hours from 23:30 end at 01:30
// the next day.
std::optional<QDateTime> DisableNotificationsHelper::DetermineDisabledUntilDate(const QDateTime& now, DisableNotificationsPeriod period)
{
    switch (period) {
    case DisableNotificationsPeriod::TwoHours:
        return now.addSecs(2 * 3600);
    case DisableNotificationsPeriod::FourHours:
        return now.addSecs(4 * 3600);
    case DisableNotificationsPeriod::UntilEight: {
        QDateTime eight = now;
        eight.setTime(QTime(8, 0));
        // The comparison is strict: at 07:59 the silence ends at eight the same day, at exactly
        // 08:00 it ends at eight the next day.
        if (now < eight)
            return eight;
        eight.setDate(now.date().addDays(1));
        return eight;
    }
    case DisableNotificationsPeriod::Enabled:
        break;
    }
    return std::nullopt;
}

QDateTime DisableNotificationsHelper::Now() const { return _clock->Now(); }

QDateTime DisableNotificationsHelper::MutedUntil() const
{
    // The setting holds whole seconds since the epoch. The 0 written by EnableNotifications
    // becomes a time in 1970, which is long past and therefore reads as not muted.
    return QDateTime::fromSecsSinceEpoch(_applicationSettings->MuteNotificationsUntil()).toLocalTime();
}

void DisableNotificationsHelper::ShowMessage(const QString& text) const
{
    auto presenter = _transientMessages;
    // Without a presenter from either source the message is dropped, and the change of settings
    // still stands.
    if (!presenter && IoC::IsRegistered<ITransientMessagePresenter>())
        presenter = IoC::Resolve<ITransientMessagePresenter>();
    if (presenter)
        presenter->Show(text);
}

void DisableNotificationsHelper::BlockNotifications(DisableNotificationsPeriod period)
{
    const auto until = DetermineDisabledUntilDate(Now(), period);
    // Enabled has no end time, so passing it here changes nothing; a running silence is ended by
    // EnableNotifications.
    if (!until)
        return;
    // Both settings are written before RegisterAsync is called, so that a registration reading
    // them sees the new silence.
    _applicationSettings->SetMuteNotificationsUntil(until->toSecsSinceEpoch());
    _applicationSettings->SetMuteNotificationsPeriod(period);
    // Not awaited: the message below appears without waiting for the server's answer.
    Async::Detach(_registrationService->RegisterAsync(false));
    ShowMessage(Strings::InfoBoxNotificationsDisabledUntil().arg(Helpers::DateTimeUtilities::FromDateTimeToDateString(*until, QStringLiteral("t"))));
}

void DisableNotificationsHelper::EnableNotifications()
{
    _applicationSettings->SetMuteNotificationsUntil(0);
    _applicationSettings->SetMuteNotificationsPeriod(DisableNotificationsPeriod::Enabled);
    Async::Detach(_registrationService->RegisterAsync(false));
    ShowMessage(Strings::InfoBoxNotificationsEnabled());
}

DisableNotificationsPeriod DisableNotificationsHelper::CurrentStatus() const
{
    // The stored period counts only while the end lies ahead; at the end time itself the answer is
    // already Enabled.
    if (Now() < MutedUntil())
        return _applicationSettings->MuteNotificationsPeriod();
    return DisableNotificationsPeriod::Enabled;
}

QString DisableNotificationsHelper::CurrentStatusDescription() const
{
    // Read once, so the test and the text use the same end. The comparison matches CurrentStatus,
    // which keeps the two answers in step.
    const QDateTime until = MutedUntil();
    if (Now() < until)
        return Strings::InfoBoxNotificationsDisabledUntil().arg(Helpers::DateTimeUtilities::FromDateTimeToDateString(until, QStringLiteral("t")));
    return Strings::SettingsPageViewBlockNotifications();
}

QString DisableNotificationsHelper::BlockNotificatoinsUntil8Text() const
{
    // The date only completes the QDateTime, since the label is the same on every day. The hour
    // has to match the one in DetermineDisabledUntilDate.
    const QDateTime eight(QDate(2000, 1, 1), QTime(8, 0));
    return Strings::DisableNotificationsDialogUntilEight().arg(Helpers::DateTimeUtilities::FromDateTimeToDateString(eight, QStringLiteral("t")));
}

} // namespace Qorvalynx::Services
