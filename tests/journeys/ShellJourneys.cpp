// The shell's own screens as a person uses them: signing in with the own account, search, the
// settings, notification settings and favourites editor across a restart, and the two news lists.
#include "Journey.h"

#include "controls/paging/CustomFrame.h"
#include "foundation/helpers/DeviceInfo.h"
#include "foundation/helpers/InternetConnectionHelper.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"
#include "platform/fakes/FakeNetworkStatus.h"
#include "platform/desktop/ApplicationIdentity.h"
#include "platform/desktop/SingleInstance.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QDBusConnectionInterface>
#include <QImage>
#include <QQuickWindow>
#include <QDBusMessage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using Json = nlohmann::json;

namespace Qorvalynx::Journeys {

namespace {

QString ShellText(const Json& value) { return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString(); }

} // namespace

class ShellJourney : public Journey
{
protected:
    // Waits until the page host has finished moving to its page (it takes no input until then).
    void SettlePage()
    {
        WaitUntil([&] { return Host() && Host()->Frame() && !Host()->Frame()->IsNavigating(); });
        Settle();
    }

    // Opens the side menu and picks an entry by its label.
    void OpenMenuEntry(const QString& label)
    {
        SettlePage();
        OpenMenu();
        Click(label);
        SettlePage();
    }

    // The first item under `root` (itself included) that shows the text or has it as its name.
    QQuickItem* FindIn(QQuickItem* root, const QString& textOrName) const
    {
        if (!root)
            return nullptr;
        if ((TextOf(root) == textOrName || NameOf(root) == textOrName) && IsShown(root))
            return root;
        for (QQuickItem* child : root->childItems())
            if (QQuickItem* found = FindIn(child, textOrName))
                return found;
        return nullptr;
    }

    // Whether the choice (radio button, switch, check box) that shows the item is checked.
    static bool IsChecked(QQuickItem* item)
    {
        for (QQuickItem* i = item; i; i = i->parentItem())
            if (i->property("checkable").isValid())
                return i->property("checked").toBool();
        return false;
    }

    // Clicks a choice by its text and waits until it is checked.
    void ClickChecked(const QString& text)
    {
        QQuickItem* item = WaitFor(text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        Click(item);
        EXPECT_TRUE(WaitUntil([&] { return IsChecked(item); })) << text.toStdString();
    }

    // Lets the program run on for a moment (an animation ends).
    static void Pause(int ms) { WaitUntil([] { return false; }, ms); }

    // Clicks a tab's header and waits for its content to slide fully into view.
    void OpenTab(const QString& header)
    {
        Click(header);
        Pause(600);
    }

    // Clicks a text field (by what it shows or its placeholder) and types into it, replacing its text.
    void TypeInto(const QString& field, const QString& text)
    {
        Click(field);
        PressKey(Qt::Key_A, Qt::ControlModifier);
        PressKey(Qt::Key_Backspace);
        TypeText(text);
    }

    // A POST to the service as another party would send it (a device, the developer's push).
    nlohmann::json ServicePost(const QString& path, const QByteArray& body, const QUrlQuery& query = {})
    {
        const QString origin = u"http://127.0.0.1:"_s + QString::number(Service().Port());
        // The developer's pushes carry the token the service gave out.
        const auto reply = Service().Dispatch("POST", path, body, origin, query, {{"x-push-token", Service().PushToken().toLatin1()}});
        return nlohmann::json::parse(reply.Body.constData(), reply.Body.constData() + reply.Body.size(), nullptr, false);
    }

    // The number of program channels the service would push to; waits until there is one.
    bool WaitForPushChannel()
    {
        return WaitUntil([&] {
            const Json reply = ServicePost(u"/dev/push"_s, QByteArray(), QUrlQuery{{u"type"_s, u"badge"_s}});
            return reply.is_object() && reply["channels"].get<int>() > 0;
        });
    }
};

// A refused sign-in shows the service's own message; the test account signs in, shows in the menu,
// takes over the favourites the account keeps on the server when told to synchronise, and signing
// out clears the account from the menu.
TEST_F(ShellJourney, SignInWithTheOwnAccountAndOut)
{
    DismissNotices();
    const auto& options = Service().Options();
    OpenMenuEntry(u"Sign in"_s);
    Click(u"Sign in …"_s);
    SettlePage();
    TypeInto(u"Email"_s, options.LoginEmail);
    TypeInto(u"Password"_s, u"not-the-password"_s);
    // The button, not the page's heading of the same name above it.
    ASSERT_FALSE(FindAll(u"Sign in"_s).isEmpty());
    Click(FindAll(u"Sign in"_s).constLast());
    JOURNEY_WAIT_FOR(refusal, u"Wrong e-mail or password."_s);
    EXPECT_EQ(TextOf(refusal), u"Wrong e-mail or password."_s);

    TypeInto(u"Password"_s, options.LoginPassword);
    Click(FindAll(u"Sign in"_s).constLast());
    // Signed in, the program returns home; the account entry names the user and signs out.
    JOURNEY_WAIT_FOR(home, u"All games"_s);
    SettlePage();
    OpenMenu();
    JOURNEY_WAIT_FOR(user, u"Test User"_s);
    JOURNEY_WAIT_FOR(signOut, u"Sign out"_s);

    // Another device of the account follows a team; the service tells this one to synchronise.
    ASSERT_TRUE(WaitForPushChannel());
    const Json login = ServicePost(u"/mobile/v4/auth/v1/login"_s,
                                   QByteArray("{\"email\":\"") + options.LoginEmail.toUtf8() + "\",\"password\":\"" + options.LoginPassword.toUtf8() + "\"}");
    ASSERT_TRUE(login.is_object()) << login.dump();
    const Json team = ServiceGet(u"/list/live/football"_s)["tournaments"][0]["events"][0]["homeTeam"];
    Json other = {{"uuid", "another-device"}, {"registrationId", ""}, {"events", Json::array()}, {"mutedEvents", Json::array()},
                  {"teams", Json::array({team["id"]})}, {"leagues", Json::array()}, {"players", Json::array()},
                  {"pinnedLeagues", Json::array()}, {"provider", {{"type", "qorv"}, {"accessToken", login["token"]}}}};
    ASSERT_TRUE(ServicePost(u"/mobile/v4/app/register"_s, QByteArray::fromStdString(other.dump())).is_object());
    ServicePost(u"/dev/push"_s, "<sync>", QUrlQuery{{u"type"_s, u"raw"_s}});
    // The team is now followed here: its match shows on the favourites tab once the synchronisation
    // is done, and after a restart the favourites editor lists it.
    Click(u"Favourites"_s);
    JOURNEY_WAIT_FOR(followedMatch, ShellText(team["name"]));
    StopApp();
    StartApp(u"openTarget=favorites-editor-team"_s);
    JOURNEY_WAIT_FOR(followedTeam, ShellText(team["name"]));

    Restart();
    OpenMenuEntry(u"Test User"_s);
    SettlePage();
    OpenMenu();
    JOURNEY_WAIT_FOR(signedOut, u"Sign in"_s);
    EXPECT_EQ(Find(u"Test User"_s), nullptr);
}

// Search: suggestions come after a pause in typing and answer the latest text; submitting lists the
// results under their kind and sport; a result opens its page.
TEST_F(ShellJourney, SearchSuggestsListsByKindAndSportAndOpensAResult)
{
    DismissNotices();
    SettlePage();
    Click(u"Search"_s);
    SettlePage();
    // "Re", then at once "al": the suggestions are those of "real", not of "re".
    TypeText(u"Re"_s);
    TypeText(u"al"_s);
    const Json suggestions = ServiceGet(u"/search/suggest/real"_s);
    ASSERT_TRUE(suggestions.is_array() && !suggestions.empty()) << suggestions.dump();
    // What the list of suggestions shows (the home list under it shows names of its own).
    QQuickItem* suggestionList = nullptr;
    const std::function<void(QQuickItem*)> findList = [&](QQuickItem* item) {
        if (!suggestionList && item->objectName() == u"SuggestionList"_s && item->isVisible())
            suggestionList = item;
        for (QQuickItem* child : item->childItems())
            findList(child);
    };
    QQuickItem* root = Window()->contentItem();
    while (root->parentItem())
        root = root->parentItem();
    const QString first = ShellText(suggestions[0]);
    ASSERT_TRUE(WaitUntil([&] {
        suggestionList = nullptr;
        findList(root);
        return suggestionList && TextsIn(suggestionList).contains(first);
    })) << first.toStdString() << " is not suggested";
    for (const QString& text : TextsIn(suggestionList)) {
        const Json forRe = ServiceGet(u"/search/suggest/re"_s);
        for (const auto& s : forRe)
            if (ShellText(s) == text && !ShellText(s).contains(u"real"_s, Qt::CaseInsensitive))
                ADD_FAILURE() << "a suggestion of an older text shows: " << text.toStdString();
    }

    PressKey(Qt::Key_Return);
    const Json teams = ServiceGet(u"/search/teams/real"_s);
    ASSERT_TRUE(teams.is_array() && !teams.empty());
    JOURNEY_WAIT_FOR(teamsHeader, u"Teams"_s);
    JOURNEY_WAIT_FOR(sportHeader, u"Football"_s);
    const QString teamName = ShellText(teams[0]["name"]);
    QQuickItem* result = ScrollTo(teamName);
    ASSERT_NE(result, nullptr) << teamName.toStdString();
    SettlePage();
    Click(result);
    SettlePage();
    // The team's page: its name in the head, its tabs.
    JOURNEY_WAIT_FOR(teamPage, teamName);
    EXPECT_EQ(WaitFor(u"Teams"_s, Match::Exact, 2000), nullptr) << "still on the results";
}

// Settings, notification settings and the favourites editor keep their changes across a restart on
// the same data folder.
TEST_F(ShellJourney, SettingsNotificationSettingsAndFavouritesPersist)
{
    DismissNotices();
    OpenMenuEntry(u"Settings"_s);
    ClickChecked(u"Decimal"_s);
    ClickChecked(u"For 4 hours"_s);
    JOURNEY_WAIT_FOR(muted, u"Notifications muted until"_s, Match::StartsWith);
    const QString mutedUntil = TextOf(muted);
    OpenTab(u"Notifications"_s);
    // Football's "Goals" switch, turned over.
    QQuickItem* goals = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (goals = FindName(u"Goals"_s)) != nullptr; }));
    const bool goalsBefore = goals->property("checked").toBool();
    Click(goals);
    ASSERT_TRUE(WaitUntil([&] { return goals->property("checked").toBool() != goalsBefore; }));

    // Follow a team from the search, then unfollow it in the favourites editor.
    StopApp();
    StartApp();
    SettlePage();
    Click(u"Search"_s);
    SettlePage();
    TypeText(u"real"_s);
    PressKey(Qt::Key_Return);
    JOURNEY_WAIT_FOR(results, u"Teams"_s);
    SettlePage();
    const QString teamName = ShellText(ServiceGet(u"/search/teams/real"_s)[0]["name"]);
    QQuickItem* team = ScrollTo(teamName);
    ASSERT_NE(team, nullptr);
    QQuickItem* follow = FindIn(RowOf(team), u"FOLLOW"_s);
    ASSERT_NE(follow, nullptr) << TextsIn(RowOf(team)).join(u" | ").toStdString();
    Click(follow);
    ASSERT_TRUE(WaitUntil([&] { return FindIn(RowOf(team), u"FOLLOWING"_s) != nullptr; }));
    StopApp();
    StartApp(u"openTarget=favorites-editor-team"_s);
    SettlePage();
    JOURNEY_WAIT_FOR(followedTeam, teamName);
    // The only followed item of the tab, once the tab has slid into view.
    Pause(600);
    Click(u"FOLLOWING"_s);
    ASSERT_TRUE(WaitGone(u"FOLLOWING"_s));
    JOURNEY_WAIT_FOR(unfollowed, u"FOLLOW"_s);

    // A new start on the same data folder shows every change.
    StopApp();
    StartApp(u"openTarget=favorites-editor-team"_s);
    JOURNEY_WAIT_FOR(none, u"Nothing here yet"_s, Match::StartsWith);
    Restart();
    OpenMenuEntry(u"Settings"_s);
    JOURNEY_WAIT_FOR(stillMuted, mutedUntil);
    EXPECT_TRUE(IsChecked(WaitFor(u"Decimal"_s)));
    EXPECT_TRUE(IsChecked(WaitFor(u"For 4 hours"_s)));
    OpenTab(u"Notifications"_s);
    QQuickItem* goalsAgain = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (goalsAgain = FindName(u"Goals"_s)) != nullptr; }));
    EXPECT_EQ(goalsAgain->property("checked").toBool(), !goalsBefore);
}

// Both news lists show the items of the feeds the service serves; with the service gone, the
// editorial list ends its loading with its empty-state text.
// In a narrow window the side menu opens over the day's list: an entry picked there opens its
// page, and the row under it stays where it was.
TEST_F(ShellJourney, AMenuEntryOverTheListInANarrowWindowOpensItsPageOnly)
{
    DismissNotices();
    Window()->resize(800, 600);
    ASSERT_TRUE(WaitUntil([&] { return Window()->size() == QSize(800, 600); }, 3000));
    const QString origin = u"http://127.0.0.1:"_s + QString::number(Service().Port());
    const QString rss = QString::fromUtf8(Service().Dispatch("GET", u"/feeds/app.rss"_s, {}, origin, {}).Body);
    const qsizetype itemAt = rss.indexOf(u"<item><guid"_s);
    ASSERT_GE(itemAt, 0);
    const qsizetype titleStart = rss.indexOf(u"<title>"_s, itemAt) + 7;
    const QString appTitle = rss.mid(titleStart, rss.indexOf(u"</title>"_s, titleStart) - titleStart);
    // Rows under every entry of the pane.
    ASSERT_NE(WaitFor(u"All games"_s), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return ShownList() != nullptr; }));
    for (const QString& entry : {u"What's new"_s, u"Qorvalynx news"_s}) {
        SCOPED_TRACE(entry.toStdString());
        SettlePage();
        ASSERT_TRUE(OpenMenu());
        QQuickItem* label = FindText(entry);
        ASSERT_NE(label, nullptr);
        Click(label);
        SettlePage();
        if (entry == u"What's new"_s) {
            EXPECT_NE(WaitFor(appTitle), nullptr) << VisibleTexts().join(u" | ").toStdString();
        }
        // Nothing else opened over it: one step back is the home page.
        PressKey(Qt::Key_Left, Qt::AltModifier);
        SettlePage();
        EXPECT_TRUE(WaitUntil([&] { return FindText(u"Favourites"_s) != nullptr; })) << VisibleTexts().join(u" | ").toStdString();
    }
}

// The computer loses its network: the no-internet text shows on a red box near the bottom of the
// window; the network's return closes it at once.
TEST_F(ShellJourney, ALostConnectionIsToldOnARedBoxThatTheConnectionsReturnCloses)
{
    using Localization::Strings;
    DismissNotices();
    ASSERT_NE(WaitFor(Strings::AccessibleSportChoice().section(u"%1"_s, 1), Match::Contains), nullptr);
    // The machine's network, switched as its adapter would switch it.
    auto network = std::make_shared<Platform::FakeNetworkStatus>();
    network->SetProfile(71);
    Helpers::InternetConnectionHelper::SetNetworkStatus(network);

    network->SetProfile(std::nullopt);
    JOURNEY_WAIT_FOR(notice, Strings::EmptyStateNoInternetHeader());
    // The box around the text, as the window shows it.
    QQuickItem* box = notice->parentItem();
    ASSERT_NE(box, nullptr);
    Settle();
    const QImage shown = Window()->grabWindow();
    const QPoint inside = box->mapToScene(QPointF(3, 3)).toPoint();
    EXPECT_EQ(shown.pixelColor(inside).name(), Resources::Constants::QorvalynxRed2Brush().Color.name());

    network->SetProfile(71);
    EXPECT_TRUE(WaitGone(Strings::EmptyStateNoInternetHeader(), Match::Exact, 1500)) << "the notice waited for its time to run out";
    Helpers::InternetConnectionHelper::SetNetworkStatus(nullptr);
}

TEST_F(ShellJourney, NewsListsShowTheirFeedsAndAFailedFirstPageTheEmptyState)
{
    DismissNotices();
    const QString origin = u"http://127.0.0.1:"_s + QString::number(Service().Port());
    const QString rss = QString::fromUtf8(Service().Dispatch("GET", u"/feeds/app.rss"_s, {}, origin, {}).Body);
    const qsizetype appTitleAt = rss.indexOf(u"<item><guid"_s);
    ASSERT_GE(appTitleAt, 0);
    const qsizetype titleStart = rss.indexOf(u"<title>"_s, appTitleAt) + 7;
    const QString appTitle = rss.mid(titleStart, rss.indexOf(u"</title>"_s, titleStart) - titleStart);
    OpenMenuEntry(u"What's new"_s);
    JOURNEY_WAIT_FOR(appNews, appTitle);
    // The release notes are worded as the service words them, none titled with a bare number.
    static const QRegularExpression rawNumber(u"\\d{6,}"_s);
    for (const QString& text : VisibleTexts())
        EXPECT_FALSE(rawNumber.match(text).hasMatch()) << text.toStdString();

    QUrlQuery firstPage{{u"paged"_s, u"1"_s}};
    const QString atom = QString::fromUtf8(Service().Dispatch("GET", u"/feeds/editorial.atom"_s, {}, origin, firstPage).Body);
    const qsizetype entryAt = atom.indexOf(u"<entry>"_s);
    ASSERT_GE(entryAt, 0) << atom.left(300).toStdString();
    const qsizetype entryTitle = atom.indexOf(u"<title>"_s, entryAt) + 7;
    const QString editorialTitle = atom.mid(entryTitle, atom.indexOf(u"</title>"_s, entryTitle) - entryTitle);
    Restart();
    OpenMenuEntry(u"Qorvalynx news"_s);
    JOURNEY_WAIT_FOR(editorial, editorialTitle);

    // The service stops answering: the first page fails, the loading ends, the empty state shows.
    Restart();
    for (QTcpServer* server : Service().findChildren<QTcpServer*>())
        server->close();
    OpenMenuEntry(u"Qorvalynx news"_s);
    JOURNEY_WAIT_FOR(empty, u"No news right now"_s);
    EXPECT_EQ(ShownBusyIndicator(), nullptr) << "the news list still shows that it is loading";
}

// A notification server on the session bus that records what it is asked to show.
class JourneyNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown
    {
        uint Id = 0;
        QString Application, Icon, Summary, Body;
        QStringList Actions;
        QVariantMap Hints;
    };
    QList<Shown> Notifications;

public slots:
    uint Notify(const QString& application, uint, const QString& icon, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap& hints, int)
    {
        const uint id = uint(Notifications.size() + 1);
        Notifications.append({id, application, icon, summary, body, actions, hints});
        return id;
    }
    void CloseNotification(uint) {}
    QStringList GetCapabilities() { return {u"actions"_s, u"body"_s}; }
};

// Journeys that need the desktop's session bus: a private one of their own (the test entry runs them
// under dbus-run-session and says so), never the bus of a person's session.
class BusJourney : public ShellJourney
{
protected:
    BusJourney()
    {
        _ownBus = qEnvironmentVariableIsSet("QORV_JOURNEY_PRIVATE_BUS");
        if (!_ownBus)
            return;
        // The notification server is there before the program starts.
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.registerObject(u"/org/freedesktop/Notifications"_s, &notifications, QDBusConnection::ExportAllSlots);
        bus.registerService(u"org.freedesktop.Notifications"_s);
    }
    ~BusJourney() override
    {
        if (!_ownBus)
            return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterService(u"org.freedesktop.Notifications"_s);
        bus.unregisterObject(u"/org/freedesktop/Notifications"_s);
    }
    void SetUp() override
    {
        if (!_ownBus)
            GTEST_SKIP() << "needs a private session bus (the qorv_journeys.BusJourney entry)";
        ShellJourney::SetUp();
    }

    // Pushes a toast about the match, as the service does on a goal.
    void PushGoal(qint64 matchId)
    {
        const QByteArray toast = "<toast launch=\"openTarget=details&amp;openId=" + QByteArray::number(matchId)
                                 + "\"><visual><binding template=\"ToastText02\"><text id=\"1\">Goal</text>"
                                   "<text id=\"2\">1 - 0</text></binding></visual></toast>";
        ServicePost(u"/dev/push"_s, toast, QUrlQuery{{u"type"_s, u"toast"_s}});
    }

    // Whether a toast shows within a few seconds (the count of notifications grows).
    bool ANotificationShows(qsizetype before, int timeoutMs = 5000)
    {
        return WaitUntil([&] { return notifications.Notifications.size() > before; }, timeoutMs);
    }

    JourneyNotificationServer notifications;

private:
    bool _ownBus = false;
};

// Push: following a match registers the device; a toast the service pushes for the match becomes a
// desktop notification with the program's icon and desktop entry, and opening it opens the match.
TEST_F(BusJourney, APushedToastIsShownAndOpensItsMatch)
{
    DismissNotices();
    const Json match = ServiceGet(u"/list/live/football"_s)["tournaments"][0]["events"][0];
    const qint64 id = match["id"].get<qint64>();
    StopApp();
    StartApp(u"openTarget=details&openId=%1"_s.arg(id));
    JOURNEY_WAIT_FOR(page, ShellText(match["homeTeam"]["name"]));
    SettlePage();
    Click(u"FOLLOW"_s);
    JOURNEY_WAIT_FOR(following, u"FOLLOWING"_s);
    // The service now has the device with the match among its followed ones.
    ASSERT_TRUE(WaitUntil([&] {
        const Json copy = ServiceGet(u"/user/"_s + Helpers::DeviceInfo::UUID() + u"/sync"_s);
        return copy.is_object() && copy["events"].is_array()
               && std::find(copy["events"].begin(), copy["events"].end(), Json(id)) != copy["events"].end();
    }));
    ASSERT_TRUE(WaitForPushChannel());
    Click(u"Back"_s);
    JOURNEY_WAIT_FOR(home, u"All games"_s);

    PushGoal(id);
    ASSERT_TRUE(ANotificationShows(0));
    const auto shown = notifications.Notifications.constLast();
    EXPECT_EQ(shown.Summary, u"Goal"_s);
    EXPECT_EQ(shown.Body, u"1 - 0"_s);
    EXPECT_EQ(shown.Application, u"Qorvalynx"_s);
    EXPECT_EQ(shown.Icon, Platform::ApplicationIdentity::Id());
    EXPECT_EQ(shown.Hints.value(u"desktop-entry"_s).toString(), Platform::ApplicationIdentity::Id());
    EXPECT_TRUE(shown.Actions.contains(u"default"_s));

    // The person opens the notification.
    QDBusMessage invoked = QDBusMessage::createSignal(u"/org/freedesktop/Notifications"_s, u"org.freedesktop.Notifications"_s,
                                                      u"ActionInvoked"_s);
    invoked << shown.Id << u"default"_s;
    QDBusConnection::sessionBus().send(invoked);
    JOURNEY_WAIT_FOR(opened, ShellText(match["homeTeam"]["name"]));
    JOURNEY_WAIT_FOR(followedMark, u"FOLLOWING"_s);
}

// No toast shows while push is off in the settings, nor while the notifications are muted, until
// the muting ends.
TEST_F(BusJourney, NoToastWhilePushIsOffOrMuted)
{
    DismissNotices();
    const qint64 id = ServiceGet(u"/list/live/football"_s)["tournaments"][0]["events"][0]["id"].get<qint64>();
    ASSERT_TRUE(WaitForPushChannel());
    PushGoal(id);
    ASSERT_TRUE(ANotificationShows(0)) << "toasts show while push is on";

    OpenMenuEntry(u"Settings"_s);
    QQuickItem* push = WaitFor(u"Push notifications"_s);
    ASSERT_NE(push, nullptr);
    ASSERT_TRUE(IsChecked(push));
    Click(push);
    ASSERT_TRUE(WaitUntil([&] { return !IsChecked(push); }));
    qsizetype before = notifications.Notifications.size();
    PushGoal(id);
    EXPECT_FALSE(ANotificationShows(before, 3000)) << "a toast showed while push was off";
    Click(push);
    ASSERT_TRUE(WaitUntil([&] { return IsChecked(push); }));

    // Muted for two hours: the service keeps the toasts back until the muting ends. The muting is
    // measured on the computer's clock; the service's clock is set to it first.
    AdvanceServiceClock(QDateTime::currentSecsSinceEpoch() - ServiceNow());
    ClickChecked(u"For 2 hours"_s);
    JOURNEY_WAIT_FOR(muted, u"Notifications muted until"_s, Match::StartsWith);
    // The registration that tells the service goes out on its own.
    WaitUntil([] { return false; }, 1500);
    before = notifications.Notifications.size();
    PushGoal(id);
    EXPECT_FALSE(ANotificationShows(before, 3000)) << "a toast showed while muted";
    AdvanceServiceClock(3 * 3600);
    PushGoal(id);
    EXPECT_TRUE(ANotificationShows(before)) << "no toast after the muting ended";
}

// On the session bus the running program is the application id's service; a second start of the
// program hands its argument over there.
TEST_F(BusJourney, ASecondStartHandsOverOnTheSessionBus)
{
    DismissNotices();
    Platform::SingleInstance instance(Platform::ApplicationIdentity::Id());
    ASSERT_EQ(instance.Start(QString()), Platform::SingleInstance::Role::Primary);
    EXPECT_TRUE(instance.UsesBus());
    QDBusConnection bus = QDBusConnection::sessionBus();
    EXPECT_EQ(bus.interface()->serviceOwner(Platform::ApplicationIdentity::Id()).value(), bus.baseService());
    Host()->AcceptLaterStarts(instance);

    QTemporaryDir runtime;
    const Json tournament = ServiceGet(u"/list/live/football"_s)["tournaments"][0]["tournament"];
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(QORV_PROGRAM_PATH), {u"openTarget=tournament&openId=%1"_s.arg(tournament["id"].get<int>())});
    ASSERT_TRUE(second.waitForStarted(10000));
    ASSERT_TRUE(WaitUntil([&] { return second.state() == QProcess::NotRunning; }));
    EXPECT_EQ(second.exitCode(), 0);
    JOURNEY_WAIT_FOR(competition, ShellText(tournament["name"]));
}

} // namespace Qorvalynx::Journeys

#include "ShellJourneys.moc"
