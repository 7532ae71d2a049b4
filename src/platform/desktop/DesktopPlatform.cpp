/*
 * Wires the desktop implementations into static holders and the service locator, in stages that
 * follow the start of the application. Install comes first, since later stages look up what it
 * registered; a stage that finds its service missing skips it. The stages keep no state of their
 * own: everything passes through the holders and the locator.
 */
#include "platform/desktop/DesktopPlatform.h"

#include "foundation/helpers/ApplicationViewUtilities.h"
#include "foundation/helpers/DeviceInfo.h"
#include "foundation/helpers/InternetConnectionHelper.h"
#include "foundation/helpers/KeyboardHelper.h"
#include "foundation/helpers/Launchers.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/settings/ApplicationData.h"
#include "foundation/settings/IApplicationSettings.h"
#include "foundation/settings/IDeveloperSettings.h"
#include "platform/desktop/DesktopAnalyticsClient.h"
#include "platform/desktop/DesktopApplicationFolders.h"
#include "platform/desktop/DesktopCredentialStore.h"
#include "platform/desktop/DesktopPushChannelManager.h"
#include "platform/desktop/DesktopTileUpdater.h"
#include "platform/desktop/DesktopToastNotifier.h"
#include "platform/desktop/DesktopWebAuthenticationBroker.h"
#include "platform/desktop/DesktopApplicationView.h"
#include "platform/desktop/DesktopDataTransferManager.h"
#include "platform/desktop/DesktopDebugSettings.h"
#include "platform/desktop/DesktopDeviceFacts.h"
#include "platform/desktop/DesktopKeyboardState.h"
#include "platform/desktop/DesktopLauncher.h"
#include "platform/desktop/DesktopNetworkStatus.h"
#include "platform/desktop/DesktopStatusBar.h"
#include "platform/desktop/LocalSettingsStore.h"

namespace Qorvalynx::Platform {

void DesktopPlatform::Install(const QString& settingsFilePath)
{
    Settings::ApplicationData::SetLocalSettings(
        LocalSettingsStore::Open(settingsFilePath.isEmpty() ? LocalSettingsStore::DefaultFilePath() : settingsFilePath));
    Helpers::DeviceInfo::SetDeviceFacts(std::make_shared<DesktopDeviceFacts>());
    Helpers::Launchers::SetLauncher(std::make_shared<DesktopLauncher>());
    Helpers::KeyboardHelper::SetKeyboardState(std::make_shared<DesktopKeyboardState>());

    using Infrastructure::IoC;
    IoC::RegisterSingleton<IStatusBar>(std::make_shared<DesktopStatusBar>());
    IoC::RegisterSingleton<IDataTransferManager>(std::make_shared<DesktopDataTransferManager>());
    IoC::RegisterSingleton<IApplicationFolders>(std::make_shared<DesktopApplicationFolders>());
    // One object is registered under two types, so code that resolves the interface and
    // AttachDebugOverlays, which needs the concrete type, share its state. With two objects, a
    // switch set through one would go unseen by the other.
    auto debugSettings = std::make_shared<DesktopDebugSettings>();
    IoC::RegisterSingleton<DesktopDebugSettings>(debugSettings);
    IoC::RegisterSingleton<IDebugSettings>(std::static_pointer_cast<IDebugSettings>(debugSettings));

    // The facilities of the application shell: secrets, sign-in pages, push, toasts, tile, analytics.
    IoC::RegisterSingleton<ICredentialStore>(DesktopCredentialStore::CreateOnFirstUse());
    IoC::RegisterSingleton<IWebAuthenticationBroker>(std::make_shared<DesktopWebAuthenticationBroker>());
    IoC::RegisterSingleton<IPushNotificationChannelManager>(std::make_shared<DesktopPushChannelManager>());
    // Registered twice for the same reason: StartDeferred has to start listening on the very
    // notifier that shows toasts through the interface.
    auto toasts = std::make_shared<DesktopToastNotifier>();
    IoC::RegisterSingleton<DesktopToastNotifier>(toasts);
    IoC::RegisterSingleton<IToastNotifier>(std::static_pointer_cast<IToastNotifier>(toasts));
    IoC::RegisterSingleton<ITileUpdater>(std::make_shared<DesktopTileUpdater>());
    // QORV_ANALYTICS_URL comes from the build and has to expand to a string literal, since
    // QStringLiteral takes nothing else.
    IoC::RegisterSingleton<IAnalyticsClient>(std::make_shared<DesktopAnalyticsClient>(
        QUrl(QStringLiteral(QORV_ANALYTICS_URL)), DesktopAnalyticsClient::DefaultRecordFilePath()));
}

void DesktopPlatform::StartDeferred()
{
    // The constructor loads the backend at once, so creating this object in Install would put that
    // cost before the first frame.
    Helpers::InternetConnectionHelper::SetNetworkStatus(std::make_shared<DesktopNetworkStatus>());
    using Infrastructure::IoC;
    if (IoC::IsRegistered<DesktopToastNotifier>())
        IoC::Resolve<DesktopToastNotifier>()->StartListening();
}

void DesktopPlatform::InstallWindow(QWindow* window)
{
    Helpers::ApplicationViewUtilities::SetApplicationView(std::make_shared<DesktopApplicationView>(window));
}

void DesktopPlatform::ApplyDebugOverlaysAtStart()
{
    using Infrastructure::IoC;
    // Install does not register the application settings, so this stage relies on other start-up
    // code for them and leaves the overlays untouched without them.
    if (!IoC::IsRegistered<Settings::IApplicationSettings>())
        return;
    const auto developer = IoC::Resolve<Settings::IApplicationSettings>()->DeveloperSettings();
    // The main developer switch outranks the stored overlay flags: a heat map left enabled stays
    // unused while that switch is off.
    if (!developer || !developer->DevSettingsEnabled())
        return;
    // A static call, so it works without the registered debug settings object.
    DesktopDebugSettings::ApplyAtStart(developer->IsOverdrawHeatMapEnabled(), developer->EnableRedrawRegions());
}

void DesktopPlatform::AttachDebugOverlays(QWindow* window)
{
    using Infrastructure::IoC;
    if (IoC::IsRegistered<DesktopDebugSettings>())
        IoC::Resolve<DesktopDebugSettings>()->AttachWindow(window);
}

} // namespace Qorvalynx::Platform
