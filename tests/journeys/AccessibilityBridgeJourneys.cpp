// The program read through the accessibility bridge a screen reader uses on the desktop (AT-SPI
// over D-Bus): the real program in a process of its own, on a display of its own, on the journey's
// private session bus with its accessibility bus; the journey walks the tree the bridge offers as
// a screen reader walks it.
#include "Journey.h"

#include "localization/Strings.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QProcess>
#include <QRegularExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using Json = nlohmann::json;

namespace Qorvalynx::Journeys {

namespace {

// An accessible object on the bus: the connection that serves it and its path.
struct BusObject
{
    QString service;
    QDBusObjectPath path;
};

const QDBusArgument& operator>>(const QDBusArgument& argument, BusObject& object)
{
    argument.beginStructure();
    argument >> object.service >> object.path;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const BusObject& object)
{
    argument.beginStructure();
    argument << object.service << object.path;
    argument.endStructure();
    return argument;
}

} // namespace

} // namespace Qorvalynx::Journeys

Q_DECLARE_METATYPE(Qorvalynx::Journeys::BusObject)

namespace Qorvalynx::Journeys {

namespace {

constexpr auto AccessibleInterface = "org.a11y.atspi.Accessible";

// AT-SPI's state bits that say an object shows.
constexpr int StateShowing = 25;
constexpr int StateVisible = 30;

// The AT-SPI roles the program's objects take that a screen reader reads out by name.
bool NeedsName(const QString& roleName)
{
    static const QStringList named = {u"push button"_s, u"check box"_s, u"radio button"_s, u"page tab"_s, u"list item"_s,
                                      u"menu item"_s, u"label"_s, u"heading"_s, u"alert"_s, u"notification"_s,
                                      u"combo box"_s, u"link"_s, u"toggle button"_s};
    return named.contains(roleName) || roleName.startsWith(u"alert"_s);
}

struct BridgeNode
{
    QString role;
    QString name;
    bool showing = false;
};

class Bridge
{
public:
    explicit Bridge(const QString& address) : _bus(QDBusConnection::connectToBus(address, u"qorv-journey-a11y"_s)) {}
    ~Bridge() { QDBusConnection::disconnectFromBus(u"qorv-journey-a11y"_s); }

    bool IsConnected() const { return _bus.isConnected(); }

    QList<BusObject> Children(const BusObject& object) const
    {
        QDBusMessage call = QDBusMessage::createMethodCall(object.service, object.path.path(), QString::fromLatin1(AccessibleInterface),
                                                           u"GetChildren"_s);
        const QDBusReply<QList<BusObject>> reply = _bus.call(call, QDBus::Block, 5000);
        return reply.isValid() ? reply.value() : QList<BusObject>();
    }

    BridgeNode Read(const BusObject& object) const
    {
        BridgeNode node;
        const QString path = object.path.path();
        const QDBusReply<QString> role = _bus.call(
            QDBusMessage::createMethodCall(object.service, path, QString::fromLatin1(AccessibleInterface), u"GetRoleName"_s), QDBus::Block, 5000);
        node.role = role.value();
        QDBusMessage nameCall = QDBusMessage::createMethodCall(object.service, path, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
        nameCall << QString::fromLatin1(AccessibleInterface) << u"Name"_s;
        const QDBusReply<QDBusVariant> name = _bus.call(nameCall, QDBus::Block, 5000);
        node.name = name.isValid() ? name.value().variant().toString() : QString();
        const QDBusReply<QList<uint>> states = _bus.call(
            QDBusMessage::createMethodCall(object.service, path, QString::fromLatin1(AccessibleInterface), u"GetState"_s), QDBus::Block, 5000);
        if (states.isValid() && !states.value().isEmpty()) {
            const quint64 bits = quint64(states.value().value(0)) | (quint64(states.value().value(1)) << 32);
            node.showing = (bits >> StateShowing & 1) && (bits >> StateVisible & 1);
        }
        return node;
    }

    // The tree of every application on the bus, depth first.
    QList<BridgeNode> Tree() const
    {
        QList<BridgeNode> nodes;
        const std::function<void(const BusObject&, int)> walk = [&](const BusObject& object, int depth) {
            if (depth > 80)
                return;
            nodes << Read(object);
            for (const BusObject& child : Children(object))
                walk(child, depth + 1);
        };
        const BusObject registry{u"org.a11y.atspi.Registry"_s, QDBusObjectPath(u"/org/a11y/atspi/accessible/root"_s)};
        for (const BusObject& application : Children(registry))
            walk(application, 0);
        return nodes;
    }

private:
    QDBusConnection _bus;
};

QString Describe(const QList<BridgeNode>& nodes)
{
    QStringList lines;
    for (const BridgeNode& node : nodes)
        lines << node.role + u" \""_s + node.name + u"\""_s + (node.showing ? QString() : u" (not showing)"_s);
    return lines.join(u'\n');
}

} // namespace

// Needs its own session bus (the qorv_journeys.AccessibilityBridgeJourney entry runs it under
// dbus-run-session), a display server (Xvfb: the bridge is the desktop platform's, which the
// offscreen platform has not) and the accessibility bus's launcher.
class AccessibilityBridgeJourney : public Journey
{
protected:
    AccessibilityBridgeJourney() { ServiceClockRuns = false; }

    void SetUp() override
    {
        qDBusRegisterMetaType<BusObject>();
        qDBusRegisterMetaType<QList<BusObject>>();
        qDBusRegisterMetaType<QMap<QString, QString>>();
        if (!qEnvironmentVariableIsSet("QORV_JOURNEY_PRIVATE_BUS"))
            GTEST_SKIP() << "needs a private session bus (the qorv_journeys.AccessibilityBridgeJourney entry)";
        if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty())
            GTEST_SKIP() << "needs Xvfb (scripts/setup installs it)";
        Journey::SetUp();
    }

    void TearDown() override
    {
        if (_program.state() != QProcess::NotRunning) {
            _program.kill();
            _program.waitForFinished(10000);
        }
        if (_display.state() != QProcess::NotRunning) {
            _display.terminate();
            if (!_display.waitForFinished(5000))
                _display.kill();
        }
        Journey::TearDown();
    }

    // Starts a display server of the journey's own; its display name (":N"), or empty.
    QString StartDisplay()
    {
        _display.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s, u"-screen"_s, u"0"_s, u"1280x1024x24"_s});
        if (!_display.waitForStarted(10000))
            return {};
        QByteArray number;
        WaitUntil([&] {
            number += _display.readAllStandardOutput();
            return number.contains('\n') || _display.state() == QProcess::NotRunning;
        }, 10000);
        number = number.trimmed();
        return number.isEmpty() ? QString() : u":"_s + QString::fromLatin1(number);
    }

    // The address of the session's accessibility bus, its launcher started (by the session bus) with
    // the journey's display and a runtime folder of its own; empty when there is none.
    QString AccessibilityBus(const QString& display)
    {
        QDBusConnection session = QDBusConnection::sessionBus();
        QDBusMessage environment = QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s,
                                                                  u"org.freedesktop.DBus"_s, u"UpdateActivationEnvironment"_s);
        environment << QVariant::fromValue(QMap<QString, QString>{{u"DISPLAY"_s, display}, {u"XDG_RUNTIME_DIR"_s, _runtime.path()}});
        session.call(environment, QDBus::Block, 5000);
        QDBusInterface launcher(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s, u"org.a11y.Bus"_s, session);
        const QDBusReply<QString> address = launcher.call(u"GetAddress"_s);
        return address.isValid() ? address.value() : QString();
    }

    // Starts the real program with the launch argument, on the display, with the bridge on.
    bool StartProgram(const QString& display, const QString& argument)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        environment.insert(u"DISPLAY"_s, display);
        environment.insert(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
        environment.insert(u"XDG_RUNTIME_DIR"_s, _runtime.path());
        _program.setProcessEnvironment(environment);
        _program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        _program.start(QStringLiteral(QORV_PROGRAM_PATH), {argument});
        return _program.waitForStarted(10000);
    }

    QTemporaryDir _runtime;
    QProcess _display;
    QProcess _program;
};

// A live match's page, read through the bridge: the window is named by the match; its header's
// teams, score and status are labels named by what they show, as the page shows them to the eye;
// and nothing on the tree that shows is without a name.
TEST_F(AccessibilityBridgeJourney, AScreenReaderReadsTheMatchPageThroughTheBridge)
{
    const QList<Json> live = EventsOf(ServiceGet(u"/list/live/football"_s));
    ASSERT_FALSE(live.isEmpty());
    const qint64 id = live.first()["id"].get<qint64>();
    const QString launch = u"openTarget=details&openId=%1"_s.arg(id);

    // What a sighted person reads in the header of that page.
    StopApp();
    StartApp(launch);
    DismissNotices();
    QStringList header;
    for (const QString& part : {u"HomeTeamName"_s, u"Score"_s, u"Status"_s, u"AwayTeamName"_s}) {
        QQuickItem* item = nullptr;
        WaitUntil([&] {
            item = nullptr;
            std::function<void(QQuickItem*)> find = [&](QQuickItem* at) {
                if (at->objectName() == part && at->isVisible())
                    item = at;
                for (QQuickItem* child : at->childItems())
                    if (!item)
                        find(child);
            };
            find(Window()->contentItem());
            return item && !item->property("text").toString().trimmed().isEmpty();
        });
        ASSERT_NE(item, nullptr) << qPrintable(part);
        header << item->property("text").toString().trimmed();
    }
    const QString title = Localization::Strings::WindowTitleOfPage().arg(Localization::Strings::AccessibleMatchTitle().arg(header[0], header[3]));
    StopApp();

    ASSERT_TRUE(_runtime.isValid());
    const QString display = StartDisplay();
    ASSERT_FALSE(display.isEmpty()) << "Xvfb did not start";
    const QString address = AccessibilityBus(display);
    if (address.isEmpty())
        GTEST_SKIP() << "no accessibility bus on the session bus (at-spi2-core: scripts/setup installs it)";
    Bridge bridge(address);
    ASSERT_TRUE(bridge.IsConnected()) << qPrintable(address);
    // The registry, there before the program registers with it.
    bridge.Children({u"org.a11y.atspi.Registry"_s, QDBusObjectPath(u"/org/a11y/atspi/accessible/root"_s)});
    ASSERT_TRUE(StartProgram(display, launch));

    // The page's header, once it has arrived (the status, say, may show a moment after the teams).
    QList<BridgeNode> tree;
    const auto has = [&tree](const QString& role, const QString& name) {
        return std::any_of(tree.begin(), tree.end(), [&](const BridgeNode& node) { return node.showing && node.role == role && node.name == name; });
    };
    // The clock of a match in progress runs on to the second: the status is the same but for it.
    const auto sameStatus = [](const QString& shown, const QString& read) {
        static const QRegularExpression clock(u"\\d+:\\d\\d"_s);
        QString a = shown, b = read;
        return a.replace(clock, u"#"_s) == b.replace(clock, u"#"_s);
    };
    const auto hasStatus = [&] {
        return std::any_of(tree.begin(), tree.end(), [&](const BridgeNode& node) {
            return node.showing && node.role == u"label"_s && sameStatus(header[2], node.name);
        });
    };
    const auto whole = [&] {
        return has(u"frame"_s, title) && has(u"label"_s, header[0]) && has(u"label"_s, header[1]) && has(u"label"_s, header[3]) && hasStatus();
    };
    EXPECT_TRUE(WaitUntil([&] { tree = bridge.Tree(); return whole(); }, 30000))
        << "the window \"" << qPrintable(title) << "\" with " << qPrintable(header.join(u" | ")) << " not on the bridge's tree:\n"
        << qPrintable(Describe(tree));

    QStringList unnamed;
    for (const BridgeNode& node : tree)
        if (node.showing && NeedsName(node.role) && node.name.trimmed().isEmpty())
            unnamed << node.role;
    EXPECT_TRUE(unnamed.isEmpty()) << "objects without a name that show: " << qPrintable(unnamed.join(u", "));
}

} // namespace Qorvalynx::Journeys
