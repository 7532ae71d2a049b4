#pragma once

#include <QGuiApplication>

namespace Qorvalynx::Infrastructure {

// The application object of the program: a QGuiApplication whose event delivery catches every
// exception that escapes what an event runs (an event handler, a slot called through a queued
// connection, a timer or a socket notification, a call from QML made while handling input or a
// timer) and hands it to ExceptionLogger, so that the report is made and the program keeps
// running instead of ending. The entry points that catch for themselves still do; this is the
// net under all the others.
class GuardedApplication : public QGuiApplication
{
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace Qorvalynx::Infrastructure
