#pragma once

#include "api/client/DataServiceTypes.h"
#include "foundation/async/AsyncSemaphore.h"
#include "services/registration/IRegistrationService.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <tuple>

namespace Qorvalynx::API::Model {
struct UserProfile;
}
namespace Qorvalynx::Settings {
class IApplicationSettings;
class INotificationSettings;
class IApplicationDataContainer;
}
namespace Qorvalynx::Helpers {
class FavoritesHelper;
}

namespace Qorvalynx::Services {

class IPushChannelUriProvider;
class SocialMediaClient;

// The values of one device registration, in the order of the request body.
struct RegistrationBody
{
    QString Uuid;
    QString RegistrationId;
    QString DeviceType;
    int Version = 0;
    qint64 MuteUntil = 0;
    QList<int> Events;
    QList<int> MutedEvents;
    QList<int> Teams;
    QList<int> Leagues;
    QList<int> Players;
    QList<int> PinnedLeagues;
    QList<int> TileEvents;
    std::optional<API::JsonMap<QList<QString>>> Notifications;
    QString Language;
    QString Sdk;
    int Mcc = 0;
    int Timezone = 0;
    QString DevMod;
    bool Sync = false;
    std::optional<API::JsonMap<QString>> Provider;
};

// Registrations run one at a time (a semaphore). They run as coroutines on the UI thread, where the
// service client lives; only their waits leave it free.
class RegistrationService final : public IRegistrationService, public std::enable_shared_from_this<RegistrationService>
{
public:
    static constexpr const char* PushRegistrationErrorKeyName = "PushRegistrationError";

    using Dependencies = std::tuple<Settings::IApplicationSettings, Settings::INotificationSettings, IPushChannelUriProvider,
                                    Helpers::FavoritesHelper>;

    // Sends a body; calls the status callback with the reply's HTTP status when a reply came.
    using Sender = std::function<QCoro::Task<std::shared_ptr<API::Model::UserProfile>>(RegistrationBody body,
                                                                                        API::StatusCodeCallback statusCallback)>;
    // The account of the registration; none while it is not available.
    using AccountSource = std::function<std::shared_ptr<SocialMediaClient>()>;
    // The six id lists of the body, read at the moment of the registration.
    struct FavoriteIds
    {
        QList<int> Events, MutedEvents, Teams, Leagues, Players, PinnedLeagues;
    };
    using FavoriteIdsSource = std::function<FavoriteIds()>;

    RegistrationService(std::shared_ptr<Settings::IApplicationSettings> applicationSettings,
                        std::shared_ptr<Settings::INotificationSettings> notificationSettings,
                        std::shared_ptr<IPushChannelUriProvider> pushChannelUriProvider,
                        std::shared_ptr<Helpers::FavoritesHelper> favoritesHelper);

    // For tests: every outside facility given.
    struct Facilities
    {
        Sender Send;
        AccountSource Account;
        FavoriteIdsSource Favorites;
        std::shared_ptr<Settings::IApplicationDataContainer> LocalSettings;
        // The device's own values (uuid, sdk, mcc, language, time-zone offset, version); when empty,
        // the real ones.
        std::function<void(RegistrationBody&)> DeviceValues;
        // Shows the session-expired dialog; when empty, through the dialog service.
        std::function<void(const QString& loggedInType)> ShowSessionExpired;
    };
    RegistrationService(std::shared_ptr<Settings::IApplicationSettings> applicationSettings,
                        std::shared_ptr<Settings::INotificationSettings> notificationSettings,
                        std::shared_ptr<IPushChannelUriProvider> pushChannelUriProvider, Facilities facilities);

    QCoro::Task<bool> RegisterAsync(bool sync) override;
    QCoro::Task<> RegisterIfErrorAsync() override;

private:
    QCoro::Task<bool> RunRegistrationAsync(bool sync, QString channelUri);
    void OnStatusCode(int statusCode, bool& success);

    std::shared_ptr<Settings::IApplicationSettings> _applicationSettings;
    std::shared_ptr<Settings::INotificationSettings> _notificationSettings;
    std::shared_ptr<IPushChannelUriProvider> _pushChannelUriProvider;
    Facilities _facilities;
    std::shared_ptr<Async::AsyncSemaphore> _pushRegistrationSemaphore;
};

} // namespace Qorvalynx::Services
