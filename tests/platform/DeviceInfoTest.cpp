/*
 * Checks how the device identifier, device texts and version texts are derived from platform
 * facts. The fixture puts fake facts behind the static DeviceInfo calls, on top of in-memory
 * settings; a test changes the fake and then reads the result. The identifier has a second source,
 * the Device_UUID setting, which takes precedence over the machine id once it is present. The
 * version and desktop facts tests at the end use neither the fake nor the settings.
 */
#include "InMemorySettingsFixture.h"

#include "foundation/helpers/DeviceInfo.h"
#include "foundation/helpers/PackageInfo.h"
#include "foundation/settings/LocalSettings.h"
#include "platform/desktop/DesktopDeviceFacts.h"
#include "platform/fakes/FakeDeviceFacts.h"

#include <QCryptographicHash>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using Qorvalynx::Helpers::DeviceInfo;
using Qorvalynx::Helpers::PackageInfo;
using Qorvalynx::Platform::DesktopDeviceFacts;
using Qorvalynx::Platform::FakeDeviceFacts;
using Qorvalynx::Settings::LocalSettings;

namespace {

class DeviceInfoTest : public InMemorySettingsFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first and its tear-down last, so the settings are in place for as
        // long as the fake facts are installed.
        InMemorySettingsFixture::SetUp();
        facts = std::make_shared<FakeDeviceFacts>();
        DeviceInfo::SetDeviceFacts(facts);
    }
    void TearDown() override
    {
        // DeviceInfo holds the facts in static state, which would otherwise reach into the next
        // test.
        DeviceInfo::SetDeviceFacts(nullptr);
        InMemorySettingsFixture::TearDown();
    }

    // Shared with DeviceInfo, so a field changed here in the middle of a test is what DeviceInfo
    // reads next.
    std::shared_ptr<FakeDeviceFacts> facts;
};

} // namespace

TEST_F(DeviceInfoTest, UuidIsAKeyedHashOfTheMachineIdComputedOnce)
{
    const QString uuid = DeviceInfo::UUID();
    EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{32}$"_s).match(uuid).hasMatch()) << uuid.toStdString();
    // Neither the bare id nor its plain digest.
    EXPECT_NE(uuid, QString::fromLatin1(facts->machineId));
    // The first 16 characters are checked as well, so an identifier that merely embeds part of the
    // machine id fails too.
    EXPECT_FALSE(uuid.contains(QString::fromLatin1(facts->machineId.left(16))));
    EXPECT_NE(uuid, QString::fromLatin1(QCryptographicHash::hash(facts->machineId, QCryptographicHash::Md5).toHex()));
    EXPECT_EQ(LocalSettings::Load(u"Device_UUID"_s, QString()), uuid);

    // Afterwards the stored value is returned unchanged, even when the machine id changes.
    facts->machineId = "another-machine";
    // An unchanged read count shows that the next answer comes from the setting and not from a new
    // computation that happens to match.
    const int reads = facts->machineIdReads;
    EXPECT_EQ(DeviceInfo::UUID(), uuid);
    EXPECT_EQ(facts->machineIdReads, reads);

    // Removing the setting computes it again, from the current id.
    LocalSettings::Remove(u"Device_UUID"_s);
    const QString other = DeviceInfo::UUID();
    EXPECT_NE(other, uuid);
    EXPECT_EQ(other, DeviceInfo::ComputeDeviceToken("another-machine"));
}

TEST_F(DeviceInfoTest, AStoredIdentifierIsReturnedWhateverItsForm)
{
    LocalSettings::Store(u"Device_UUID"_s, u"Legacy-ID"_s);
    EXPECT_EQ(DeviceInfo::UUID(), u"Legacy-ID"_s);
    // A stored identifier is used as it is, without a check of its form and without reading the
    // machine id at all.
    EXPECT_EQ(facts->machineIdReads, 0);
}

TEST_F(DeviceInfoTest, WithoutAMachineIdThereIsNoIdentifierAndNothingIsStored)
{
    facts->machineId.clear();
    EXPECT_TRUE(DeviceInfo::UUID().isNull());
    // Storing nothing keeps the way open: a machine id that turns up later can still produce an
    // identifier.
    EXPECT_FALSE(container->ContainsKey(u"Device_UUID"_s));
}

TEST_F(DeviceInfoTest, DeviceTexts)
{
    // The number packs four 16-bit parts, highest first: 10 * 2^48 + 0 * 2^32 + 14393 * 2^16 + 693
    // gives 10.0.14393.693.
    facts->deviceFamilyVersion = 2814750710366901ULL;
    DeviceInfo::SetDeviceFacts(facts);
    EXPECT_EQ(DeviceInfo::DeviceFamilyVersion(), u"10.0.14393.693"_s);
    EXPECT_EQ(DeviceInfo::DeviceFamily(), u"Linux Desktop"_s);
    EXPECT_EQ(DeviceInfo::OSID(), u"Linux Desktop 10.0.14393.693 X64"_s);
    EXPECT_EQ(DeviceInfo::DeviceModel(), u"Contoso Model 7"_s);
    // Cached once computed.
    facts->deviceFamily = u"Other.Family"_s;
    EXPECT_EQ(DeviceInfo::DeviceFamily(), u"Linux Desktop"_s);
}

TEST(PackageInfo, VersionTexts)
{
    EXPECT_EQ(PackageInfo::ComputeInternalVersion(1, 0, 0, 0), 1000);
    // The parts are joined as decimal digits, not weighted: 5, 12, 3 and 0 become 51230, while 5,
    // 4, 12 and 0 become 54120.
    EXPECT_EQ(PackageInfo::ComputeInternalVersion(5, 12, 3, 0), 51230);
    EXPECT_EQ(PackageInfo::ComputeInternalVersion(5, 4, 12, 0), 54120);
    EXPECT_EQ(PackageInfo::ComputePublicVersion(5, 4, 12, 0), u"5.4.12.0"_s);
    // Digits that make no 32-bit number give 0 rather than a failure.
    EXPECT_EQ(PackageInfo::ComputeInternalVersion(65535, 65535, 65535, 65535), 0);
    EXPECT_EQ(PackageInfo::PlatformCode(), u"wp"_s);
}

TEST(DesktopDeviceFacts, PacksVersionTextsAndGradesMemoryUse)
{
    // Both dots and dashes separate the numbers, the trailing text is ignored, and parts that are
    // absent count as 0, as 5.15 shows.
    EXPECT_EQ(DeviceInfo::FormatPackedVersion(DesktopDeviceFacts::PackVersion(u"6.1.0-18-amd64"_s)), u"6.1.0.18"_s);
    EXPECT_EQ(DeviceInfo::FormatPackedVersion(DesktopDeviceFacts::PackVersion(u"5.15"_s)), u"5.15.0.0"_s);
    EXPECT_EQ(DesktopDeviceFacts::UsageLevel(10, 100), u"Low"_s);
    EXPECT_EQ(DesktopDeviceFacts::UsageLevel(60, 100), u"Medium"_s);
    EXPECT_EQ(DesktopDeviceFacts::UsageLevel(90, 100), u"High"_s);
    // OverLimit starts once the use exceeds the limit. The samples do not pin the exact borders
    // between the lower grades.
    EXPECT_EQ(DesktopDeviceFacts::UsageLevel(101, 100), u"OverLimit"_s);
    DesktopDeviceFacts desktop;
    // The real memory use differs from run to run, so the test asks just for a value above zero.
    EXPECT_GT(desktop.AppMemoryUsage(), 0u);
    EXPECT_FALSE(desktop.ProcessorArchitecture().isEmpty());
}
