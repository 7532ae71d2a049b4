/*
 * Runs the desktop installation against a settings file in a temporary directory and checks that a
 * stored value and the device identifier survive a second installation. Install comes before the
 * first use of settings and device facts, and StartDeferred before the questions about the
 * network. These services are reached through static calls, so the test detaches them at the end.
 */
#include <gtest/gtest.h>

#include "foundation/helpers/DeviceInfo.h"
#include "foundation/helpers/InternetConnectionHelper.h"
#include "foundation/settings/ApplicationData.h"
#include "foundation/settings/LocalSettings.h"
#include "platform/desktop/DesktopPlatform.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace Qorvalynx;

TEST(DesktopPlatform, InstallsTheSettingsFileDeviceFactsAndNetworkInformation)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"settings.sqlite"_s);
    Platform::DesktopPlatform::Install(file);
    Settings::LocalSettings::Store(u"CurrentMCC"_s, u"262"_s);
    const QString uuid = Helpers::DeviceInfo::UUID();
    // A machine may offer no id, and then there is no identifier whose form could be checked.
    if (!Helpers::DeviceInfo::DeviceFacts()->MachineId().isEmpty()) {
        EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{32}$"_s).match(uuid).hasMatch());
        EXPECT_NE(uuid.toLatin1(), Helpers::DeviceInfo::DeviceFacts()->MachineId());
    }
    EXPECT_FALSE(Helpers::DeviceInfo::OSID().isEmpty());
    Platform::DesktopPlatform::StartDeferred();
    // Whatever the machine's network, the answers are consistent.
    EXPECT_EQ(Helpers::InternetConnectionHelper::IsConnected(),
              Helpers::InternetConnectionHelper::InternetConnectionType() != Helpers::InternetConnectionType::None);

    // A second run reads what the first stored.
    Platform::DesktopPlatform::Install(file);
    EXPECT_EQ(Settings::LocalSettings::Load(u"CurrentMCC"_s, QString()), u"262"_s);
    EXPECT_EQ(Helpers::DeviceInfo::UUID(), uuid);

    // The store lies in the temporary directory, which goes away with this test, so later tests
    // must not find it still installed.
    Settings::ApplicationData::SetLocalSettings(nullptr);
    Helpers::DeviceInfo::SetDeviceFacts(nullptr);
    Helpers::InternetConnectionHelper::SetNetworkStatus(nullptr);
}
