/*
 * Collects device, favourites, notification and account values into one body and posts it for the
 * current push channel. RegisterAsync checks the channel address and keeps the service alive, then
 * RunRegistrationAsync waits for its turn, builds and sends the body, and stores whether it
 * failed. The status callback decides success while the request is running. RegisterIfErrorAsync
 * reads the stored flag later to decide on another attempt.
 */
#include "foundation/async/TaskExtensions.h"
#include "services/registration/RegistrationService.h"

#include "api/client/IDataService.h"
#include "api/model/UserProfile.h"
#include "data/favorites/FavoritesHelper.h"
#include "data/helpers/RegionHelper.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/helpers/DeviceInfo.h"
#include "foundation/helpers/PackageInfo.h"
#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/settings/ApplicationData.h"
#include "foundation/settings/ApplicationDataContainerExtensions.h"
#include "foundation/settings/IApplicationSettings.h"
#include "foundation/settings/IDeveloperSettings.h"
#include "foundation/settings/INotificationSettings.h"
#include "localization/Strings.h"
#include "services/analytics/Analytics.h"
#include "services/dialogs/IDialogService.h"
#include "services/navigation/INavigationService.h"
#include "services/navigation/NavigateByName.h"
#include "services/push/IPushChannelUriProvider.h"
#include "services/social/SocialMediaClient.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Services {

using Infrastructure::IoC;
using Settings::ApplicationDataContainerExtensions;

namespace {

const QString RegistrationErrorKey = QString::fromLatin1(RegistrationService::PushRegistrationErrorKeyName);

// The default sender. Body and callback are taken by value, so the coroutine frame owns them until
// the reply arrives.
QCoro::Task<std::shared_ptr<API::Model::UserProfile>> SendThroughDataService(RegistrationBody body, API::StatusCodeCallback callback)
{
    auto dataService = IoC::Resolve<API::IDataService>();
    auto request = dataService->PostAppRegisterAsync(body.Uuid, body.RegistrationId, body.DeviceType, body.Version, body.MuteUntil,
        body.Events, body.MutedEvents, body.Teams, body.Leagues, body.Players, body.PinnedLeagues, body.TileEvents, body.Notifications,
        body.Language, body.Sdk, body.Mcc, body.Timezone, body.DevMod, body.Sync, body.Provider, std::move(callback));
    co_return co_await request;
}

void FillDeviceValues(RegistrationBody& body)
{
    body.Uuid = Helpers::DeviceInfo::UUID();
    body.Version = Helpers::PackageInfo::InternalVersion();
    // QLocale writes names such as "en_US"; the body carries the hyphenated form "en-US".
    body.Language = QLocale().name().replace(u'_', u'-');
    body.Sdk = Helpers::DeviceInfo::DeviceFamilyVersion();
    body.Mcc = Helpers::RegionHelper::GetCurrentMobileCountryCode();
    body.Timezone = Helpers::DateTimeUtilities::GetCurrentTimeZoneOffset();
}

// Tells the user that the sign-in has ended and offers the way to the login page. It may be called
// from any point of a registration, since the dialog itself is opened through BeginOnUIThread.
void ShowSessionExpiredDialog(const QString& loggedInType)
{
    QString kind = loggedInType;
    // Indexing the first character needs a non-empty string. A type "abc" is shown as "Abc".
    if (!kind.isEmpty())
        kind[0] = kind[0].toUpper();
    auto dialogs = IoC::Resolve<IDialogService>();
    // The lambda copies the dialog service and the text because it can run after this function has
    // returned.
    auto open = [dialogs, kind] {
        auto shown = dialogs->ShowMessageDialog(
            Localization::Strings::LoginPageViewSessionExpiredTitle(), Localization::Strings::LoginPageViewSessionExpiredMessage().arg(kind),
            Localization::Strings::ButtonOkText(),
            [] {
                // Navigation is looked up when the button is pressed, so without a registered
                // navigation service the button only closes the dialog.
                if (IoC::IsRegistered<INavigationService>())
                    NavigateByName(*IoC::Resolve<INavigationService>(), u"Qorvalynx::ViewModels::Pages::FacebookLoginPageViewModel"_s);
            },
            Localization::Strings::ButtonCancelText(), [] {});
        // Nobody waits for the dialog, so its task is detached and the registration can go on.
        Async::Detach(std::move(shown));
    };
    Infrastructure::ActionExtensions::BeginOnUIThread(open);
}

} // namespace

// Delegates to the other constructor with only the favourites source set; the empty facilities get
// their defaults there. The source shares ownership of the helper and reads the ids anew for each
// registration.
RegistrationService::RegistrationService(std::shared_ptr<Settings::IApplicationSettings> applicationSettings,
                                         std::shared_ptr<Settings::INotificationSettings> notificationSettings,
                                         std::shared_ptr<IPushChannelUriProvider> pushChannelUriProvider,
                                         std::shared_ptr<Helpers::FavoritesHelper> favoritesHelper)
    : RegistrationService(std::move(applicationSettings), std::move(notificationSettings), std::move(pushChannelUriProvider),
                          Facilities{.Send = {}, .Account = {}, .Favorites = [favoritesHelper] {
                              return FavoriteIds{favoritesHelper->GetFollowedEventIds(), favoritesHelper->GetMutedEventIds(),
                                                 favoritesHelper->GetFollowedTeamIds(), favoritesHelper->GetFollowedTournamentIds(),
                                                 favoritesHelper->GetFollowedPlayerIds(), favoritesHelper->GetPinnedTournamentIds()};
                          }, .LocalSettings = {}, .DeviceValues = {}, .ShowSessionExpired = {}})
{
}

RegistrationService::RegistrationService(std::shared_ptr<Settings::IApplicationSettings> applicationSettings,
                                         std::shared_ptr<Settings::INotificationSettings> notificationSettings,
                                         std::shared_ptr<IPushChannelUriProvider> pushChannelUriProvider, Facilities facilities)
    : _applicationSettings(std::move(applicationSettings))
    , _notificationSettings(std::move(notificationSettings))
    , _pushChannelUriProvider(std::move(pushChannelUriProvider))
    , _facilities(std::move(facilities))
    , _pushRegistrationSemaphore(std::make_shared<Async::AsyncSemaphore>(1, 1))
{
    // Each facility left empty gets its real counterpart. Favorites has no default here: without
    // it the id lists of the body stay empty.
    if (!_facilities.Send)
        _facilities.Send = SendThroughDataService;
    // The account is looked up at each use, so one registered in the container later is still
    // found.
    if (!_facilities.Account)
        _facilities.Account = [] { return IoC::IsRegistered<SocialMediaClient>() ? IoC::Resolve<SocialMediaClient>() : nullptr; };
    if (!_facilities.LocalSettings)
        _facilities.LocalSettings = Settings::ApplicationData::LocalSettings();
    if (!_facilities.DeviceValues)
        _facilities.DeviceValues = FillDeviceValues;
    if (!_facilities.ShowSessionExpired)
        _facilities.ShowSessionExpired = ShowSessionExpiredDialog;
}

// The address is read once, before any waiting, and handed on. A registration that queues behind
// another therefore sends the address known at the call. With no address the stored error flag
// keeps its old value.
QCoro::Task<bool> RegistrationService::RegisterAsync(bool sync)
{
    const QString channelUri = _pushChannelUriProvider->ChannelUri();
    if (channelUri.isEmpty())
        co_return false;
    // A registration still on its way when the service is let go (the container is reset) must
    // not come back to a destroyed service: it keeps the service until it ends.
    const auto self = weak_from_this().lock();
    auto run = RunRegistrationAsync(sync, channelUri);
    co_return co_await run;
}

// Does one registration under the semaphore. The address is a by-value parameter because the
// coroutine outlives the caller's expression.
QCoro::Task<bool> RegistrationService::RunRegistrationAsync(bool sync, QString channelUri)
{
    // Keeps the semaphore alive even if the service goes first.
    auto semaphore = _pushRegistrationSemaphore;
    auto wait = semaphore->WaitAsync();
    // Settings, favourites and account are read only after this wait, so a queued registration
    // sends their state at its turn, not at the call.
    co_await wait;
    bool success = false;
    try {
        auto account = _facilities.Account();

        RegistrationBody body;
        // Device values go in first, so the assignments below win over anything the facility sets
        // in the same fields.
        _facilities.DeviceValues(body);
        body.RegistrationId = channelUri;
        body.DeviceType = u"wp"_s;
        body.MuteUntil = _applicationSettings->MuteNotificationsUntil();
        if (_facilities.Favorites) {
            FavoriteIds ids = _facilities.Favorites();
            body.Events = ids.Events;
            body.MutedEvents = ids.MutedEvents;
            body.Teams = ids.Teams;
            body.Leagues = ids.Leagues;
            body.Players = ids.Players;
            body.PinnedLeagues = ids.PinnedLeagues;
        }
        // With push disabled the optional stays unset, which is different from sending an empty
        // map.
        if (_applicationSettings->IsPushEnabled()) {
            API::JsonMap<QList<QString>> notifications;
            for (const auto& [sport, kinds] : _notificationSettings->SportNotifications())
                notifications.Set(sport, kinds);
            body.Notifications = std::move(notifications);
        }
        if (auto developer = _applicationSettings->DeveloperSettings(); developer && developer->TrackDevName())
            body.DevMod = developer->DevName();
        body.Sync = sync;
        if (account)
            body.Provider = account->CreateLoginProvider();

        // The callback writes to a local of this coroutine by reference. That works because the
        // frame stays alive across the await below, so the callback must not be called after the
        // send task has ended.
        auto send = _facilities.Send(std::move(body), [this, &success](int statusCode) { OnStatusCode(statusCode, success); });
        auto reply = co_await send;
        // The profile id is replaced only after a 2xx status and a reply with an id; otherwise the
        // earlier id stays.
        if (success && reply && !reply->Id.isEmpty())
            _applicationSettings->SetProfileId(reply->Id);
    } catch (...) {
        // A 2xx status may already have set success before reading the reply failed, so it is
        // reset and the registration counts as failed.
        success = false;
        Infrastructure::ExceptionLogger::HandleException(std::current_exception());
    }
    // The flag is written before the semaphore is released, so results are stored in the order the
    // registrations ran. No status callback at all also counts as a failure.
    ApplicationDataContainerExtensions::StoreToContainer(*_facilities.LocalSettings, RegistrationErrorKey, !success);
    semaphore->Release();
    co_return success;
}

// Turns the HTTP status into the result. 204 sets success and returns; 500 leaves it false and is
// only tracked; 422 with a signed-in account also logs out and shows the dialog.
void RegistrationService::OnStatusCode(int statusCode, bool& success)
{
    if (statusCode >= 200 && statusCode <= 299) {
        success = true;
        return;
    }
    if (statusCode == 422) {
        // The account's sign-in has expired on the server.
        if (auto account = _facilities.Account(); account && account->IsLoggedIn()) {
            // The type is read before Logout, while the account is still signed in, because the
            // dialog text needs it.
            const QString type = account->LoggedInType();
            account->Logout();
            _facilities.ShowSessionExpired(type);
        }
    }
    // Every status outside 200 to 299 gets here, 422 included.
    Analytics::TrackCustomEvent(u"Push Notification Error"_s, u"Status Code"_s, QString::number(statusCode));
}

QCoro::Task<> RegistrationService::RegisterIfErrorAsync()
{
    // A missing flag reads as false, so nothing is sent before a first failure has been stored.
    if (ApplicationDataContainerExtensions::LoadFromContainer(*_facilities.LocalSettings, RegistrationErrorKey, false)) {
        // Going through RegisterAsync gives the retry the same address check and queueing, and a
        // success clears the flag.
        auto registration = RegisterAsync(false);
        co_await registration;
    }
}

} // namespace Qorvalynx::Services
