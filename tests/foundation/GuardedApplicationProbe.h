#pragma once

#include "foundation/infrastructure/GuardedApplication.h"

#include <QEvent>
#include <QObject>
#include <QString>

#include <stdexcept>

namespace Qorvalynx::Tests {

// Throws from its event handler, from a slot and from a method QML calls.
class GuardedApplicationProbe : public QObject
{
    Q_OBJECT
public:
    static constexpr QEvent::Type FailingEvent = QEvent::Type(QEvent::User + 77);

    int calls = 0;

    Q_INVOKABLE int fail(const QString& message)
    {
        ++calls;
        throw std::runtime_error(message.toStdString());
    }
    // What a method called from QML does: its work runs inside the guard.
    Q_INVOKABLE int failGuarded(const QString& message)
    {
        return Infrastructure::GuardedApplication::GuardQmlCall([&] { return fail(message); }, -1);
    }
    Q_INVOKABLE int twice(int value) const { return 2 * value; }

    void Fail(const QString& message) { fail(message); }

signals:
    void Poked(const QString& message);

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == FailingEvent)
            throw std::logic_error("event handler failed");
        return QObject::event(event);
    }
};

} // namespace Qorvalynx::Tests
