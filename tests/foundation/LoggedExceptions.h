/*
 * Lets a test read which exceptions were reported: it listens to the process-wide exception logger
 * from construction to destruction and stores the message texts in order of arrival.
 */
#pragma once

#include "foundation/infrastructure/ExceptionLogger.h"

#include <QObject>
#include <QString>

#include <vector>

namespace Qorvalynx::Tests {

// Collects the messages of the exceptions handed to the exception logger while it lives.
class LoggedExceptions
{
public:
    LoggedExceptions()
    {
        _connection = QObject::connect(&Infrastructure::ExceptionLogger::Instance(),
            &Infrastructure::ExceptionLogger::ExceptionOccurred,
            [this](const Infrastructure::ExceptionOccurredEventArgs& args) {
                messages.push_back(Infrastructure::ExceptionLogger::Message(args.Exception));
            });
    }
    // The connection has no receiver object that would end it, and its lambda holds this, so it
    // must be cut here.
    ~LoggedExceptions() { QObject::disconnect(_connection); }
    LoggedExceptions(const LoggedExceptions&) = delete;
    LoggedExceptions& operator=(const LoggedExceptions&) = delete;

    int count() const { return static_cast<int>(messages.size()); }

    std::vector<QString> messages;

private:
    QMetaObject::Connection _connection;
};

} // namespace Qorvalynx::Tests
