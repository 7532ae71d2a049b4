#include "foundation/infrastructure/GuardedApplication.h"

#include "foundation/infrastructure/ExceptionLogger.h"

namespace Qorvalynx::Infrastructure {

GuardedApplication::GuardedApplication(int& argc, char** argv)
    : QGuiApplication(argc, argv)
{
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (...) {
        // The event counts as not handled; the report goes out and the event loop goes on.
        ExceptionLogger::HandleException(std::current_exception());
        return false;
    }
}

} // namespace Qorvalynx::Infrastructure
