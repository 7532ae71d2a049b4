#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <atomic>
#include <exception>

namespace Qorvalynx::Infrastructure {

// What ExceptionOccurred carries: the exception nobody caught and its diagnostic report.
struct ExceptionOccurredEventArgs
{
    std::exception_ptr Exception;
    QString DiagnosticsInfo;
    // Kept for the subscribers' use; the logger neither sets nor reads it.
    bool Cancel = false;
};

// Receives every exception that escapes an entry point (dispatcher actions, timer ticks,
// command execution, detached tasks, platform signal handlers), composes its diagnostic report
// and raises ExceptionOccurred. The application keeps running.
//
// The report has one line "[name]:[value]" per item: OccurrenceDate, Type, ExceptionMessage,
// StackTrace, InnerException(s), Culture, DeviceManufacturer, DeviceModel, OSVersion,
// NetworkType, AppMemoryLimit(Mb), AppMemoryUsageLevel, AppCurrentMemoryUsage(Mb),
// IsoStorageAvailableSpace(Mb). Each device query is guarded: a query that fails gives the
// value "unavailable" and the other lines stay. Messages carry no absolute file paths: the
// home folder becomes "~" and any other absolute path keeps only its last part, since paths
// name the user.
class ExceptionLogger : public QObject
{
    Q_OBJECT
public:
    // Indentation added per level of inner exception.
    static constexpr auto Tabulation = "  ";
    // The form of one report line (name, value).
    static constexpr auto DiagnosticLine = "[{0}]:[{1}]";
    // The value of a line whose query failed.
    static constexpr auto UnavailableValue = "unavailable";

    static ExceptionLogger& Instance();

    // Hands an exception that nobody else handled to the logger. Never throws. When
    // HandleUnhandledException is false the process ends once the report is raised.
    static void HandleException(std::exception_ptr exception) noexcept;

    static bool HandleUnhandledException();
    static void SetHandleUnhandledException(bool handle);

    // The report of an exception, dated now or at the given UTC time.
    static QString ComposeDiagnosticInfo(std::exception_ptr exception);
    static QString ComposeDiagnosticInfo(std::exception_ptr exception, const QDateTime& occurrenceUtc);
    // The text of an inner exception ("none" for none), each line in the given format.
    static QString BuildInnerExceptionInfo(std::exception_ptr exception, const QString& format);
    // The exception's type name without namespace ("runtime_error"), and its message.
    static QString TypeName(std::exception_ptr exception);
    static QString Message(std::exception_ptr exception);
    // The text with its absolute file paths shortened (home folder "~", other paths ".../name").
    static QString WithoutFilePaths(const QString& text);

signals:
    void ExceptionOccurred(const Qorvalynx::Infrastructure::ExceptionOccurredEventArgs& args);

private:
    ExceptionLogger();
    static std::atomic<bool> s_handleUnhandledException;
};

} // namespace Qorvalynx::Infrastructure

Q_DECLARE_METATYPE(Qorvalynx::Infrastructure::ExceptionOccurredEventArgs)
