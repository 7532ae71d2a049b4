/*
 * Runs the work due on an activation as one coroutine: run counters, debug tools, first
 * installation, version change, favourites, sync, server information, default competitions, rate
 * reminder and push registration. What the steps need comes in through Facilities, filled from the
 * container by FromContainer, and optional entries may be null. Most steps are awaited in turn
 * because later ones use what earlier ones stored; registrations and the update check are
 * detached. Flags, times and versions in the settings decide which steps have something to do. The
 * helper has to live until the sequence ends.
 */
#include "services/launch/AppActivationHelper.h"

#include "api/client/IDataService.h"
#include "api/model/DefaultTournament.h"
#include "api/model/Info.h"
#include "api/model/InfoMessage.h"
#include "api/model/InfoNotification.h"
#include "data/favorites/FavoritesHelper.h"
#include "data/helpers/RegionHelper.h"
#include "data/repositories/IUnitOfWork.h"
#include "data/sync/ISyncService.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/DeviceInfo.h"
#include "foundation/helpers/Launchers.h"
#include "foundation/helpers/PackageInfo.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/EventAggregatorExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/ISleeper.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/settings/ApplicationData.h"
#include "foundation/settings/ApplicationDataContainerExtensions.h"
#include "foundation/settings/IApplicationSettings.h"
#include "foundation/settings/IDeveloperSettings.h"
#include "localization/Strings.h"
#include "platform/IDebugSettings.h"
#include "services/analytics/Analytics.h"
#include "services/dialogs/IDialogService.h"
#include "services/launch/DefaultLeaguesPinning.h"
#include "services/push/IPushService.h"
#include "services/registration/IRegistrationService.h"
#include "services/social/SocialMediaClient.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Services {

using Infrastructure::IoC;
using Settings::ApplicationDataContainerExtensions;
using Localization::Strings;

namespace {

// For facilities the application may do without: null when nothing is registered, and the steps
// check for that. The required services are resolved directly.
template<typename T>
std::shared_ptr<T> ResolveForActivation()
{
    return IoC::IsRegistered<T>() ? IoC::Resolve<T>() : nullptr;
}

// Only the language counts, not the region: German gives "de" for Germany and Austria alike, so a
// change of region alone does not look like a change of language.
QString TwoLetterInterfaceLanguage()
{
    return QLocale::languageToCode(QLocale().language(), QLocale::ISO639Part1);
}

// Runs the three steps strictly one after the other; if one throws, the rest are left out. The
// pointer is taken by value, so the coroutine keeps the favourites helper alive while it is
// suspended.
QCoro::Task<> RunFavoritesUpkeep(std::shared_ptr<Helpers::FavoritesHelper> favorites)
{
    auto cleanup = favorites->Cleanup();
    co_await cleanup;
    auto teams = favorites->UpdateTeamEvents();
    co_await teams;
    auto leagues = favorites->UpdateLeagueEvents();
    co_await leagues;
}

QString OrDefault(const QString& text, const QString& fallback) { return text.isEmpty() ? fallback : text; }

// Tells the waiting lists how this run's attempt to pin the default competitions ended, however the
// step (or the sequence before it) ends: also when a step throws.
struct PinningOutcome
{
    // Null when the pinning service is not registered; then nobody is told.
    std::shared_ptr<DefaultLeaguesPinning> Pinning;
    bool Pinned = false;
    ~PinningOutcome()
    {
        // Reports false unless a step has set Pinned, so an early return or an exception counts as
        // not pinned.
        if (Pinning)
            Pinning->Settle(Pinned);
    }
};

} // namespace

AppActivationHelper::AppActivationHelper(Facilities facilities)
    : _f(std::move(facilities))
{
}

AppActivationHelper::Facilities AppActivationHelper::FromContainer()
{
    Facilities f;
    f.ApplicationSettings = IoC::Resolve<Settings::IApplicationSettings>();
    f.LocalSettings = Settings::ApplicationData::LocalSettings();
    f.Registration = IoC::Resolve<IRegistrationService>();
    f.Sync = IoC::Resolve<Sync::ISyncService>();
    f.Data = IoC::Resolve<API::IDataService>();
    f.UnitOfWork = IoC::Resolve<Repositories::IUnitOfWork>();
    f.Dialogs = IoC::Resolve<IDialogService>();
    f.Sleeper = IoC::Resolve<Infrastructure::ISleeper>();
    f.Clock = IoC::Resolve<Infrastructure::IClock>();
    f.RateReminder = ResolveForActivation<IRateReminderPresenter>();
    f.DebugSettings = ResolveForActivation<Platform::IDebugSettings>();
    // This and the next two lambdas resolve their service when called, so it is not asked for
    // before its step is reached.
    f.IsLoggedIn = [] { return IoC::Resolve<SocialMediaClient>()->IsLoggedIn(); };
    f.FavoritesUpkeep = [] { return RunFavoritesUpkeep(IoC::Resolve<Helpers::FavoritesHelper>()); };
    f.RenewPushChannel = [] {
        auto push = IoC::Resolve<IPushService>();
        Async::Detach(push->UpdateChannelUri());
    };
    f.InterfaceLanguage = TwoLetterInterfaceLanguage;
    f.OpenLink = [](const QUrl& url) { Async::Detach(Helpers::Launchers::LaunchUriAsync(url)); };
    f.OpenReviewPage = [] { Async::Detach(Helpers::Launchers::LaunchRateAndReviewTaskAsync()); };
    f.CanRateAndReview = [] { return Helpers::Launchers::CanRateAndReview(); };
    f.DefaultLeagues = ResolveForActivation<DefaultLeaguesPinning>();
    f.AnnouncePinnedLeagues = [](const QList<int>& ids) {
        using Message = Helpers::FavoritesHelper::FavoritesChangedMessage;
        // Published on a background thread, so the activation sequence does not wait for the
        // subscribers.
        Infrastructure::PublishOnBackgroundThread(*IoC::Resolve<Infrastructure::IEventAggregator>(),
                                                  Message(Helpers::FavoritesHelper::FavoritesChangedKind::PinLeague, ids));
    };
    return f;
}

QCoro::Task<> AppActivationHelper::HandleAppActivation()
{
    // A step that throws before the default competitions ends this run's attempt at them.
    const PinningOutcome pinning {_f.DefaultLeagues};
    auto& settings = *_f.ApplicationSettings;
    // Both counters rise on every activation, so also when the window becomes visible again and
    // not just on a launch.
    settings.SetNumberOfApplicationRuns(settings.NumberOfApplicationRuns() + 1);
    settings.SetNumberOfApplicationRunsSinceLastRateReminder(settings.NumberOfApplicationRunsSinceLastRateReminder() + 1);
    InitializeDebugTools();

    // Comes before the language check further down: on a first run it stores the current language,
    // so that check finds no change and asks for no second registration. The first registration
    // comes from HandleUpdate, which finds no stored version.
    HandleFirstInstall();
    // Not awaited, so a slow registration does not hold up the other steps. HandleUpdate uses the
    // helper's fields only before it first suspends.
    Async::Detach(HandleUpdate());

    // Awaited to its end, so that the sync does not start while the favourites are still being
    // cleaned up.
    if (_f.FavoritesUpkeep) {
        auto upkeep = _f.FavoritesUpkeep();
        co_await upkeep;
    }
    if (_f.IsLoggedIn && _f.IsLoggedIn()) {
        auto sync = _f.Sync->Sync(true, true);
        co_await sync;
    }
    // Has to come before the default competitions: the answer's X-GeoIP header sets the mobile
    // country code that LoadDefaultTournaments sends with its request.
    auto info = HandleAppInfo();
    co_await info;
    auto defaults = LoadDefaultTournaments();
    co_await defaults;
    auto reminder = ShowRateReminder();
    co_await reminder;

    const QString language = _f.InterfaceLanguage ? _f.InterfaceLanguage() : TwoLetterInterfaceLanguage();
    // With "en" stored and "de" now in use, "de" is stored and the device registers again. The
    // language is stored first, so the next activation sees no difference even if the registration
    // is still running.
    if (language != settings.CurrentLanguage()) {
        settings.SetCurrentLanguage(language);
        Async::Detach(_f.Registration->RegisterAsync(false));
    }
    if (_f.RenewPushChannel)
        _f.RenewPushChannel();
    // Repeats a registration that failed earlier.
    Async::Detach(_f.Registration->RegisterIfErrorAsync());
}

void AppActivationHelper::InitializeDebugTools()
{
    const auto developer = _f.ApplicationSettings->DeveloperSettings();
    // Without debug settings, or with the developer settings missing or switched off, the debug
    // flags are left as they are and not reset.
    if (!_f.DebugSettings || !developer || !developer->DevSettingsEnabled())
        return;
    _f.DebugSettings->SetEnableFrameRateCounter(developer->EnableFrameRateCounter());
    _f.DebugSettings->SetIsOverdrawHeatMapEnabled(developer->IsOverdrawHeatMapEnabled());
    _f.DebugSettings->SetEnableRedrawRegions(developer->EnableRedrawRegions());
}

void AppActivationHelper::HandleFirstInstall()
{
    auto& settings = *_f.ApplicationSettings;
    if (!settings.IsFirstInstall())
        return;
    // Cleared before the rest, so the event is sent for one activation only.
    settings.SetIsFirstInstall(false);
    Analytics::TrackCustomEvent(u"First Install"_s, Helpers::DeviceInfo::DeviceFamily());
    settings.SetCurrentLanguage(_f.InterfaceLanguage ? _f.InterfaceLanguage() : TwoLetterInterfaceLanguage());
}

// Registers the device again whenever the stored version differs from the running one, whether
// higher or lower. With 120 stored and 121 running, 121 is stored and one registration follows.
QCoro::Task<> AppActivationHelper::HandleUpdate()
{
    const QString key = QString::fromLatin1(CurrentAppVersionKey);
    const qint32 current = Helpers::PackageInfo::InternalVersion();
    // Nothing stored (the first run after installation) counts as a new version, whatever the version.
    if (_f.LocalSettings->ContainsKey(key) && ApplicationDataContainerExtensions::LoadFromContainer(*_f.LocalSettings, key, qint32(0)) == current)
        co_return;
    // Stored before the registration is awaited: a failed attempt is not repeated from here, but
    // left to RegisterIfErrorAsync.
    ApplicationDataContainerExtensions::StoreToContainer(*_f.LocalSettings, key, current);
    auto registration = _f.Registration->RegisterAsync(false);
    co_await registration;
}

// Takes the user's country from the response headers. It is handed to the request as a plain
// function and uses nothing of the helper. Without the header the current country code stays as it
// was.
void AppActivationHelper::ApplyGeoIpHeader(const QList<QPair<QByteArray, QByteArray>>& headers)
{
    for (const auto& [name, value] : headers) {
        if (name.compare("X-GeoIP", Qt::CaseInsensitive) != 0)
            continue;
        // The table has to be filled before the lookup below.
        Helpers::RegionHelper::PopulateMobileCountryCodesDictionary();
        const QString country = QString::fromLatin1(value).trimmed();
        // A country the table does not hold gives 0, which replaces the former code.
        Helpers::RegionHelper::SetCurrentMcc(Helpers::RegionHelper::CountryCodesByKey().value(country, 0));
        // The first matching header decides; later ones are not read.
        return;
    }
}

// Asks the server for its information at most once per interval, then opens a dialog for each
// notification not yet dismissed and for each message. Awaiting a dialog means waiting until it is
// open, not until it is answered.
QCoro::Task<> AppActivationHelper::HandleAppInfo()
{
    const QString key = QString::fromLatin1(LastAppInfoApiCallKey);
    const qint64 now = _f.Clock->UtcNow().toSecsSinceEpoch();
    const qint64 last = ApplicationDataContainerExtensions::LoadFromContainer(*_f.LocalSettings, key, qint64(0));
    // With no stored time, last is 0 and the difference is the whole time since 1970, so the first
    // run asks. A difference equal to the interval still waits, and so does a negative one after
    // the clock was set back.
    if (now - last <= AppInfoIntervalSeconds)
        co_return;
    // Stored before the request, so a failed one also uses up the interval, and an activation
    // during the request does not send a second.
    ApplicationDataContainerExtensions::StoreToContainer(*_f.LocalSettings, key, now);

    auto request = _f.Data->GetAppInfoAsync(u"wp"_s, QString::number(Helpers::PackageInfo::InternalVersion()),
                                            Helpers::DeviceInfo::DeviceFamilyVersion(), ApplyGeoIpHeader);
    const std::shared_ptr<API::Model::Info> info = co_await request;
    if (!info)
        co_return;

    // Copied into locals because the button actions keep them: a button may be pressed after this
    // coroutine and the helper are gone.
    auto dismissed = _f.UnitOfWork->DismissedNotificationsRepository();
    auto openLink = _f.OpenLink;
    if (info->Notifications) {
        for (const auto& item : *info->Notifications) {
            if (!item || dismissed->Exists(QVariant(item->Id)))
                continue;
            const QString ok = OrDefault(item->OkText, u"ok"_s);
            const QString cancel = OrDefault(item->CancelText, u"cancel"_s);
            const int id = item->Id;
            // Records the id, so the check above skips this notification from then on.
            auto dismiss = [dismissed, id] { dismissed->Add({Repositories::DismissedNotificationDomainModel(id)}); };
            if (!item->DownloadLink.isEmpty()) {
                const QUrl link(item->DownloadLink);
                // The first button opens the link and records nothing; only the second marks the
                // notification as dismissed.
                auto shown = _f.Dialogs->ShowMessageDialog(item->Title, item->Message, ok, [openLink, link] {
                    if (openLink)
                        openLink(link);
                }, cancel, dismiss);
                co_await shown;
            } else {
                // Without a link there is a single button, and pressing it dismisses the
                // notification.
                auto shown = _f.Dialogs->ShowMessageDialog(item->Title, item->Message, ok, dismiss);
                co_await shown;
            }
        }
    }
    // Messages have no dismissed record: each appears whenever the server's answer contains it.
    if (info->Messages) {
        for (const auto& item : *info->Messages) {
            if (!item)
                continue;
            if (!item->DownloadLink.isEmpty()) {
                const QUrl link(item->DownloadLink);
                auto shown = _f.Dialogs->ShowMessageDialog(item->Title, item->Message, OrDefault(item->OkText, u"ok"_s), [openLink, link] {
                    if (openLink)
                        openLink(link);
                }, OrDefault(item->CancelText, u"cancel"_s), [] {});
                co_await shown;
            } else {
                auto shown = _f.Dialogs->ShowMessageDialog(item->Title, item->Message);
                co_await shown;
            }
        }
    }
}

// Pins the competitions the server suggests for the user's country, once per installation. The
// outcome object reports the result to the waiting lists when the coroutine ends, whichever way it
// ends.
QCoro::Task<> AppActivationHelper::LoadDefaultTournaments()
{
    const QString key = QString::fromLatin1(DefaultTournamentsLoadedKey);
    PinningOutcome outcome {_f.DefaultLeagues};
    if (ApplicationDataContainerExtensions::LoadFromContainer(*_f.LocalSettings, key, false)) {
        // Pinned in an earlier run, which counts as success for those waiting.
        outcome.Pinned = true;
        co_return;
    }
    const QString mcc = QString::number(Helpers::RegionHelper::GetCurrentMobileCountryCode());
    auto request = _f.Data->GetListDefaultTournamentsAsync(mcc);
    const auto tournaments = co_await request;
    // No answer leaves the key unset, so the next activation tries again. An empty list is an
    // answer: nothing is pinned, but the key is set.
    if (!tournaments)
        co_return;
    QList<Repositories::PinnedLeagueDomainModel> pinned;
    QList<int> ids;
    for (const auto& item : *tournaments)
        if (item) {
            pinned.append(Repositories::PinnedLeagueDomainModel(item->TournamentId));
            ids.append(item->TournamentId);
        }
    // Added before the key is stored: if this throws, the key stays unset and the attempt is
    // repeated.
    _f.UnitOfWork->PinnedLeaguesRepository()->Add(pinned);
    ApplicationDataContainerExtensions::StoreToContainer(*_f.LocalSettings, key, true);
    // Set before the announcement, so an exception there still reports the competitions as pinned.
    outcome.Pinned = true;
    if (_f.AnnouncePinnedLeagues && !ids.isEmpty())
        _f.AnnouncePinnedLeagues(ids);
}

QCoro::Task<> AppActivationHelper::ShowRateReminder()
{
    auto settings = _f.ApplicationSettings;
    // The counter was raised at the start of this activation, so the one that brings it up to
    // RunsBetweenRateReminders already asks.
    if (settings->HasRated() || settings->NumberOfApplicationRunsSinceLastRateReminder() < RunsBetweenRateReminders)
        co_return;
    // Without a review page there is nothing to ask for.
    if (_f.CanRateAndReview && !_f.CanRateAndReview())
        co_return;
    auto pause = _f.Sleeper->SleepAsync(std::chrono::milliseconds(3000));
    co_await pause;
    auto openReview = _f.OpenReviewPage;
    // Holds the settings and the opener by value, not the helper, as the button may be pressed
    // after the sequence has ended. The rating is noted on the press, whether or not the user then
    // writes a review.
    auto rate = [settings, openReview] {
        settings->SetHasRated(true);
        if (openReview)
            openReview();
    };
    // Uses the dedicated reminder when one is registered, otherwise an ordinary message dialog
    // with the same texts and the same action.
    if (_f.RateReminder) {
        auto shown = _f.RateReminder->ShowAsync(Strings::RateReminderHeader(), Strings::RateReminderMessage(), Strings::RateReminderRateButton(),
                                                Strings::ButtonCancelText(), rate);
        co_await shown;
    } else {
        auto shown = _f.Dialogs->ShowMessageDialog(Strings::RateReminderHeader(), Strings::RateReminderMessage(),
                                                   Strings::RateReminderRateButton(), rate, Strings::ButtonCancelText(), [] {});
        co_await shown;
    }
    // Reset whatever the user answers, so after a cancel the count starts again from 0. An
    // exception while showing skips this, and the next activation asks again.
    settings->SetNumberOfApplicationRunsSinceLastRateReminder(0);
}

} // namespace Qorvalynx::Services
