/*
 * Checks commands that wrap an action and an optional predicate for use by views. ExecuteCore and
 * CanExecuteCore turn the QVariant parameter into the command's type and throw when it does not
 * fit. Execute and CanExecute take the same path for views but hand the failure to the exception
 * logger, so nothing is thrown into the caller.
 */
#include <gtest/gtest.h>

#include "LoggedExceptions.h"

#include "TestViewModels.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/Exceptions.h"
#include "foundation/mvvm/RelayCommand.h"

#include <QSignalSpy>

using namespace Qorvalynx::Infrastructure;
using namespace Qorvalynx::Tests;
using namespace Qt::StringLiterals;

TEST(RelayCommandTest, MissingExecuteActionFailsNamingExecute)
{
    try {
        RelayCommand<> command(nullptr);
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"execute"_s);
    }
    try {
        RelayCommand<QString> command(nullptr, [](QString) { return true; });
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"execute"_s);
    }
}

TEST(RelayCommandTest, ExecuteRunsEvenWhileCanExecuteIsFalse)
{
    int runs = 0;
    RelayCommand<> command([&] { ++runs; }, [] { return false; });
    EXPECT_FALSE(command.CanExecute());
    // The predicate only informs the caller; neither way of executing asks it. A command without a
    // parameter type also ignores the 5 passed next.
    command.Execute();
    command.ExecuteCore(QVariant(5));
    EXPECT_EQ(runs, 2);

    RelayCommand<> always([] {});
    EXPECT_TRUE(always.CanExecute(QVariant()));
    EXPECT_TRUE(always.CanExecute(QVariant(u"anything"_s)));
}

TEST(RelayCommandTest, TypedCommandRefusesAParameterOfAnotherType)
{
    QString received;
    RelayCommand<QString> command([&](QString value) { received = value; }, [](QString value) { return !value.isEmpty(); });
    command.ExecuteCore(QVariant(u"go"_s));
    EXPECT_EQ(received, u"go"_s);
    EXPECT_THROW(command.ExecuteCore(QVariant(12)), InvalidCastException);
    EXPECT_THROW(command.CanExecuteCore(QVariant(12)), InvalidCastException);

    // Through the views' entry points the failure goes to the exception logger.
    Qorvalynx::Tests::LoggedExceptions spy;
    command.Execute(QVariant(12));
    // A failed check answers false, so the caller sees a disabled command. Both failures are
    // logged, and the action never received the 12.
    EXPECT_FALSE(command.CanExecute(QVariant(12)));
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(received, u"go"_s);
}

TEST(RelayCommandTest, EmptyParameterReachesAReferenceTypedActionAsEmpty)
{
    bool called = false;
    // A non-null marker that is never dereferenced, so the nullptr seen later must have come from
    // the action.
    BindableProbe* received = reinterpret_cast<BindableProbe*>(0x1);
    RelayCommand<BindableProbe*> command([&](BindableProbe* probe) {
        called = true;
        received = probe;
    });
    command.ExecuteCore(QVariant());
    EXPECT_TRUE(called);
    EXPECT_EQ(received, nullptr);

    BindableProbe probe;
    // The variant holds a QObject*, so the command has to look at the object's real class. A plain
    // QObject is therefore refused below.
    command.ExecuteCore(QVariant::fromValue<QObject*>(&probe));
    EXPECT_EQ(received, &probe);
    QObject notAProbe;
    EXPECT_THROW(command.ExecuteCore(QVariant::fromValue<QObject*>(&notAProbe)), InvalidCastException);

    // Starts non-empty so that the assignment of an empty pointer is visible.
    TestEventPtr event = std::make_shared<TestEvent>();
    RelayCommand<TestEventPtr> records([&](TestEventPtr value) { event = value; });
    records.ExecuteCore(QVariant());
    EXPECT_EQ(event, nullptr);
}

TEST(RelayCommandTest, RaiseCanExecuteChangedCallsSubscribersAtOnce)
{
    RelayCommand<> command([] {});
    command.RaiseCanExecuteChanged(); // nobody subscribed: nothing happens
    QSignalSpy spy(&command, &ICommand::CanExecuteChanged);
    command.RaiseCanExecuteChanged();
    EXPECT_EQ(spy.count(), 1);
}
