#include "platform/desktop/DesktopPlatform.h"

#include "foundation/helpers/DeviceInfo.h"
#include "foundation/helpers/InternetConnectionHelper.h"
#include "foundation/settings/ApplicationData.h"
#include "platform/desktop/DesktopDeviceFacts.h"
#include "platform/desktop/DesktopNetworkStatus.h"
#include "platform/desktop/LocalSettingsStore.h"

namespace Qorvalynx::Platform {

void DesktopPlatform::Install(const QString& settingsFilePath)
{
    Settings::ApplicationData::SetLocalSettings(
        LocalSettingsStore::Open(settingsFilePath.isEmpty() ? LocalSettingsStore::DefaultFilePath() : settingsFilePath));
    Helpers::DeviceInfo::SetDeviceFacts(std::make_shared<DesktopDeviceFacts>());
    Helpers::InternetConnectionHelper::SetNetworkStatus(std::make_shared<DesktopNetworkStatus>());
}

} // namespace Qorvalynx::Platform
