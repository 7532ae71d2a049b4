#pragma once

#include "foundation/infrastructure/QmlCallGuard.h"

#include <QEvent>
#include <QObject>
#include <QString>

#include <stdexcept>

namespace Qorvalynx::Tests {

// Throws from its event handler, from a slot and from methods QML calls.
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
    // Methods called from QML, guarded as the program's are.
    // Out of line (GuardedApplicationTest.cpp), as a function-try-block.
    Q_INVOKABLE int failGuarded(const QString& message);
    // Inline, where moc reads it: the guard inside the body.
    Q_INVOKABLE void failGuardedVoid(const QString& message)
    {
        try {
            fail(message);
        }
        QORV_QML_CATCH()
    }
    Q_INVOKABLE QString failInCallable(const QString& message)
    {
        return Infrastructure::GuardQmlCall([&] { return QString::number(fail(message)); }, QStringLiteral("fallback"));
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
