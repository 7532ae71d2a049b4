#include "foundation/infrastructure/ExceptionLogger.h"

#include <QString>

namespace Qorvalynx::Infrastructure {

ExceptionLogger& ExceptionLogger::Instance()
{
    static ExceptionLogger instance;
    return instance;
}

void ExceptionLogger::HandleException(std::exception_ptr exception) noexcept
{
    QString message;
    try {
        if (exception)
            std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown exception");
    }
    try {
        emit Instance().ExceptionOccurred(message, message);
    } catch (...) {
    }
}

} // namespace Qorvalynx::Infrastructure
