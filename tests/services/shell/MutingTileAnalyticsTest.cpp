/*
 * Tests the muting of notifications, the look of the live tile, analytics events and flag
 * addresses against fakes. The fixture adds a settable clock to the shared shell fixture and
 * builds the helper from the same settings, registration and message objects that the tests read
 * afterwards, so a call is judged by what it left in them. The tile tests build their own service
 * around a fake updater that logs its calls as text. Two of them run the event loop before they
 * read that log.
 */
#include "foundation/infrastructure/ExceptionLogger.h"
#include "ShellFixture.h"

#include "foundation/helpers/DateTimeUtilities.h"
#include "localization/Strings.h"
#include "platform/fakes/FakeClock.h"
#include "platform/fakes/FakeTileUpdater.h"
#include "services/analytics/AssetsHelper.h"
#include "services/notifications/DisableNotificationsHelper.h"
#include "services/tile/LiveTileService.h"

#include <QCoreApplication>

using namespace Qorvalynx;
using namespace Qorvalynx::Services;
using namespace Qt::StringLiterals;
using ShellTests::ShellFixture;

namespace MutingTests {

struct MutingFixture : ShellFixture
{
    // The helper is given this same object, so a test can move the time after Make and the next
    // status query sees it.
    std::shared_ptr<Platform::FakeClock> clock = std::make_shared<Platform::FakeClock>();
    DisableNotificationsHelper Make() { return DisableNotificationsHelper(registration, applicationSettings, clock, messages); }
    // The date and time are read in the machine's time zone and handed to the clock as UTC, so
    // 07:59 means 07:59 local time wherever the tests run.
    void SetLocalNow(QDate date, QTime time) { clock->SetUtcNow(QDateTime(date, time, Qt::LocalTime).toUTC()); }
};

// Expected texts go through the program's own formatter instead of a literal, so the comparisons
// hold whatever form it gives to 08:00.
QString ShortTime(const QDateTime& t) { return Helpers::DateTimeUtilities::FromDateTimeToDateString(t, u"t"_s); }

} // namespace MutingTests

using namespace MutingTests;

// Eight o'clock itself belongs to the next day: 07:59 and 00:00 on 1 March end at 08:00 that day,
// while 08:00 and 23:00 end at 08:00 on 2 March. The end therefore lies after the given time in
// every row.
TEST(DisableNotificationsHelperStatic, UntilEightChoosesTodayOrTomorrow)
{
    const QDate day(2024, 3, 1);
    const struct
    {
        QTime now;
        QDate expected;
    } cases[] = {{QTime(7, 59), day}, {QTime(8, 0), day.addDays(1)}, {QTime(23, 0), day.addDays(1)}, {QTime(0, 0), day}};
    for (const auto& c : cases) {
        const auto until = DisableNotificationsHelper::DetermineDisabledUntilDate(QDateTime(day, c.now), DisableNotificationsPeriod::UntilEight);
        // ASSERT leaves the test here if there is no end, because the next line dereferences the
        // optional.
        ASSERT_TRUE(until.has_value());
        EXPECT_EQ(*until, QDateTime(c.expected, QTime(8, 0))) << c.now.toString().toStdString();
    }
    const QDateTime now(day, QTime(10, 30));
    // From 10:30 the two fixed periods end at 12:30 and 14:30. Enabled is no period of silence, so
    // it yields no end at all.
    EXPECT_EQ(DisableNotificationsHelper::DetermineDisabledUntilDate(now, DisableNotificationsPeriod::TwoHours), now.addSecs(7200));
    EXPECT_EQ(DisableNotificationsHelper::DetermineDisabledUntilDate(now, DisableNotificationsPeriod::FourHours), now.addSecs(14400));
    EXPECT_FALSE(DisableNotificationsHelper::DetermineDisabledUntilDate(now, DisableNotificationsPeriod::Enabled).has_value());
}

TEST_F(MutingFixture, BlockingStoresTheEndRegistersAndConfirms)
{
    SetLocalNow(QDate(2024, 3, 1), QTime(7, 59));
    auto helper = Make();
    helper.BlockNotifications(DisableNotificationsPeriod::UntilEight);
    const QDateTime eight(QDate(2024, 3, 1), QTime(8, 0));
    // The settings keep the end as whole seconds since the epoch, so the local eight o'clock is
    // compared as a point in time.
    EXPECT_EQ(applicationSettings->MuteNotificationsUntil(), eight.toSecsSinceEpoch());
    EXPECT_EQ(applicationSettings->MuteNotificationsPeriod(), DisableNotificationsPeriod::UntilEight);
    // Comparing the whole list also fails on a second registration, not just on a missing one.
    EXPECT_EQ(registration->Calls, QList<bool>{false});
    ASSERT_EQ(messages->Shown.size(), 1);
    EXPECT_EQ(messages->Shown[0].first, Localization::Strings::InfoBoxNotificationsDisabledUntil().arg(ShortTime(eight)));
    EXPECT_EQ(helper.CurrentStatus(), DisableNotificationsPeriod::UntilEight);
    EXPECT_EQ(helper.CurrentStatusDescription(), messages->Shown[0].first);

    // Once the end has passed the silence reads as over, although the settings keep it.
    SetLocalNow(QDate(2024, 3, 1), QTime(8, 0));
    // The end is exclusive: at exactly 08:00 the status is already Enabled. It is worked out from
    // the clock when asked, and nothing is written back.
    EXPECT_EQ(helper.CurrentStatus(), DisableNotificationsPeriod::Enabled);
    EXPECT_EQ(helper.CurrentStatusDescription(), Localization::Strings::SettingsPageViewBlockNotifications());
    EXPECT_EQ(applicationSettings->MuteNotificationsPeriod(), DisableNotificationsPeriod::UntilEight);
}

// Passing Enabled to the blocking call leaves no registration and no message behind. Enabling, in
// contrast, stores, registers and confirms even though nothing was muted before.
TEST_F(MutingFixture, BlockingWithEnabledDoesNothingAndEnablingAlwaysWrites)
{
    auto helper = Make();
    helper.BlockNotifications(DisableNotificationsPeriod::Enabled);
    EXPECT_TRUE(registration->Calls.isEmpty());
    EXPECT_TRUE(messages->Shown.isEmpty());

    helper.EnableNotifications();
    EXPECT_EQ(applicationSettings->MuteNotificationsUntil(), 0);
    EXPECT_EQ(applicationSettings->MuteNotificationsPeriod(), DisableNotificationsPeriod::Enabled);
    EXPECT_EQ(registration->Calls, QList<bool>{false});
    // value(0) gives an empty pair when no message was shown, so the comparison fails instead of
    // indexing past the end.
    EXPECT_EQ(messages->Shown.value(0).first, Localization::Strings::InfoBoxNotificationsEnabled());
    EXPECT_EQ(helper.BlockNotificatoinsUntil8Text(),
              Localization::Strings::DisableNotificationsDialogUntilEight().arg(ShortTime(QDateTime(QDate(2000, 1, 1), QTime(8, 0)))));
}

TEST_F(MutingFixture, TileLookIsAppliedAndStored)
{
    auto tile = std::make_shared<Platform::FakeTileUpdater>();
    // The loader passed in replaces the reading of the template, which lets the test check the
    // requested path and supply markup that is easy to recognise in the log.
    LiveTileService service(settingsContainer, tile, [](const QString& path) {
        EXPECT_EQ(path, u"Assets/TileTemplates/TransparentTileTemplate.xml"_s);
        return u"<tile><visual/></tile>"_s;
    });
    EXPECT_FALSE(service.IsDefaultTileTransparent());
    service.SetIsDefaultTileTransparent(true);
    // Lets work that the setter may have posted to the event loop finish before the log is
    // compared.
    QCoreApplication::processEvents();
    // The order matters: the old look is cleared first and the template applied after it.
    // Switching off later adds just another clear.
    EXPECT_EQ(tile->Calls, (QStringList{u"Clear"_s, u"Update:<tile><visual/></tile>"_s}));
    EXPECT_TRUE(service.IsDefaultTileTransparent());
    service.SetIsDefaultTileTransparent(false);
    EXPECT_EQ(tile->Calls.last(), u"Clear"_s);
    EXPECT_FALSE(service.IsDefaultTileTransparent());
}

// The template ships with the program: switching the transparent tile on shows it, and nothing fails.
TEST_F(MutingFixture, TheShippedTileTemplateIsApplied)
{
    auto tile = std::make_shared<Platform::FakeTileUpdater>();
    // With no loader argument the service uses its own default way to get the template, which is
    // what this test exercises.
    LiveTileService service(settingsContainer, tile);
    int failures = 0;
    const auto connection = QObject::connect(&Infrastructure::ExceptionLogger::Instance(), &Infrastructure::ExceptionLogger::ExceptionOccurred,
                                             [&](const Infrastructure::ExceptionOccurredEventArgs&) { ++failures; });
    service.SetIsDefaultTileTransparent(true);
    QCoreApplication::processEvents();
    // The logger is a shared instance and the slot holds a reference to the local counter, so the
    // connection must be cut before the test returns. The ASSERT below can return early and
    // therefore has to stay after this line.
    QObject::disconnect(connection);
    EXPECT_EQ(failures, 0);
    ASSERT_EQ(tile->Calls.size(), 2);
    EXPECT_TRUE(tile->Calls[1].startsWith(u"Update:"_s));
    EXPECT_TRUE(tile->Calls[1].contains(u"<tile>"_s));
}

// The loader's exception does not escape the setter. The log holds the clear but no update, yet
// the setting reads true, so the stored choice and the tile on show can differ.
TEST_F(MutingFixture, MissingTileTemplateLeavesTheDefaultTileAndStoresTheChoice)
{
    auto tile = std::make_shared<Platform::FakeTileUpdater>();
    LiveTileService service(settingsContainer, tile, [](const QString&) -> QString { throw std::runtime_error("missing"); });
    service.SetIsDefaultTileTransparent(true);
    EXPECT_EQ(tile->Calls, QStringList{u"Clear"_s});
    EXPECT_TRUE(service.IsDefaultTileTransparent());
}

TEST_F(MutingFixture, AnalyticsAndFlagAddresses)
{
    Analytics::TrackCustomEvent(u"Application Startup"_s);
    Analytics::TrackException(u"boom"_s);
    const auto sent = analytics->AllSent();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_FALSE(sent[0].IsException);
    EXPECT_EQ(sent[0].Action, u""_s);
    // Qt treats a null and an empty string as equal, so the comparison above would accept both;
    // this line pins the action down as empty but not null.
    EXPECT_FALSE(sent[0].Action.isNull());
    EXPECT_EQ(sent[0].Value, 1);
    EXPECT_TRUE(sent[1].IsException);
    EXPECT_FALSE(sent[1].IsFatal);

    // A blank or null flag name gives a null address rather than a path without a file name.
    // Otherwise hyphens turn into underscores and the folder and extension are added.
    EXPECT_TRUE(AssetsHelper::FromCategoryFlag(u"  "_s).isNull());
    EXPECT_TRUE(AssetsHelper::FromCategoryFlag(QString()).isNull());
    EXPECT_EQ(AssetsHelper::FromCategoryFlag(u"bosnia-and-herzegovina"_s), u"ms-appx:///Assets/Images/Flags/bosnia_and_herzegovina.png"_s);
}
