/*
 * Declares the push service that holds the platform channel together with its address and a mutex.
 * Callers read the address through ChannelUri or await UpdateChannelUri for a fresh attempt, and
 * received notifications enter through OnPushNotificationReceived. Both constructors take the same
 * five services, and the longer one also lets the caller supply the platform facilities.
 */
#pragma once

#include "services/push/IPushService.h"

#include <QMutex>

#include <chrono>
#include <memory>
#include <tuple>

namespace Qorvalynx::Sync {
// Forward declarations are enough here because the header uses these types only through pointers
// and as template arguments.
class ISyncService;
}
namespace Qorvalynx::Settings {
class IApplicationSettings;
}
namespace Qorvalynx::Platform {
class IPushNotificationChannel;
class IPushNotificationChannelManager;
class IToastNotifier;
struct PushNotificationReceivedEventArgs;
}
namespace Qorvalynx::Infrastructure {
class ISleeper;
}

namespace Qorvalynx::Services {

class SocialMediaClient;
class IRegistrationService;
class IPushChannelUriProvider;

class PushService final : public IPushService
{
    Q_OBJECT
public:
    static constexpr int MaxRepeats = 3;
    // A chrono type carries the unit with the value, so ten seconds cannot be mistaken for ten
    // milliseconds.
    static constexpr std::chrono::seconds RepeatPause{10};

    using Dependencies = std::tuple<SocialMediaClient, Sync::ISyncService, IRegistrationService, Settings::IApplicationSettings,
                                    IPushChannelUriProvider>;

    // The parameters follow the order of the Dependencies tuple, so a change to one list needs the
    // same change in the other.
    PushService(std::shared_ptr<SocialMediaClient> socialMediaClient, std::shared_ptr<Sync::ISyncService> syncService,
                std::shared_ptr<IRegistrationService> registrationService,
                std::shared_ptr<Settings::IApplicationSettings> applicationSettings,
                std::shared_ptr<IPushChannelUriProvider> pushChannelUriProvider);

    // The platform facilities; null ones are taken from the service container.
    struct Facilities
    {
        std::shared_ptr<Platform::IPushNotificationChannelManager> ChannelManager;
        std::shared_ptr<Platform::IToastNotifier> Notifier;
        std::shared_ptr<Infrastructure::ISleeper> Sleeper;
    };
    PushService(std::shared_ptr<SocialMediaClient> socialMediaClient, std::shared_ptr<Sync::ISyncService> syncService,
                std::shared_ptr<IRegistrationService> registrationService,
                std::shared_ptr<Settings::IApplicationSettings> applicationSettings,
                std::shared_ptr<IPushChannelUriProvider> pushChannelUriProvider, Facilities facilities);

    QString ChannelUri() const override;
    // An empty optional means no address was obtained, which the type keeps apart from an empty
    // string.
    QCoro::Task<std::optional<QString>> UpdateChannelUri() override;

    // Handles one received notification (the channel's PushNotificationReceived).
    void OnPushNotificationReceived(Platform::PushNotificationReceivedEventArgs* args);

private:
    void SetChannelUri(const QString& channelUri);
    void ShowPushedToast(const QString& xml);
    void Attach(const std::shared_ptr<Platform::IPushNotificationChannel>& channel);

    std::shared_ptr<SocialMediaClient> _socialMediaClient;
    std::shared_ptr<Sync::ISyncService> _syncService;
    std::shared_ptr<IRegistrationService> _registrationService;
    std::shared_ptr<Settings::IApplicationSettings> _applicationSettings;
    std::shared_ptr<IPushChannelUriProvider> _pushChannelUriProvider;
    Facilities _facilities;
    // Shared ownership keeps the channel object alive for as long as the service refers to it.
    std::shared_ptr<Platform::IPushNotificationChannel> _channel;
    // Mutable, so that const members such as ChannelUri can lock it too.
    mutable QMutex _mutex;
    QString _channelUri;
};

} // namespace Qorvalynx::Services
