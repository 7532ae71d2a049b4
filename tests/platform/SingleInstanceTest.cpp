#include "platform/desktop/ApplicationIdentity.h"
#include "platform/desktop/SingleInstance.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QFile>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>

using namespace Qorvalynx::Platform;
using namespace Qt::StringLiterals;

namespace {

// A unique id per run, so that a test never meets a real program on the bus.
QString TestApplicationId()
{
    return u"org.qorvalynx.Test.SingleInstance%1"_s.arg(QCoreApplication::applicationPid());
}

// Runs a later start on its own thread (a second program would be its own process) while this
// thread answers; returns the later start's role.
SingleInstance::Role StartElsewhere(const std::function<SingleInstance::Role()>& start)
{
    std::atomic<int> role{-1};
    QThread* thread = QThread::create([&] { role = static_cast<int>(start()); });
    thread->start();
    QDeadlineTimer deadline(10000);
    while (!thread->isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    thread->wait();
    delete thread;
    // Let the answer's queued work run.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return static_cast<SingleInstance::Role>(role.load());
}

} // namespace

TEST(SingleInstanceIdentity, ObjectPathFollowsTheApplicationId)
{
    EXPECT_EQ(ApplicationIdentity::ObjectPath(u"org.qorvalynx.Qorvalynx"_s), u"/org/qorvalynx/Qorvalynx"_s);
    EXPECT_EQ(ApplicationIdentity::ObjectPath(u"org.my-app.Live"_s), u"/org/my_app/Live"_s);
}

// Without a session bus: a socket readable by the user only. Later starts hand over; the first
// start's handler gets them, also those that came before it was set.
TEST(SingleInstanceSocket, LaterStartsHandOverTheirArgumentsThroughTheSocket)
{
    QTemporaryDir folder;
    const QDBusConnection noBus(u"qorv-no-bus"_s);
    ASSERT_FALSE(noBus.isConnected());
    const QString id = TestApplicationId();

    SingleInstance first(id, noBus, folder.path());
    ASSERT_EQ(first.Start(u"openTarget=main"_s), SingleInstance::Role::Primary);
    EXPECT_FALSE(first.UsesBus());
    EXPECT_EQ(QFile::permissions(first.SocketPath()) & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFile::Permissions());

    auto later = [&](const QString& arguments) {
        return StartElsewhere([&] {
            SingleInstance second(id, noBus, folder.path());
            return second.Start(arguments);
        });
    };
    EXPECT_EQ(later(u"openTarget=details&openId=42"_s), SingleInstance::Role::HandedOver);

    QStringList received;
    first.SetActivationHandler([&](const QString& arguments) { received << arguments; });
    EXPECT_EQ(received, QStringList{u"openTarget=details&openId=42"_s});
    EXPECT_EQ(later(QString()), SingleInstance::Role::HandedOver);
    EXPECT_EQ(received, (QStringList{u"openTarget=details&openId=42"_s, QString()}));

    // An argument longer than any launch argument is refused, but the start still ends.
    EXPECT_EQ(later(QString(SingleInstance::MaximumArgumentLength + 1, u'a')), SingleInstance::Role::HandedOver);
    EXPECT_EQ(received.size(), 2);
}

TEST(SingleInstanceSocket, ASocketLeftBehindIsTakenOver)
{
    QTemporaryDir folder;
    const QDBusConnection noBus(u"qorv-no-bus"_s);
    const QString id = TestApplicationId();
    // A program that ended without closing its socket leaves the file behind.
    QFile left(QDir(folder.path()).filePath(id + u".socket"_s));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    SingleInstance instance(id, noBus, folder.path());
    instance.HandOverTimeoutMs = 500;
    EXPECT_EQ(instance.Start(u"openTarget=main"_s), SingleInstance::Role::Primary);
}

// On the session bus (the dbus test entry runs it under dbus-run-session): the first start owns the
// id and answers org.freedesktop.Application; a later start hands over with Open or Activate.
TEST(SingleInstanceBus, LaterStartsHandOverOnTheSessionBus)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "needs a session bus (dbus-run-session)";
    const QString id = TestApplicationId();

    auto first = std::make_unique<SingleInstance>(id, bus, QString());
    ASSERT_EQ(first->Start(QString()), SingleInstance::Role::Primary);
    EXPECT_TRUE(first->UsesBus());
    EXPECT_TRUE(bus.interface()->isServiceRegistered(id).value());
    QStringList received;
    first->SetActivationHandler([&](const QString& arguments) { received << arguments; });

    auto later = [&](const QString& arguments) {
        return StartElsewhere([&] {
            // Its own connection, as another process has.
            const QString name = u"qorv-later-%1"_s.arg(quintptr(QThread::currentThreadId()));
            SingleInstance::Role role;
            {
                QDBusConnection own = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
                SingleInstance second(id, own, QString());
                role = second.Start(arguments);
            }
            QDBusConnection::disconnectFromBus(name);
            return role;
        });
    };
    EXPECT_EQ(later(u"openTarget=lineups&openId=7"_s), SingleInstance::Role::HandedOver);
    EXPECT_EQ(later(QString()), SingleInstance::Role::HandedOver);
    EXPECT_EQ(received, (QStringList{u"openTarget=lineups&openId=7"_s, QString()}));

    // Once the first has ended, the next start holds the id.
    first.reset();
    EXPECT_FALSE(bus.interface()->isServiceRegistered(id).value());
    SingleInstance next(id, bus, QString());
    EXPECT_EQ(next.Start(QString()), SingleInstance::Role::Primary);
}
