/*
 * Checks that typed settings objects and the key/value container below them agree on names, types
 * and defaults. Each test builds the objects through Make, acts through their setters or directly
 * on the container, and then compares the two sides. Without a store argument the objects work on
 * the container that the base fixture provides, so a test can look straight into it. The
 * persistence test passes a store opened on a file instead, and the last test takes its objects
 * from the locator, which it resets before and after.
 */
#include "InMemorySettingsFixture.h"

#include "foundation/infrastructure/IoC.h"
#include "foundation/settings/ApplicationSettings.h"
#include "foundation/settings/DeveloperSettings.h"
#include "foundation/settings/LocalSettings.h"
#include "foundation/settings/NotificationSettings.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::Settings;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Platform::LocalSettingsStore;
using Qorvalynx::Services::DisableNotificationsPeriod;

namespace {

class ApplicationSettingsTest : public InMemorySettingsFixture
{
protected:
    // The same store goes to all three objects, so developer, notification and application
    // settings share one set of keys.
    std::shared_ptr<ApplicationSettings> Make(std::shared_ptr<IApplicationDataContainer> store = nullptr)
    {
        return std::make_shared<ApplicationSettings>(std::make_shared<DeveloperSettings>(store),
                                                     std::make_shared<NotificationSettings>(store), store);
    }
};

} // namespace

TEST_F(ApplicationSettingsTest, AFreshStoreReadsTheDefaultsAndWritesNothing)
{
    const auto settings = Make();
    EXPECT_TRUE(settings->ExitConfirmation());
    EXPECT_TRUE(settings->IsPushEnabled());
    EXPECT_EQ(settings->OddsFormat(), EventOddsFormats::Fractional);
    EXPECT_TRUE(settings->IsPinnedLeaguesExpanded());
    EXPECT_TRUE(settings->OddsVisible());
    EXPECT_TRUE(settings->ProfileId().isNull());
    EXPECT_TRUE(settings->IsFirstInstall());
    EXPECT_FALSE(settings->IsFirstInstallInitialized());
    EXPECT_EQ(settings->MccLastUpdate(), 0);
    EXPECT_EQ(settings->MuteNotificationsPeriod(), DisableNotificationsPeriod::Enabled);
    EXPECT_EQ(settings->NumberOfApplicationRuns(), 0);
    EXPECT_FALSE(settings->HasRated());
    EXPECT_TRUE(settings->CurrentLanguage().isNull());
    EXPECT_FALSE(settings->DeveloperSettings()->DevSettingsEnabled());
    EXPECT_TRUE(settings->DeveloperSettings()->DevName().isNull());
    // Reading a default must not write it back: after all the getters above, the container still
    // holds no key.
    EXPECT_TRUE(container->Keys().isEmpty());
    EXPECT_STREQ(ApplicationSettings::ExitConfirmationKeyName, "ExitConfirmation");
    EXPECT_TRUE(ApplicationSettings::ExitConfirmationDefault());
}

TEST_F(ApplicationSettingsTest, EnumerationsAreStoredByMemberName)
{
    const auto settings = Make();
    settings->SetOddsFormat(EventOddsFormats::Decimal);
    // The enumeration is kept as the text of its member name, so renumbering the members keeps
    // stored values valid, while renaming one makes its old value unreadable.
    EXPECT_EQ(container->Lookup(u"OddsFormat"_s), QVariant(u"Decimal"_s));
    EXPECT_EQ(settings->OddsFormat(), EventOddsFormats::Decimal);
    settings->SetMuteNotificationsPeriod(DisableNotificationsPeriod::TwoHours);
    EXPECT_EQ(container->Lookup(u"MuteNotificationsPeriod"_s), QVariant(u"TwoHours"_s));
    settings->SetMccLastUpdate(1709251200);
    // The stored type counts as well as the value, because a value of the wrong type reads as
    // absent.
    EXPECT_EQ(container->Lookup(u"MccLastUpdate"_s).typeId(), QMetaType::LongLong);
}

TEST_F(ApplicationSettingsTest, NotifyingSettingsRaiseEvenWhenUnchangedAndQuietOnesNever)
{
    const auto settings = Make();
    QSignalSpy changes(settings.get(), &ApplicationSettings::PropertyChanged);
    QSignalSpy hasRated(settings.get(), &ApplicationSettings::HasRatedChanged);
    // HasRated is already false by default, so neither call changes anything; both must still
    // raise, which gives 2 on each spy.
    settings->SetHasRated(false);
    settings->SetHasRated(false);
    EXPECT_EQ(hasRated.count(), 2);
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(0).at(0).toString(), u"HasRated"_s);
    EXPECT_EQ(container->Lookup(u"HasRated"_s), QVariant(false));

    // Clearing the spy lets the next count start from 0, so it covers just the three setters
    // below, which store without raising.
    changes.clear();
    settings->SetNumberOfApplicationRuns(5);
    settings->SetIsPinnedLeaguesExpanded(false);
    settings->SetMuteNotificationsUntil(99);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(settings->NumberOfApplicationRuns(), 5);
}

TEST_F(ApplicationSettingsTest, AValueWrittenInOneRunIsReadInTheNext)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"settings.sqlite"_s);
    {
        // The inner scope releases the first settings object before the file is opened again, so
        // the values checked below have to come from the file.
        const auto settings = Make(LocalSettingsStore::Open(file));
        settings->SetOddsFormat(EventOddsFormats::American);
        settings->SetExitConfirmation(false);
        settings->SetNumberOfApplicationRuns(12);
        settings->SetProfileId(u"p-1"_s);
        settings->DeveloperSettings()->SetDevName(u"dev"_s);
    }
    const auto settings = Make(LocalSettingsStore::Open(file));
    EXPECT_EQ(settings->OddsFormat(), EventOddsFormats::American);
    EXPECT_FALSE(settings->ExitConfirmation());
    EXPECT_EQ(settings->NumberOfApplicationRuns(), 12);
    EXPECT_EQ(settings->ProfileId(), u"p-1"_s);
    EXPECT_EQ(settings->DeveloperSettings()->DevName(), u"dev"_s);
}

TEST_F(ApplicationSettingsTest, UnreadableValuesCountAsAbsentAndTheOthersAreKept)
{
    const auto settings = Make();
    settings->SetHasRated(true);
    // These values bypass the setters: an unknown member name, text for a boolean, a 64-bit
    // integer for the run count and a number where a member name belongs. Each getter falls back
    // to its default.
    container->Insert(u"OddsFormat"_s, u"Bogus"_s);
    container->Insert(u"ExitConfirmation"_s, u"yes"_s);
    container->Insert(u"NumberOfApplicationRuns"_s, qlonglong(7));
    container->Insert(u"MuteNotificationsPeriod"_s, 2);
    EXPECT_EQ(settings->OddsFormat(), EventOddsFormats::Fractional);
    EXPECT_TRUE(settings->ExitConfirmation());
    EXPECT_EQ(settings->NumberOfApplicationRuns(), 0);
    EXPECT_EQ(settings->MuteNotificationsPeriod(), DisableNotificationsPeriod::Enabled);
    // One unreadable value does not discard its neighbours.
    EXPECT_TRUE(settings->HasRated());
    // Writing the setting again repairs it.
    settings->SetOddsFormat(EventOddsFormats::Decimal);
    EXPECT_EQ(settings->OddsFormat(), EventOddsFormats::Decimal);
}

TEST_F(ApplicationSettingsTest, LocalSettingsAndTheSettingsObjectsAgree)
{
    const auto settings = Make();
    // The value is stored after the settings object was built, so the getter has to look it up at
    // the time of the call.
    LocalSettings::Store(u"HasRated"_s, true);
    EXPECT_TRUE(settings->HasRated());
    settings->SetCurrentLanguage(u"de"_s);
    EXPECT_EQ(LocalSettings::Load(u"CurrentLanguage"_s, QString()), u"de"_s);
    EXPECT_TRUE(LocalSettings::Remove(u"CurrentLanguage"_s));
    EXPECT_TRUE(settings->CurrentLanguage().isNull());
}

TEST_F(ApplicationSettingsTest, TheLocatorBuildsTheSettingsOnceWithTheirDependencies)
{
    IoC::Reset();
    const auto settings = IoC::Resolve<IApplicationSettings>();
    EXPECT_EQ(settings, IoC::Resolve<IApplicationSettings>());
    // Pointer equality shows that the nested settings are the very instances the locator hands
    // out, not copies.
    EXPECT_EQ(settings->DeveloperSettings(), IoC::Resolve<IDeveloperSettings>());
    EXPECT_EQ(settings->NotificationSettings(), IoC::Resolve<INotificationSettings>());
    IoC::Reset();
}
