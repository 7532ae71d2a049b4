#pragma once

#include <QObject>
#include <exception>

namespace Qorvalynx::Infrastructure {

// Receives every exception that escapes an entry point (dispatcher actions, timer ticks,
// command execution, detached tasks, platform signal handlers). The application keeps running.
class ExceptionLogger : public QObject
{
    Q_OBJECT
public:
    static ExceptionLogger& Instance();

    // Hands an exception that nobody else handled to the logger. Never throws.
    static void HandleException(std::exception_ptr exception) noexcept;

signals:
    // The exception's message and the composed diagnostic report.
    void ExceptionOccurred(const QString& message, const QString& report);

private:
    ExceptionLogger() = default;
};

} // namespace Qorvalynx::Infrastructure
