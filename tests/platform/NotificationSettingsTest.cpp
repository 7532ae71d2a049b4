/*
 * Checks how notification kinds are read from XML and combined with the user's stored switches.
 * NotificationsBySport::ReadAll turns a device into one entry per sport, with its kinds in file
 * order, their defaults and descriptions. NotificationSettings loads such a file when constructed
 * and, on each SportNotifications call, lists the kinds that are on: a stored switch decides,
 * otherwise the default from the file.
 */
#include "InMemorySettingsFixture.h"

#include "foundation/settings/LocalSettings.h"
#include "foundation/settings/NotificationSettings.h"

#include <QBuffer>
#include <QFile>
#include <QSet>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::Settings;

namespace {

// Runs ReadAll on XML text through an in-memory device, which is opened for reading first.
// Exceptions for malformed text pass through to the caller.
QList<NotificationsBySport> Read(const QByteArray& xml)
{
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return NotificationsBySport::ReadAll(buffer);
}

using NotificationSettingsTest = InMemorySettingsFixture;

} // namespace

TEST_F(NotificationSettingsTest, ThePackageFileListsTheSeventeenSports)
{
    NotificationSettings settings;
    const auto sports = settings.GetNotificationsBySport();
    QStringList slugs;
    for (const auto& sport : sports) {
        slugs << sport.SportSlug;
        EXPECT_FALSE(sport.NotificationTypes.isEmpty()) << sport.SportSlug.toStdString();
        // At least one kind must be on by default, or the sport would start with an empty list. A
        // kind without an entry counts as off, since value() then gives false.
        EXPECT_TRUE(std::any_of(sport.NotificationTypes.begin(), sport.NotificationTypes.end(),
                                [&](const QString& kind) { return sport.NotificationDefaultValues.value(kind); }));
        for (const auto& kind : sport.NotificationTypes)
            EXPECT_FALSE(sport.NotificationDescriptions.value(kind).isEmpty());
    }
    // Comparing whole lists checks the order too, and catches a missing or repeated sport.
    EXPECT_EQ(slugs, (QStringList{u"football"_s, u"tennis"_s, u"basketball"_s, u"ice-hockey"_s, u"volleyball"_s,
                                  u"handball"_s, u"formula"_s, u"cricket"_s, u"rugby"_s, u"american-football"_s,
                                  u"baseball"_s, u"badminton"_s, u"darts"_s, u"futsal"_s, u"waterpolo"_s,
                                  u"aussie-rules"_s, u"snooker"_s}));
    EXPECT_TRUE(QFile::exists(QString::fromLatin1(NotificationSettings::FilePath)));
}

TEST_F(NotificationSettingsTest, WithNothingStoredTheDefaultOnKindsAreListedInFileOrder)
{
    NotificationSettings settings;
    const auto sports = settings.GetNotificationsBySport();
    const SportNotificationList notifications = settings.SportNotifications();
    ASSERT_EQ(notifications.size(), sports.size());
    for (qsizetype i = 0; i < sports.size(); ++i) {
        // The expected list is rebuilt from the parsed file, so the test holds when kinds or
        // defaults in the file change.
        QStringList expected;
        for (const auto& kind : sports[i].NotificationTypes) {
            if (sports[i].NotificationDefaultValues.value(kind))
                expected << kind;
        }
        EXPECT_EQ(notifications[i].first, sports[i].SportSlug);
        EXPECT_EQ(notifications[i].second, expected);
    }
    // Building the list must not store the defaults: a stored switch wins over the file, so later
    // changes to the file's defaults would have no effect.
    EXPECT_TRUE(container->Keys().isEmpty());
    const QStringList football = notifications[0].second;
    EXPECT_TRUE(football.contains(u"Goal"_s));
    EXPECT_FALSE(football.contains(u"Lineups"_s));
}

TEST_F(NotificationSettingsTest, AStoredSwitchOverridesTheDefault)
{
    NotificationSettings settings;
    // The key is the sport's slug directly followed by the kind: football and Goal give
    // footballGoal.
    LocalSettings::Store(u"footballGoal"_s, false);
    LocalSettings::Store(u"footballLineups"_s, true);
    QStringList football = settings.SportNotifications()[0].second;
    EXPECT_FALSE(football.contains(u"Goal"_s));
    // Lineups leads the list although its switch was stored last, because the order comes from the
    // file.
    EXPECT_EQ(football.first(), u"Lineups"_s);
    LocalSettings::Remove(u"footballGoal"_s);
    // With the switch removed the default applies again. The same settings object shows it, so
    // switches are read on each call and not kept.
    EXPECT_TRUE(settings.SportNotifications()[0].second.contains(u"Goal"_s));
}

TEST(NotificationsBySport, ReadsKindsInOrderAndRefusesMalformedFiles)
{
    const auto sports = Read(R"(<notificationSettings>
        <sport slug="tennis"><SetResult default=" TRUE " description="Set"/><Ace default="False" description="Ace">x</Ace></sport>
        <sport slug="darts"/>
    </notificationSettings>)");
    // Defaults are trimmed and compared without regard to case: " TRUE " is true and "False" is
    // false. Text inside a kind is skipped, and a sport without kinds is kept with an empty list.
    ASSERT_EQ(sports.size(), 2);
    EXPECT_EQ(sports[0].NotificationTypes, (QStringList{u"SetResult"_s, u"Ace"_s}));
    EXPECT_TRUE(sports[0].NotificationDefaultValues.value(u"SetResult"_s));
    EXPECT_FALSE(sports[0].NotificationDefaultValues.value(u"Ace"_s));
    EXPECT_EQ(sports[0].NotificationDescriptions.value(u"Ace"_s), u"Ace"_s);
    EXPECT_TRUE(sports[1].NotificationTypes.isEmpty());

    // In order: a wrong root, a sport without a slug, a default that is neither true nor false, a
    // missing default, a kind repeated within a sport, a repeated sport, and a document that ends
    // before its elements are closed.
    const QByteArray malformed[] = {
        R"(<other/>)",
        R"(<notificationSettings><sport><A default="true" description="a"/></sport></notificationSettings>)",
        R"(<notificationSettings><sport slug="x"><A default="1" description="a"/></sport></notificationSettings>)",
        R"(<notificationSettings><sport slug="x"><A description="a"/></sport></notificationSettings>)",
        R"(<notificationSettings><sport slug="x"><A default="true" description="a"/><A default="true" description="b"/></sport></notificationSettings>)",
        R"(<notificationSettings><sport slug="x"/><sport slug="x"/></notificationSettings>)",
        R"(<notificationSettings><sport slug="x">)",
    };
    for (const auto& xml : malformed)
        EXPECT_THROW(Read(xml), std::runtime_error) << xml.toStdString();
}

TEST_F(NotificationSettingsTest, AMissingFileFailsClearly)
{
    // The constructor itself throws, so a missing file shows at construction and not at the first
    // query.
    EXPECT_THROW(NotificationSettings(nullptr, u":/Settings/Missing.xml"_s), std::runtime_error);
}
