/*
 * Checks how RegionHelper chooses a mobile country code: a stored "CurrentMCC" that reads as a
 * number wins, otherwise the current region is looked up in a table. The settings and the region
 * source are installed through static setters, so the fixture sets up in-memory settings before
 * each test and clears both afterwards. The last test queries the table directly and needs no
 * fixture.
 */
#include "data/helpers/RegionHelper.h"
#include "foundation/settings/ApplicationData.h"
#include "platform/desktop/LocalSettingsStore.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Qorvalynx::Helpers::IRegionSource;
using Qorvalynx::Helpers::RegionHelper;

namespace {

class FakeRegionSource : public IRegionSource
{
public:
    explicit FakeRegionSource(QString code) : Code(std::move(code)) { }
    QString CurrentRegionCode() const override { return Code; }
    QString Code;
};

class RegionHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings = Qorvalynx::Platform::LocalSettingsStore::CreateInMemory();
        Qorvalynx::Settings::ApplicationData::SetLocalSettings(Settings);
    }
    void TearDown() override
    {
        RegionHelper::SetRegionSource(nullptr);
        Qorvalynx::Settings::ApplicationData::SetLocalSettings(nullptr);
    }
    void Region(const QString& code) { RegionHelper::SetRegionSource(std::make_shared<FakeRegionSource>(code)); }

    std::shared_ptr<Qorvalynx::Settings::IApplicationDataContainer> Settings;
};

TEST_F(RegionHelperTest, StoredCodeWinsOverTheRegion)
{
    Region(u"GB"_s);
    RegionHelper::SetCurrentMcc(219);
    EXPECT_EQ(Settings->Lookup(u"CurrentMCC"_s).toInt(), 219);
    EXPECT_EQ(RegionHelper::GetCurrentMobileCountryCode(), 219);
    RegionHelper::SetCurrentMcc(0); // a stored 0 is a value too
    // Region GB alone would give 234, so 0 shows that the stored value was used.
    EXPECT_EQ(RegionHelper::GetCurrentMobileCountryCode(), 0);
}

TEST_F(RegionHelperTest, UnreadableStoredValueCountsAsAbsent)
{
    Region(u"HR"_s);
    Settings->Insert(u"CurrentMCC"_s, QVariant(u"not a number"_s));
    // 219 is the table entry for HR, so the unreadable text led to the region lookup and not to 0.
    EXPECT_EQ(RegionHelper::GetCurrentMobileCountryCode(), 219);
}

TEST_F(RegionHelperTest, RegionLooksUpTheTableWithoutStoring)
{
    const std::pair<QString, int> cases[] = {
        {u"HR"_s, 219}, {u"GB"_s, 234}, {u"GG"_s, 234}, {u"IM"_s, 234}, {u"JE"_s, 234},
        {u"XX"_s, 0},   {u""_s, 0},     {u"gb"_s, 0},
    };
    // Unknown and empty regions give 0, and so does "gb", because the lookup is case-sensitive.
    for (const auto& [region, expected] : cases) {
        Region(region);
        EXPECT_EQ(RegionHelper::GetCurrentMobileCountryCode(), expected) << region.toStdString();
    }
    // Had a lookup stored its result, the first answer, 219, would have won over the regions after
    // it.
    EXPECT_FALSE(Settings->ContainsKey(u"CurrentMCC"_s));
}

TEST(RegionHelperTable, HoldsEveryEntryAndItsSharedCodes)
{
    EXPECT_EQ(RegionHelper::CountryCodesByKey().size(), 225);
    EXPECT_EQ(RegionHelper::GetMobileCountryCode(u"US"_s), 310);
    EXPECT_EQ(RegionHelper::GetMobileCountryCode(u"GU"_s), 310);
    EXPECT_EQ(RegionHelper::GetMobileCountryCode(u"KS"_s), 293);
    EXPECT_EQ(RegionHelper::GetMobileCountryCode(u"NF"_s), 505);
    EXPECT_EQ(RegionHelper::GetMobileCountryCode(u"ZW"_s), 648);
    EXPECT_EQ(RegionHelper::GetMobileCountryCode(u"hr"_s), 0);
}

} // namespace
