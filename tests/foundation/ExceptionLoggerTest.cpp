/*
 * Checks the diagnostic text composed for an exception and the routes by which failures arrive at
 * the logger. A fixture installs fixed device facts, so most report lines can be compared exactly,
 * and two small parsers pick line names and values out of the text. The report tests call the
 * composing function directly; the later ones watch the logger's signal while exceptions come from
 * direct calls, a timer, a command, a queued action and a detached task. Both the device facts and
 * the logger are shared by the process, so the facts are reset after each test and each spy counts
 * only from its own creation.
 */
#include <gtest/gtest.h>

#include "foundation/helpers/DeviceInfo.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/AggregateException.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/QtTimerFactory.h"
#include "foundation/mvvm/RelayCommand.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;
using Qorvalynx::Helpers::DeviceInfo;
using Qorvalynx::Helpers::IDeviceFacts;
using Qorvalynx::Infrastructure::AggregateException;
using Qorvalynx::Infrastructure::ExceptionLogger;
using Qorvalynx::Infrastructure::ExceptionOccurredEventArgs;

namespace {

// Supplies constant figures, chosen so that rounding and formatting in the report show up in the
// expected text.
class StubDeviceFacts final : public IDeviceFacts
{
public:
    // Makes the three memory queries throw while the others, free space included, go on answering.
    bool failMemory = false;
    QByteArray MachineId() const override { return "id"; }
    QString SystemManufacturer() const override { return u"Contoso"_s; }
    QString SystemProductName() const override { return u"Model 7"_s; }
    QString DeviceFamily() const override { return u"Linux.Desktop"_s; }
    // Four 16-bit parts packed into one number: 10 * 2^48 + 0 * 2^32 + 14393 * 2^16 + 693, which
    // the report shows as 10.0.14393.693.
    quint64 DeviceFamilyVersion() const override { return 2814750710366901ULL; }
    QString ProcessorArchitecture() const override { return u"X64"_s; }
    // One byte short of 1537 MB, so rounding to the nearest would show 1537 and only dropping the
    // remainder gives 1536.
    quint64 AppMemoryUsageLimit() const override { Fail(); return 1536ULL * 1048576ULL + 1048575ULL; }
    quint64 AppMemoryUsage() const override { Fail(); return 200ULL * 1048576ULL + 5; }
    QString AppMemoryUsageLevel() const override { Fail(); return u"Medium"_s; }
    quint64 FreeSpace() const override { return 4096ULL * 1048576ULL; }

private:
    void Fail() const
    {
        if (failMemory)
            throw std::runtime_error("memory figures unavailable");
    }
};

class ExceptionLoggerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture keeps its own pointer to the installed object, so a test can switch
        // failMemory on after set-up and the report sees it.
        facts = std::make_shared<StubDeviceFacts>();
        DeviceInfo::SetDeviceFacts(facts);
    }
    // Takes the stub out again, so that later tests do not read its figures.
    void TearDown() override { DeviceInfo::SetDeviceFacts(nullptr); }

    // The names of the report's top-level lines, in order.
    static QStringList LineNames(const QString& report)
    {
        QStringList names;
        // Lines of inner exceptions start with spaces, so anchoring the bracket to the line start
        // leaves them out.
        static const QRegularExpression line(u"^\\[([^\\]]+)\\]:\\["_s, QRegularExpression::MultilineOption);
        for (auto it = line.globalMatch(report); it.hasNext();)
            names << it.next().captured(1);
        return names;
    }

    // Returns the text between the brackets of a top-level line, or an empty string when no such
    // line matches. A value running over several lines, such as a nested inner exception, does not
    // match either, because the closing bracket must stand on the same line.
    static QString Value(const QString& report, const QString& name)
    {
        // The name is escaped because some names contain parentheses, as in "AppMemoryLimit(Mb)".
        // The \r belongs to the pattern because report lines end in \r\n and $ matches just before
        // the \n.
        const QRegularExpression line(u"^\\["_s + QRegularExpression::escape(name) + u"\\]:\\[(.*)\\]\\r$"_s,
                                      QRegularExpression::MultilineOption);
        return line.match(report).captured(1);
    }

    std::shared_ptr<StubDeviceFacts> facts;
};

// Builds a chain three deep: a runtime_error "outer" holding a logic_error "middle" holding an
// out_of_range "innermost".
std::exception_ptr Nested()
{
    try {
        try {
            try {
                throw std::out_of_range("innermost");
            } catch (...) {
                // Must be called inside the handler, since it attaches the exception being handled
                // at that moment.
                std::throw_with_nested(std::logic_error("middle"));
            }
        } catch (...) {
            std::throw_with_nested(std::runtime_error("outer"));
        }
    } catch (...) {
        return std::current_exception();
    }
    // Not reached, because the try block above is left only by an exception.
    return nullptr;
}

} // namespace

TEST_F(ExceptionLoggerTest, ReportHasTheFourteenLinesInOrder)
{
    // The time is passed in as a fixed UTC value, so the date line can be compared exactly.
    const QString report = ExceptionLogger::ComposeDiagnosticInfo(
        std::make_exception_ptr(std::runtime_error("boom")), QDateTime(QDate(2024, 3, 1), QTime(9, 5, 7), Qt::UTC));
    EXPECT_EQ(LineNames(report),
              (QStringList{u"OccurrenceDate"_s, u"Type"_s, u"ExceptionMessage"_s, u"StackTrace"_s,
                           u"InnerException"_s, u"Culture"_s, u"DeviceManufacturer"_s, u"DeviceModel"_s,
                           u"OSVersion"_s, u"NetworkType"_s, u"AppMemoryLimit(Mb)"_s, u"AppMemoryUsageLevel"_s,
                           u"AppCurrentMemoryUsage(Mb)"_s, u"IsoStorageAvailableSpace(Mb)"_s}));
    EXPECT_TRUE(report.endsWith(u"\r\n"_s));
    EXPECT_EQ(Value(report, u"OccurrenceDate"_s), u"2024.03.01 09:05:07"_s);
    // The type is given without its std:: prefix.
    EXPECT_EQ(Value(report, u"Type"_s), u"runtime_error"_s);
    EXPECT_EQ(Value(report, u"ExceptionMessage"_s), u"boom"_s);
    EXPECT_EQ(Value(report, u"InnerException"_s), u"none"_s);
    EXPECT_EQ(Value(report, u"DeviceManufacturer"_s), u"Contoso"_s);
    // The model line puts the manufacturer in front of the product name.
    EXPECT_EQ(Value(report, u"DeviceModel"_s), u"Contoso Model 7"_s);
    // Joins the family with its dot turned into a space, the unpacked version and the processor
    // architecture.
    EXPECT_EQ(Value(report, u"OSVersion"_s), u"Linux Desktop 10.0.14393.693 X64"_s);
    // Megabytes are whole: remainders dropped.
    EXPECT_EQ(Value(report, u"AppMemoryLimit(Mb)"_s), u"1536"_s);
    EXPECT_EQ(Value(report, u"AppCurrentMemoryUsage(Mb)"_s), u"200"_s);
    EXPECT_EQ(Value(report, u"AppMemoryUsageLevel"_s), u"Medium"_s);
    EXPECT_EQ(Value(report, u"IsoStorageAvailableSpace(Mb)"_s), u"4096"_s);
}

TEST_F(ExceptionLoggerTest, InnerExceptionsAreIndentedTwoSpacesPerLevel)
{
    const QString report = ExceptionLogger::ComposeDiagnosticInfo(Nested());
    EXPECT_EQ(Value(report, u"Type"_s), u"runtime_error"_s);
    // Each level adds two spaces and leaves its bracket open until the innermost one is written.
    // That is why the last line ends in three: one closes "none", one the middle exception's entry
    // and one the outer one's.
    const QString expectedInner = u"[InnerException]:[\r\n"
                                  "  [Type]:[logic_error]\r\n"
                                  "  [Message]:[middle]\r\n"
                                  "  [StackTrace]:[]\r\n"
                                  "  [InnerException]:[\r\n"
                                  "    [Type]:[out_of_range]\r\n"
                                  "    [Message]:[innermost]\r\n"
                                  "    [StackTrace]:[]\r\n"
                                  "    [InnerException]:[none]]]\r\n"_s;
    EXPECT_TRUE(report.contains(expectedInner)) << report.toStdString();
}

TEST_F(ExceptionLoggerTest, ReportsCarryNoAbsoluteFilePaths)
{
    const QString home = QDir::homePath();
    // Built from the real home folder, so the check holds for whichever account runs it.
    const QString database = home + u"/.local/share/Qorvalynx/Qorvalynx/qorvDB.sqlite"_s;
    std::exception_ptr error;
    try {
        try {
            throw std::runtime_error(QString(u"Cannot open database \""_s + database + u"\": disk I/O error"_s).toStdString());
        } catch (...) {
            std::throw_with_nested(std::logic_error("The temporary folder cannot be created: /tmp/qorv-ann/temp and file:///var/lib/ann/x.png"));
        }
    } catch (...) {
        error = std::current_exception();
    }
    const QString report = ExceptionLogger::ComposeDiagnosticInfo(error);
    EXPECT_FALSE(report.contains(home + u'/')) << report.toStdString();
    EXPECT_FALSE(report.contains(u"/tmp/"_s)) << report.toStdString();
    EXPECT_FALSE(report.contains(u"/var/lib/"_s)) << report.toStdString();
    // What the report keeps: the file's own name, and where it was relative to the home folder.
    EXPECT_EQ(Value(report, u"ExceptionMessage"_s), u"The temporary folder cannot be created: .../temp and .../x.png"_s);
    // A path below the home folder keeps its relative part behind "~", whereas one elsewhere
    // shrinks to ".../" and its last component.
    EXPECT_TRUE(report.contains(u"[Message]:[Cannot open database \"~/.local/share/Qorvalynx/Qorvalynx/qorvDB.sqlite\": disk I/O error]"_s))
        << report.toStdString();
    // Web addresses and relative paths are not paths of this machine.
    EXPECT_EQ(ExceptionLogger::WithoutFilePaths(u"GET https://api.example/mobile/v4/list failed; see docs/a.md"_s),
              u"GET https://api.example/mobile/v4/list failed; see docs/a.md"_s);
    // Whatever precedes a path, it goes.
    const std::pair<QString, QString> cases[] = {
        {u"/etc/passwd"_s, u".../passwd"_s},
        {u"open:/var/lib/x"_s, u"open:.../x"_s},
        {u"a;/var/lib/x"_s, u"a;.../x"_s},
        {u"a>/var/lib/x"_s, u"a>.../x"_s},
        {u"path=/var/lib/x"_s, u"path=.../x"_s},
        {u"see (/var/lib/x)"_s, u"see (.../x)"_s},
        {u"ratio 1/2 and ./local/a"_s, u"ratio 1/2 and ./local/a"_s},
    };
    // A slash begins a path at the start of the text or after a mark such as a colon, semicolon or
    // equals sign, but not after a digit or a dot, as in "1/2" and "./local/a".
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ExceptionLogger::WithoutFilePaths(text), expected) << text.toStdString();
}

TEST_F(ExceptionLoggerTest, AggregateListsEachInnerExceptionInBrackets)
{
    const auto aggregate = std::make_exception_ptr(AggregateException(
        {std::make_exception_ptr(std::runtime_error("first")), std::make_exception_ptr(std::logic_error("second"))}));
    const QString report = ExceptionLogger::ComposeDiagnosticInfo(aggregate);
    const QStringList names = LineNames(report);
    EXPECT_TRUE(names.contains(u"InnerExceptions"_s));
    // Each entry has an InnerException line of its own, but indented, so it does not count among
    // the top-level names.
    EXPECT_FALSE(names.contains(u"InnerException"_s));
    EXPECT_EQ(Value(report, u"Type"_s), u"AggregateException"_s);
    // The first bracket opens the list and the second the first entry.
    EXPECT_TRUE(report.contains(u"[InnerExceptions]:[[\r\n  [Type]:[runtime_error]"_s));
    // Read from the left, the brackets after "none" close that value, close the first entry and
    // open the second, with no separator between entries.
    EXPECT_TRUE(report.contains(u"  [InnerException]:[none]][\r\n  [Type]:[logic_error]"_s));
}

TEST_F(ExceptionLoggerTest, AFailingQueryLeavesTheOtherLines)
{
    facts->failMemory = true;
    const QString report = ExceptionLogger::ComposeDiagnosticInfo(std::make_exception_ptr(std::runtime_error("x")));
    // A query that throws costs only its own value: the line stays, with "unavailable" in place of
    // the figure, so the count remains 14.
    EXPECT_EQ(LineNames(report).size(), 14);
    EXPECT_EQ(Value(report, u"AppMemoryLimit(Mb)"_s), u"unavailable"_s);
    EXPECT_EQ(Value(report, u"AppMemoryUsageLevel"_s), u"unavailable"_s);
    EXPECT_EQ(Value(report, u"IsoStorageAvailableSpace(Mb)"_s), u"4096"_s);
    EXPECT_EQ(Value(report, u"DeviceModel"_s), u"Contoso Model 7"_s);

    // Without any device facts the device lines are empty or unavailable, never a failure.
    DeviceInfo::SetDeviceFacts(nullptr);
    const QString bare = ExceptionLogger::ComposeDiagnosticInfo(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_EQ(LineNames(bare).size(), 14);
    EXPECT_EQ(Value(bare, u"IsoStorageAvailableSpace(Mb)"_s), u"unavailable"_s);
}

TEST_F(ExceptionLoggerTest, HandledExceptionIsRaisedWithItsReport)
{
    QSignalSpy spy(&ExceptionLogger::Instance(), &ExceptionLogger::ExceptionOccurred);
    ExceptionLogger::HandleException(std::make_exception_ptr(std::invalid_argument("bad")));
    // Stops the test here if nothing was signalled, since reading entry 0 of an empty spy would be
    // out of range.
    ASSERT_EQ(spy.count(), 1);
    const auto args = spy.at(0).at(0).value<ExceptionOccurredEventArgs>();
    // The signal carries the exception itself beside the text, so a receiver can still get the
    // plain message from it.
    EXPECT_EQ(ExceptionLogger::Message(args.Exception), u"bad"_s);
    EXPECT_TRUE(args.DiagnosticsInfo.contains(u"[Type]:[invalid_argument]"_s));

    // A value that is no std::exception still gets a report.
    ExceptionLogger::HandleException(std::make_exception_ptr(42));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(1).at(0).value<ExceptionOccurredEventArgs>().DiagnosticsInfo.contains(u"[Type]:[int]"_s));
}

// A throwing tick handler must neither break the event loop nor stop the timer.
TEST_F(ExceptionLoggerTest, TimerTickThatThrowsReachesTheLoggerAndTheTimerGoesOn)
{
    QSignalSpy spy(&ExceptionLogger::Instance(), &ExceptionLogger::ExceptionOccurred);
    auto timer = Qorvalynx::Infrastructure::QtTimerFactory().CreateTimer();
    int ticks = 0;
    timer->SetInterval(std::chrono::milliseconds(1));
    timer->SetTickHandler([&] {
        ++ticks;
        throw std::runtime_error("tick failed");
    });
    timer->Start();
    ASSERT_TRUE(spy.wait(2000));
    // The first failure has already been seen; a second tick shows that the timer fired again
    // after it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 2000));
    EXPECT_TRUE(timer->IsActive());
    EXPECT_EQ(ExceptionLogger::Message(spy.at(0).at(0).value<ExceptionOccurredEventArgs>().Exception),
              u"tick failed"_s);
}

TEST_F(ExceptionLoggerTest, FailuresOfCommandsDispatcherActionsAndDetachedTasksReachTheLogger)
{
    if (!QCoreApplication::instance())
        GTEST_SKIP() << "no dispatcher";
    QSignalSpy spy(&ExceptionLogger::Instance(), &ExceptionLogger::ExceptionOccurred);
    // Valid only for an index below the spy's count, which is why an ASSERT comes before each use.
    auto messageAt = [&](int index) {
        return ExceptionLogger::Message(spy.at(index).at(0).value<ExceptionOccurredEventArgs>().Exception);
    };

    Qorvalynx::Infrastructure::RelayCommand<> command([] { throw std::runtime_error("command failed"); });
    // The command runs its action during the call, so the failure is counted at once, without
    // waiting.
    command.Execute();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(messageAt(0), u"command failed"_s);

    Qorvalynx::Infrastructure::ActionExtensions::BeginOnUIThread([] { throw std::runtime_error("action failed"); });
    // The action is only queued by the call above. The wait runs the event loop and succeeds only
    // on a signal raised while it is waiting.
    ASSERT_TRUE(spy.wait(2000));
    EXPECT_EQ(messageAt(1), u"action failed"_s);

    auto failing = []() -> QCoro::Task<> {
        // Going through the thread pool first puts the throw after a suspension, so it happens
        // when Detach has returned and no caller is left to catch it.
        co_await Qorvalynx::Async::RunOnThreadPool([] {});
        throw std::runtime_error("task failed");
    };
    Qorvalynx::Async::Detach(failing());
    ASSERT_TRUE(spy.wait(2000));
    EXPECT_EQ(messageAt(2), u"task failed"_s);
    // Still running: the next failure is reported as well.
    command.Execute();
    // Three failures so far, from the command, the queued action and the task, plus this second
    // run of the command.
    EXPECT_EQ(spy.count(), 4);
}
