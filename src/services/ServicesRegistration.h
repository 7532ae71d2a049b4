#pragma once

namespace Qorvalynx::Services {

// Registers the application services in the service locator, each as one instance for the run
// built on its first request: IAnalyticsService, IPushService, IRefreshService, IRegistrationService,
// IDialogService, IToastNotificationService, IPushChannelUriProvider, IStatusBarService,
// ISportService, ILiveChangesService, IShareService, ILiveTileService, DisableNotificationsHelper
// and SocialMediaClient. The platform facilities they are built from (IMessageDialogPresenter,
// IStatusBar, IDataTransferManager, IVisualRenderer, IApplicationFolders, ICredentialStore,
// IWebAuthenticationBroker, IPushNotificationChannelManager, IToastNotifier, ITileUpdater,
// IAnalyticsClient, ITransientMessagePresenter) are registered by the application before the
// first request.
class ServicesRegistration
{
public:
    ServicesRegistration() = delete;
    static void RegisterServices();
};

} // namespace Qorvalynx::Services
