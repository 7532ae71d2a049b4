#pragma once

#include <QGuiApplication>

namespace Qorvalynx::Infrastructure {

// The application object of the program: a QGuiApplication whose event delivery catches every
// exception that escapes what an event runs (an event handler, a slot called through a queued
// connection or from a signal emitted while handling an event, a timer, a socket notification)
// and hands it to ExceptionLogger, so that the report is made and the program keeps running
// instead of ending. The entry points that catch for themselves still do; this is the net under
// all the others.
//
// A method that QML calls must not let an exception out: on its way to this net it would unwind
// through the QML engine, which is not built for that and is left broken (signal handlers still
// marked as running, a later crash). Such a method guards itself: see QmlCallGuard.h.
class GuardedApplication : public QGuiApplication
{
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace Qorvalynx::Infrastructure
