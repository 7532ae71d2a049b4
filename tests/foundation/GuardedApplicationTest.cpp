// The program's application object reports an exception that escapes anything an event runs and
// goes on. Those tests run in the executable started with "--guarded-app" (a test of its own in
// CTest); with the plain application object they are skipped. A method QML calls guards itself.
#include <gtest/gtest.h>

#include "GuardedApplicationProbe.h"
#include "LoggedExceptions.h"
#include "common/WaitUntil.h"

#include "foundation/infrastructure/GuardedApplication.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QTimer>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using Qorvalynx::Infrastructure::GuardedApplication;
using Qorvalynx::Tests::LoggedExceptions;
using Thrower = Qorvalynx::Tests::GuardedApplicationProbe;
using Qorvalynx::Tests::WaitUntil;

int Thrower::failGuarded(const QString& message)
try {
    return fail(message);
}
QORV_QML_CATCH(-1)

namespace {

class GuardedApplicationQmlTest : public ::testing::Test
{
protected:
    LoggedExceptions logged;
};

class GuardedApplicationTest : public GuardedApplicationQmlTest
{
protected:
    void SetUp() override
    {
        if (!qobject_cast<GuardedApplication*>(QCoreApplication::instance()))
            GTEST_SKIP() << "runs with --guarded-app";
    }
};

} // namespace

TEST_F(GuardedApplicationTest, AnExceptionFromAnEventHandlerOrAQueuedSlotIsReportedAndTheLoopGoesOn)
{
    Thrower thrower;
    QCoreApplication::postEvent(&thrower, new QEvent(Thrower::FailingEvent));
    QMetaObject::invokeMethod(&thrower, [&] { thrower.Fail(u"queued call failed"_s); }, Qt::QueuedConnection);
    // A direct connection runs inside the event that emits.
    QObject::connect(&thrower, &Thrower::Poked, &thrower, [&](const QString& message) { thrower.Fail(message); });
    QTimer::singleShot(0, &thrower, [&] { emit thrower.Poked(u"slot of a signal failed"_s); });
    bool after = false;
    QTimer::singleShot(5, [&] { after = true; });

    ASSERT_TRUE(WaitUntil([&] { return after && logged.count() >= 3; }));
    EXPECT_EQ(logged.messages,
              (std::vector<QString>{u"event handler failed"_s, u"queued call failed"_s, u"slot of a signal failed"_s}));
}

TEST_F(GuardedApplicationQmlTest, AMethodQmlCallsReportsItsExceptionAndTheEngineStillRuns)
{
    QQmlEngine engine;
    Thrower thrower;
    engine.rootContext()->setContextProperty(u"thrower"_s, &thrower);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        QtObject {
            property int result: 0
            property int failed: 0
            property string failedText
            property bool done: false
            property Timer failing: Timer {
                interval: 1; running: true
                onTriggered: {
                    failed = thrower.failGuarded("called from QML")
                    thrower.failGuardedVoid("void method called from QML")
                    failedText = thrower.failInCallable("callable called from QML")
                }
            }
            property Timer later: Timer {
                interval: 30; running: true
                onTriggered: { result = thrower.twice(21); done = true }
            }
        }
    )",
                      QUrl(u"qrc:/guarded.qml"_s));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();

    ASSERT_TRUE(WaitUntil([&] { return root->property("done").toBool(); }));
    // Each call returned its fallback and the handler went on to the next line.
    EXPECT_EQ(thrower.calls, 3);
    EXPECT_EQ(logged.messages, (std::vector<QString>{u"called from QML"_s, u"void method called from QML"_s,
                                                     u"callable called from QML"_s}));
    EXPECT_EQ(root->property("failed").toInt(), -1);
    EXPECT_EQ(root->property("failedText").toString(), u"fallback"_s);
    EXPECT_EQ(root->property("result").toInt(), 42);
    // The engine evaluates as before.
    QQmlExpression expression(engine.rootContext(), root.get(), u"thrower.twice(result)"_s);
    EXPECT_EQ(expression.evaluate().toInt(), 84);
}
