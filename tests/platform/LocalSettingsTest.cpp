/*
 * Checks the settings store on two levels: the static LocalSettings calls, and the container
 * extensions that work on a container they are given. The fixture supplies `container`, the root
 * that LocalSettings writes to, so a test can store through one route and look through the other.
 * A value is stored under a key, read back with a fallback that also fixes its type, and removed;
 * the fallback is returned when the key is absent.
 */
#include "InMemorySettingsFixture.h"

#include "foundation/services/DisableNotificationsPeriod.h"
#include "foundation/settings/EventOddsFormats.h"
#include "foundation/settings/LocalSettings.h"

using namespace Qt::StringLiterals;
using Qorvalynx::Services::DisableNotificationsPeriod;
using Qorvalynx::Settings::ApplicationDataContainerExtensions;
using Qorvalynx::Settings::EventOddsFormats;
using Qorvalynx::Settings::LocalSettings;

using LocalSettingsTest = InMemorySettingsFixture;

TEST_F(LocalSettingsTest, FreeKeysLoadStoreAndRemove)
{
    // Reading an absent key returns the fallback without storing it, so the key list is still
    // empty afterwards.
    EXPECT_EQ(LocalSettings::Load(u"SelectedSportSlug"_s, u"football"_s), u"football"_s);
    EXPECT_TRUE(container->Keys().isEmpty());

    EXPECT_TRUE(LocalSettings::Store(u"SelectedSportSlug"_s, u"tennis"_s));
    EXPECT_TRUE(LocalSettings::Store(u"CurrentHostUpdatedSettingsKey"_s, qint64(1709251200)));
    EXPECT_TRUE(LocalSettings::Store(u"DefaultTournamentsLoaded"_s, true));
    EXPECT_EQ(LocalSettings::Load(u"SelectedSportSlug"_s, u"football"_s), u"tennis"_s);
    // The type is spelled out because the literal 0 would otherwise make this a read of an int.
    EXPECT_EQ(LocalSettings::Load<qint64>(u"CurrentHostUpdatedSettingsKey"_s, 0), 1709251200);
    EXPECT_TRUE(LocalSettings::Load(u"DefaultTournamentsLoaded"_s, false));
    // The same key through the container extensions.
    EXPECT_EQ(ApplicationDataContainerExtensions::LoadFromContainer(*container, u"SelectedSportSlug"_s, QString()),
              u"tennis"_s);

    // Remove tells whether the key was there: the second removal returns false, as does that of a
    // key never stored.
    EXPECT_TRUE(LocalSettings::Remove(u"SelectedSportSlug"_s));
    EXPECT_FALSE(LocalSettings::Remove(u"SelectedSportSlug"_s));
    EXPECT_FALSE(LocalSettings::Remove(u"NeverStored"_s));
    EXPECT_EQ(LocalSettings::Load(u"SelectedSportSlug"_s, u"football"_s), u"football"_s);
}

TEST_F(LocalSettingsTest, EnumerationsAreKeptByMemberName)
{
    LocalSettings::Store(u"OddsFormat"_s, EventOddsFormats::Decimal);
    // The raw value is the member's name as text, not its number. Reordering the members keeps
    // stored settings readable; renaming one makes them fall back to the default.
    EXPECT_EQ(container->Lookup(u"OddsFormat"_s), QVariant(u"Decimal"_s));
    EXPECT_EQ(LocalSettings::Load(u"OddsFormat"_s, EventOddsFormats::Fractional), EventOddsFormats::Decimal);

    LocalSettings::Store(u"MuteNotificationsPeriod"_s, DisableNotificationsPeriod::UntilEight);
    EXPECT_EQ(container->Lookup(u"MuteNotificationsPeriod"_s), QVariant(u"UntilEight"_s));

    // A text that names no member (case differs, a number, a scoped name) is absent.
    for (const auto& text : {u"decimal"_s, u"0"_s, u"EventOddsFormats::Decimal"_s, u""_s}) {
        container->Insert(u"OddsFormat"_s, text);
        EXPECT_EQ(LocalSettings::Load(u"OddsFormat"_s, EventOddsFormats::Fractional), EventOddsFormats::Fractional)
            << text.toStdString();
    }
    // A real integer is not taken as a member's number either, so the fallback American comes
    // back.
    container->Insert(u"OddsFormat"_s, 0);
    EXPECT_EQ(LocalSettings::Load(u"OddsFormat"_s, EventOddsFormats::American), EventOddsFormats::American);
}

TEST_F(LocalSettingsTest, SubContainersKeepTheirOwnKeys)
{
    auto shared = container->CreateContainer(u"SharedAPIConfig"_s);
    ApplicationDataContainerExtensions::StoreToContainer(*shared, u"RssFeedUrl"_s, u"https://feed.example/rss"_s);
    LocalSettings::Store(u"RssFeedUrl"_s, u"root"_s);
    // Creating a container under a name already in use opens the existing one: this second call
    // sees what was stored through `shared`.
    EXPECT_EQ(ApplicationDataContainerExtensions::LoadFromContainer(*container->CreateContainer(u"SharedAPIConfig"_s),
                                                                    u"RssFeedUrl"_s, QString()),
              u"https://feed.example/rss"_s);
    EXPECT_EQ(LocalSettings::Load(u"RssFeedUrl"_s, QString()), u"root"_s);
    EXPECT_TRUE(ApplicationDataContainerExtensions::RemoveFromContainer(*shared, u"RssFeedUrl"_s));
    EXPECT_EQ(LocalSettings::Load(u"RssFeedUrl"_s, QString()), u"root"_s);
}
