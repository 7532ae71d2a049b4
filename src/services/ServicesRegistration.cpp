/*
 * Tells the service locator how to make the application's services, in one static call at
 * start-up. Registering is separate from building: a service is made when it is first asked for,
 * so the lines may stand in any order even where one service needs another. Most lines name only
 * the implementing class and leave its construction to the container, while two pass a factory
 * that hands over the local settings.
 */
#include "services/ServicesRegistration.h"

#include "api/client/IDataService.h"
#include "data/favorites/FavoritesHelper.h"
#include "data/favorites/IFollowedEventsSource.h"
#include "data/repositories/IUnitOfWork.h"
#include "data/sync/ISyncService.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/settings/IApplicationSettings.h"
#include "foundation/settings/INotificationSettings.h"
#include "foundation/settings/ApplicationData.h"
#include "services/analytics/AnalyticsService.h"
#include "services/dialogs/DialogService.h"
#include "services/dialogs/StatusBarService.h"
#include "services/launch/DefaultLeaguesPinning.h"
#include "services/notifications/DisableNotificationsHelper.h"
#include "services/push/PushChannelUriProvider.h"
#include "services/push/PushService.h"
#include "services/push/ToastNotificationService.h"
#include "services/refresh/LiveChangesService.h"
#include "services/refresh/RefreshService.h"
#include "services/refresh/SportService.h"
#include "services/registration/RegistrationService.h"
#include "services/sharing/ShareService.h"
#include "services/social/SocialMediaClient.h"
#include "services/tile/LiveTileService.h"

namespace Qorvalynx::Services {

using Infrastructure::IoC;

void ServicesRegistration::RegisterServices()
{
    IoC::RegisterSingleton<IAnalyticsService, AnalyticsService>();
    IoC::RegisterSingleton<IPushService, PushService>();
    IoC::RegisterSingleton<IRefreshService, RefreshService>();
    IoC::RegisterSingleton<IRegistrationService, RegistrationService>();
    IoC::RegisterSingleton<IDialogService, DialogService>();
    IoC::RegisterSingleton<IToastNotificationService, ToastNotificationService>();
    IoC::RegisterSingleton<IPushChannelUriProvider, PushChannelUriProvider>();
    IoC::RegisterSingleton<IStatusBarService, StatusBarService>();
    // The factory reads the local settings when it runs, not when it is registered. Its declared
    // result type makes the new SportService convert to a pointer to the interface.
    IoC::RegisterSingleton<ISportService>(std::function<std::shared_ptr<ISportService>()>(
        [] { return std::make_shared<SportService>(Settings::ApplicationData::LocalSettings()); }));
    IoC::RegisterSingleton<ILiveChangesService, LiveChangesService>();
    IoC::RegisterSingleton<IShareService, ShareService>();
    IoC::RegisterSingleton<ILiveTileService, LiveTileService>();
    // This class and the next two have no interface and are resolved by their own type, as
    // AppActivationHelper does with SocialMediaClient.
    IoC::RegisterSingleton<DisableNotificationsHelper>();
    IoC::RegisterSingleton<SocialMediaClient>();
    // Needs to be one shared instance: the activation sequence settles it, and whoever waits for
    // the outcome has to hold the same object.
    IoC::RegisterSingleton<DefaultLeaguesPinning>(std::function<std::shared_ptr<DefaultLeaguesPinning>()>(
        [] { return std::make_shared<DefaultLeaguesPinning>(Settings::ApplicationData::LocalSettings()); }));
}

} // namespace Qorvalynx::Services
