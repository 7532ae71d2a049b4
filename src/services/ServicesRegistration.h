#pragma once

namespace Qorvalynx::Services {

// Registers the application services in the service locator, each as one instance for the run
// built on its first request: IRefreshService, ISportService, ILiveChangesService, IDialogService,
// IStatusBarService and IShareService. The platform facilities they are built from
// (IMessageDialogPresenter, IStatusBar, IDataTransferManager, IVisualRenderer,
// IApplicationFolders) are registered by the application before the first request.
class ServicesRegistration
{
public:
    ServicesRegistration() = delete;
    static void RegisterServices();
};

} // namespace Qorvalynx::Services
