#include "platform/desktop/ApplicationIdentity.h"
#include "platform/desktop/DesktopToastNotifier.h"

#include "common/WaitUntil.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantMap>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ToastNotifierTests {

// A notification server on the session bus that records what it is asked.
class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList Summaries;
    QStringList Bodies;
    QStringList Capabilities{u"actions"_s, u"body"_s, u"body-markup"_s};
    QList<QStringList> Actions;
    QList<uint> Closed;
    QStringList Icons;
    QList<QVariantMap> Hints;

public slots:
    uint Notify(const QString&, uint, const QString& icon, const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int)
    {
        Bodies.append(body);
        Icons.append(icon);
        Hints.append(hints);
        Summaries.append(summary);
        Actions.append(actions);
        return uint(Summaries.size());
    }
    void CloseNotification(uint id) { Closed.append(id); }
    QStringList GetCapabilities() { return Capabilities; }
};

using Qorvalynx::Platform::ApplicationIdentity;
using Qorvalynx::Tests::WaitUntil;
using Notifier = Qorvalynx::Platform::DesktopToastNotifier;

// The tests run under dbus-run-session (their own CTest entry) with the fake server on that private
// bus, and are skipped without one. The server leaves the bus after each test, passed or failed.
class DesktopToastNotifier : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!bus.isConnected() || bus.interface()->isServiceRegistered(u"org.freedesktop.Notifications"_s))
            GTEST_SKIP() << "needs a private session bus (dbus-run-session)";
        _onBus = true;
        ASSERT_TRUE(bus.registerObject(u"/org/freedesktop/Notifications"_s, &server, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(bus.registerService(u"org.freedesktop.Notifications"_s));
    }

    void TearDown() override
    {
        if (!_onBus)
            return;
        bus.unregisterService(u"org.freedesktop.Notifications"_s);
        bus.unregisterObject(u"/org/freedesktop/Notifications"_s);
    }

    QDBusConnection bus = QDBusConnection::sessionBus();
    FakeNotificationServer server;

private:
    bool _onBus = false;
};

// In the namespace: the fixture, not the notifier class, is the suite.
TEST_F(DesktopToastNotifier, ShowsRoutesTheDefaultActionAndRemovesAGroup)
{
    QStringList launched;
    Notifier notifier([&](const QString& launch) { launched.append(launch); });
    notifier.Show({u"<toast/>"_s, u"<b>Goal</b>"_s, u"1 - 0"_s, u"openTarget=details&openId=5"_s, u"5"_s});
    notifier.Show({u"<toast/>"_s, u"Other"_s, QString(), QString(), u"6"_s});
    ASSERT_TRUE(WaitUntil([&] { return server.Summaries.size() == 2; }));
    EXPECT_EQ(server.Summaries[0], u"<b>Goal</b>"_s);
    EXPECT_EQ(server.Actions[0], (QStringList{u"default"_s, u"Open"_s}));
    EXPECT_TRUE(server.Actions[1].isEmpty());
    // Each names the application: its icon in the icon theme and its desktop entry.
    const QString id = ApplicationIdentity::Id();
    EXPECT_EQ(server.Icons, (QStringList{id, id}));
    EXPECT_EQ(server.Hints[0].value(u"desktop-entry"_s).toString(), id);
    // Let the notifier take the ids of the replies.
    QDeadlineTimer settle(300);
    while (!settle.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    QDBusMessage invoked = QDBusMessage::createSignal(u"/org/freedesktop/Notifications"_s, u"org.freedesktop.Notifications"_s,
                                                      u"ActionInvoked"_s);
    invoked << uint(1) << u"default"_s;
    bus.send(invoked);
    QDBusMessage foreign = QDBusMessage::createSignal(u"/org/freedesktop/Notifications"_s, u"org.freedesktop.Notifications"_s,
                                                      u"ActionInvoked"_s);
    foreign << uint(99) << u"default"_s;
    bus.send(foreign);
    ASSERT_TRUE(WaitUntil([&] { return !launched.isEmpty(); }));
    EXPECT_EQ(launched, QStringList{u"openTarget=details&openId=5"_s});

    notifier.RemoveGroup(u"5"_s);
    ASSERT_TRUE(WaitUntil([&] { return !server.Closed.isEmpty(); }));
    EXPECT_EQ(server.Closed, QList<uint>{1});
}

// Texts from a push show literally: the summary is plain text to every server, a body is escaped
// only for a server that reads markup in it.
TEST_F(DesktopToastNotifier, TextsShowLiterallyWhateverTheServerReads)
{
    const QString markup = u"1 - 0 <img src=x><b>bold</b>&amp;<a href=\"https://example.invalid/\">link</a>"_s;
    const QString escaped = u"1 - 0 &lt;img src=x&gt;&lt;b&gt;bold&lt;/b&gt;&amp;amp;&lt;a href=&quot;https://example.invalid/&quot;&gt;link&lt;/a&gt;"_s;
    for (const bool reads : {true, false}) {
        server.Capabilities = reads ? QStringList{u"body"_s, u"body-markup"_s} : QStringList{u"body"_s};
        server.Bodies.clear();
        server.Summaries.clear();
        Notifier notifier;
        notifier.StartListening();
        // The server's answer about markup arrives first.
        QDeadlineTimer settle(300);
        while (!settle.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        notifier.Show({u"<toast/>"_s, u"<b>Goal</b> & more"_s, markup, QString(), QString()});
        ASSERT_TRUE(WaitUntil([&] { return server.Bodies.size() == 1; }));
        EXPECT_EQ(server.Summaries[0], u"<b>Goal</b> & more"_s);
        EXPECT_EQ(server.Bodies[0], reads ? escaped : markup) << (reads ? "body-markup" : "no body-markup");
    }
}

} // namespace ToastNotifierTests

#include "DesktopToastNotifierTest.moc"
