// Launch arguments as the program's argument (tiles, notifications and links start it with one):
// every target opens its screen with its content.
#include "Journey.h"

#include "controls/paging/CustomFrame.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "platform/desktop/ApplicationIdentity.h"
#include "platform/desktop/SingleInstance.h"

#include <QDBusConnection>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUrl>

using namespace Qt::StringLiterals;
using Json = nlohmann::json;

namespace Qorvalynx::Journeys {

namespace {

QString LaunchText(const Json& value) { return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString(); }

// Takes the addresses the program hands to the system browser, in its place.
class BrowserCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> Opened;

public slots:
    void Open(const QUrl& url) { Opened << url; }
};

} // namespace

class LaunchJourney : public Journey
{
protected:
    LaunchJourney()
    {
        // Set before the program starts, so that no browser ever opens.
        QDesktopServices::setUrlHandler(u"https"_s, &browser, "Open");
        QDesktopServices::setUrlHandler(u"http"_s, &browser, "Open");
    }
    ~LaunchJourney() override
    {
        QDesktopServices::unsetUrlHandler(u"https"_s);
        QDesktopServices::unsetUrlHandler(u"http"_s);
    }

    // Starts the program anew with the launch argument; the service's greeting is answered once.
    void Launch(const QString& arguments)
    {
        StopApp();
        StartApp(arguments);
        if (!_greeted) {
            DismissNotices();
            _greeted = true;
        }
    }

    // Waits until the page host has finished moving to its page (it takes no input until then).
    void SettlePage()
    {
        WaitUntil([&] { return Host() && Host()->Frame() && !Host()->Frame()->IsNavigating(); });
        Settle();
    }

    // A match in progress whose details offer line-ups and highlights, other than `other`.
    Json MatchWithLineupsAndHighlights(qint64 other = 0)
    {
        const Json live = ServiceGet(u"/list/live/football"_s);
        for (const auto& tournament : live["tournaments"])
            for (const auto& event : tournament["events"]) {
                const qint64 id = event["id"].get<qint64>();
                const Json details = ServiceGet(u"/event/%1/details"_s.arg(id));
                if (id != other && details["hasLineups"] == true && details["hasHighlights"] == true)
                    return event;
            }
        return nullptr;
    }

    // The environment of a start of the program in this journey: its own folders, the given runtime
    // folder and session bus, and the journey's service.
    QProcessEnvironment ProgramEnvironment(const QString& runtimeFolder, const QString& busAddress) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeFolder);
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, busAddress);
        return environment;
    }

    // Starts the program with the arguments and waits (answering it) until it ends; its exit code,
    // or -1 when it is still running after 15 seconds.
    int StartProgram(const QStringList& arguments, const QString& runtimeFolder, const QString& busAddress)
    {
        QProcess program;
        program.setProcessEnvironment(ProgramEnvironment(runtimeFolder, busAddress));
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(QORV_PROGRAM_PATH), arguments);
        if (!program.waitForStarted(10000))
            return -1;
        if (!WaitUntil([&] { return program.state() == QProcess::NotRunning; })) {
            program.kill();
            program.waitForFinished(10000);
            return -1;
        }
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

    BrowserCatcher browser;

private:
    bool _greeted = false;
};

// The match targets, for a followed and for a not-followed match: the event page with its teams, on
// the details, line-ups or media tab; "event-player" opens the match; the case of the target does
// not matter.
TEST_F(LaunchJourney, MatchTargetsOpenTheMatchOnItsTab)
{
    const Json first = MatchWithLineupsAndHighlights();
    ASSERT_TRUE(first.is_object());
    const qint64 followed = first["id"].get<qint64>();
    const Json second = MatchWithLineupsAndHighlights(followed);
    ASSERT_TRUE(second.is_object());
    const qint64 other = second["id"].get<qint64>();
    const QString followedHome = LaunchText(first["homeTeam"]["name"]);
    const QString otherHome = LaunchText(second["homeTeam"]["name"]);

    // Follow the first match on its page.
    Launch(u"openTarget=details&openId=%1"_s.arg(followed));
    JOURNEY_WAIT_FOR(home, followedHome);
    SettlePage();
    Click(u"FOLLOW"_s);
    JOURNEY_WAIT_FOR(following, u"FOLLOWING"_s);

    const auto lineupNames = [&](qint64 id) {
        QStringList names;
        const Json lineups = ServiceGet(u"/event/%1/lineups"_s.arg(id));
        for (const char* side : {"home", "away"})
            if (lineups.contains(side))
                for (const auto& entry : lineups[side])
                    names << LaunchText(entry["player"]["name"]);
        return names;
    };
    const auto highlightTitle = [&](qint64 id) { return LaunchText(ServiceGet(u"/event/%1/highlights"_s.arg(id))[0]["title"]); };
    for (const qint64 id : {followed, other}) {
        const QString homeName = id == followed ? followedHome : otherHome;
        const QString mark = id == followed ? u"FOLLOWING"_s : u"FOLLOW"_s;

        Launch(u"openTarget=details&openId=%1"_s.arg(id));
        JOURNEY_WAIT_FOR(team, homeName);
        JOURNEY_WAIT_FOR(followMark, mark);
        // From its fourth showing on, a live form explains itself once, a moment after the details
        // show, in a dialog over the details scrolled to it: a person reads it, closes it and looks
        // up again.
        if (WaitFor(u"Live form"_s, Match::Exact, 2500)) {
            Click(u"OK"_s);
            ASSERT_TRUE(WaitGone(u"Live form"_s));
            ScrollTo(u"Today "_s, Match::StartsWith);
        }
        // The details tab's head of the match: its day and start.
        JOURNEY_WAIT_FOR(detailsHead, u"Today "_s, Match::StartsWith);

        Launch(u"openTarget=LINEUPS&openId=%1"_s.arg(id));
        JOURNEY_WAIT_FOR(lineupTeam, homeName);
        EXPECT_TRUE(WaitUntil([&] {
            const QStringList shown = VisibleTexts();
            return std::any_of(shown.begin(), shown.end(), [&](const QString& text) { return lineupNames(id).contains(text); });
        })) << "no player of the line-ups shows";
        // The sides' rows with their coaches stand under the pitch.
        EXPECT_NE(ScrollTo(u"Coach"_s, Match::Contains), nullptr) << "no coach in the line-ups list";
        EXPECT_TRUE(WaitGone(u"Today "_s, Match::StartsWith)) << "still on the details tab";

        Launch(u"openTarget=highlights&openId=%1"_s.arg(id));
        JOURNEY_WAIT_FOR(mediaTeam, homeName);
        JOURNEY_WAIT_FOR(highlight, highlightTitle(id));
        EXPECT_TRUE(WaitGone(u"Today "_s, Match::StartsWith)) << "still on the details tab";
    }

    const QString playerId = QString::number(ServiceGet(u"/event/%1/lineups"_s.arg(other))["home"][0]["player"]["id"].get<qint64>());
    Launch(u"openTarget=event-player&eventId=%1&playerId=%2"_s.arg(other).arg(playerId));
    JOURNEY_WAIT_FOR(eventPlayerTeam, otherHome);
}

// The other targets: a player (followed and not), a competition, a web address in the browser, a web
// page, a news post, the sign-in page, the favourites editor on each of its tabs, and "main" from a
// page above the home page. An id that is not a number opens nothing and is reported.
TEST_F(LaunchJourney, PageTargetsOpenTheirScreens)
{
    const Json event = MatchWithLineupsAndHighlights();
    ASSERT_TRUE(event.is_object());
    const qint64 match = event["id"].get<qint64>();
    const Json lineups = ServiceGet(u"/event/%1/lineups"_s.arg(match));
    const Json firstPlayer = lineups["home"][0]["player"];
    const Json secondPlayer = lineups["away"][0]["player"];

    // Follow a player on his page; then the target opens him from the favourites, the other by id.
    Launch(u"openTarget=player&openId=%1"_s.arg(firstPlayer["id"].get<qint64>()));
    JOURNEY_WAIT_FOR(firstName, LaunchText(firstPlayer["name"]));
    SettlePage();
    Click(u"FOLLOW"_s);
    JOURNEY_WAIT_FOR(following, u"FOLLOWING"_s);
    Launch(u"openTarget=player&openId=%1"_s.arg(firstPlayer["id"].get<qint64>()));
    JOURNEY_WAIT_FOR(storedName, LaunchText(firstPlayer["name"]));
    JOURNEY_WAIT_FOR(stillFollowing, u"FOLLOWING"_s);
    Launch(u"openTarget=player&openId=%1"_s.arg(secondPlayer["id"].get<qint64>()));
    JOURNEY_WAIT_FOR(secondName, LaunchText(secondPlayer["name"]));

    const Json live = ServiceGet(u"/list/live/football"_s);
    const Json tournament = live["tournaments"][0]["tournament"];
    Launch(u"openTarget=tournament&openId=%1"_s.arg(tournament["id"].get<int>()));
    JOURNEY_WAIT_FOR(competition, LaunchText(tournament["name"]));
    JOURNEY_WAIT_FOR(standings, u"Standings"_s);

    // A web address opens in the system browser and leaves the home page in place.
    Launch(u"openTarget=url&openUrl=https%3A%2F%2Fwww.qorvalynx.example%2Fnews%3Fid%3D3"_s);
    ASSERT_TRUE(WaitUntil([&] { return !browser.Opened.isEmpty(); }));
    EXPECT_EQ(browser.Opened.constFirst(), QUrl(u"https://www.qorvalynx.example/news?id=3"_s));
    JOURNEY_WAIT_FOR(home, u"All games"_s);

    Launch(u"openTarget=web-view&openUrl=https%3A%2F%2Fwww.qorvalynx.example%2Fterms"_s);
    JOURNEY_WAIT_FOR(address, u"https://www.qorvalynx.example/terms"_s);
    JOURNEY_WAIT_FOR(openInBrowser, u"Open in browser"_s);

    // A news post: the news page, then the post itself.
    const QString origin = u"http://127.0.0.1:%1"_s.arg(Service().Port());
    const auto feed = Service().Dispatch("GET", u"/feeds/app.rss"_s, {}, origin, {});
    const QString rss = QString::fromUtf8(feed.Body);
    const qsizetype linkAt = rss.indexOf(u"<link>"_s + origin + u"/news/"_s);
    ASSERT_GE(linkAt, 0) << rss.left(300).toStdString();
    const QString post = rss.mid(linkAt + 6, rss.indexOf(u"</link>"_s, linkAt) - linkAt - 6);
    Launch(u"openTarget=news-post&openUrl="_s + QString::fromLatin1(QUrl::toPercentEncoding(post)));
    JOURNEY_WAIT_FOR(postAddress, post);

    Launch(u"openTarget=login"_s);
    JOURNEY_WAIT_FOR(signIn, u"Sign in"_s);
    JOURNEY_WAIT_FOR(email, u"Email"_s);

    for (const auto& [target, title] : {std::pair{u"favorites-editor"_s, u"Players"_s}, std::pair{u"favorites-editor-team"_s, u"Teams"_s},
                                        std::pair{u"favorites-editor-league"_s, u"Leagues"_s}, std::pair{u"favorites-editor-player"_s, u"Players"_s}}) {
        Launch(u"openTarget="_s + target);
        // The page's head names the open tab; the followed player shows on the players tab.
        ASSERT_TRUE(WaitUntil([&] {
            const QStringList texts = VisibleTexts();
            return texts.size() > 2 && texts[1] == title;
        })) << target.toStdString() << ": " << VisibleTexts().join(u" | ").toStdString();
        if (title == u"Players"_s) {
            EXPECT_NE(WaitFor(LaunchText(firstPlayer["name"])), nullptr) << target.toStdString();
        }
    }

    // Not a number: nothing opens, and the failure reaches the exception report.
    QStringList reported;
    const auto reports = QObject::connect(&Infrastructure::ExceptionLogger::Instance(), &Infrastructure::ExceptionLogger::ExceptionOccurred,
                                          [&](const Infrastructure::ExceptionOccurredEventArgs& args) { reported << args.DiagnosticsInfo; });
    Launch(u"openTarget=tournament&openId=abc"_s);
    JOURNEY_WAIT_FOR(stillHome, u"All games"_s);
    QObject::disconnect(reports);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains(u"The launch argument is not an integer."_s)) << reported[0].toStdString();
}

// One running program: a second start of the program hands its argument to the running one, which
// comes to the front and opens the target, and the second start ends at once. Without a session bus
// the hand-over goes through the socket in the user's runtime folder (here a folder of the journey's).
TEST_F(LaunchJourney, ASecondStartHandsItsArgumentToTheRunningProgram)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString noBus = u"unix:path="_s + runtime.filePath(u"no-bus"_s);
    Platform::SingleInstance instance(Platform::ApplicationIdentity::Id(), QDBusConnection(u"qorv-journey-no-bus"_s), runtime.path());
    ASSERT_EQ(instance.Start(QString()), Platform::SingleInstance::Role::Primary);
    Host()->AcceptLaterStarts(instance);
    DismissNotices();

    const Json tournament = ServiceGet(u"/list/live/football"_s)["tournaments"][0]["tournament"];
    EXPECT_EQ(StartProgram({u"openTarget=tournament&openId=%1"_s.arg(tournament["id"].get<int>())}, runtime.path(), noBus), 0);
    JOURNEY_WAIT_FOR(competition, LaunchText(tournament["name"]));
    JOURNEY_WAIT_FOR(standings, u"Standings"_s);
    // "main" from a page above the home page goes back to it.
    EXPECT_EQ(StartProgram({u"openTarget=main"_s}, runtime.path(), noBus), 0);
    EXPECT_TRUE(WaitGone(u"Standings"_s));
    JOURNEY_WAIT_FOR(home, u"All games"_s);
    // A start without an argument only brings the program forward.
    EXPECT_EQ(StartProgram({}, runtime.path(), noBus), 0);
    JOURNEY_WAIT_FOR(stillHome, u"All games"_s);
}

// With no program running, a start is a normal launch: it holds the application and keeps running.
TEST_F(LaunchJourney, AStartWithNoRunningProgramRunsOnItsOwn)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcess program;
    program.setProcessEnvironment(ProgramEnvironment(runtime.path(), u"unix:path="_s + runtime.filePath(u"no-bus"_s)));
    program.start(QStringLiteral(QORV_PROGRAM_PATH), {u"openTarget=login"_s});
    ASSERT_TRUE(program.waitForStarted(10000));
    // It claims the application: its socket appears, and it is still running a moment later.
    EXPECT_TRUE(WaitUntil([&] { return QFile::exists(QDir(runtime.path()).filePath(Platform::ApplicationIdentity::Id() + u".socket"_s)); }));
    WaitUntil([] { return false; }, 2000);
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(10000);
}

} // namespace Qorvalynx::Journeys

#include "LaunchJourneys.moc"
