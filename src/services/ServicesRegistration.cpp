#include "services/ServicesRegistration.h"

#include "foundation/infrastructure/IoC.h"
#include "foundation/settings/ApplicationData.h"
#include "services/dialogs/DialogService.h"
#include "services/dialogs/StatusBarService.h"
#include "services/refresh/LiveChangesService.h"
#include "services/refresh/RefreshService.h"
#include "services/refresh/SportService.h"
#include "services/sharing/ShareService.h"

namespace Qorvalynx::Services {

using Infrastructure::IoC;

void ServicesRegistration::RegisterServices()
{
    IoC::RegisterSingleton<IRefreshService, RefreshService>();
    IoC::RegisterSingleton<ISportService>(std::function<std::shared_ptr<ISportService>()>(
        [] { return std::make_shared<SportService>(Settings::ApplicationData::LocalSettings()); }));
    IoC::RegisterSingleton<ILiveChangesService, LiveChangesService>();
    IoC::RegisterSingleton<IDialogService, DialogService>();
    IoC::RegisterSingleton<IStatusBarService, StatusBarService>();
    IoC::RegisterSingleton<IShareService, ShareService>();
}

} // namespace Qorvalynx::Services
