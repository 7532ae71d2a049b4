#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Controls {

// One thing a behaviour does when it fires. The plain action only announces itself
// (onTriggered in markup); the derived actions run a command, set a property or move the focus.
class BehaviorAction : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    // Runs the action with the element that fired as sender and the event's parameter.
    virtual void Execute(QObject* sender, const QVariant& parameter);

    // Runs every action in order; a missing action is skipped.
    static void ExecuteActions(const QList<BehaviorAction*>& actions, QObject* sender, const QVariant& parameter);

signals:
    void triggered(QObject* sender, const QVariant& parameter);
};

// Runs a command object (CanExecute first) with commandParameter, or with the event's parameter
// when no command parameter is set.
class InvokeCommandAction : public Qorvalynx::Controls::BehaviorAction
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* command READ Command WRITE SetCommand NOTIFY commandChanged)
    Q_PROPERTY(QVariant commandParameter READ CommandParameter WRITE SetCommandParameter NOTIFY commandParameterChanged)

public:
    using BehaviorAction::BehaviorAction;

    QObject* Command() const { return _command; }
    void SetCommand(QObject* command);
    QVariant CommandParameter() const { return _commandParameter; }
    void SetCommandParameter(const QVariant& parameter);

    void Execute(QObject* sender, const QVariant& parameter) override;

signals:
    void commandChanged();
    void commandParameterChanged();

private:
    QPointer<QObject> _command;
    QVariant _commandParameter;
};

// Sets one property of the target (the sender when no target is set) to a value.
class ChangePropertyAction : public Qorvalynx::Controls::BehaviorAction
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* target MEMBER _target NOTIFY targetChanged)
    Q_PROPERTY(QString propertyName MEMBER _propertyName NOTIFY propertyNameChanged)
    Q_PROPERTY(QVariant value MEMBER _value NOTIFY valueChanged)

public:
    using BehaviorAction::BehaviorAction;

    void Execute(QObject* sender, const QVariant& parameter) override;

signals:
    void targetChanged();
    void propertyNameChanged();
    void valueChanged();

private:
    QPointer<QObject> _target;
    QString _propertyName;
    QVariant _value;
};

// Gives the focus to the target element after a delay in milliseconds (0: on the next turn of the
// event loop).
class FocusElementAction : public Qorvalynx::Controls::BehaviorAction
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int delay MEMBER _delay NOTIFY delayChanged)
    Q_PROPERTY(QQuickItem* targetObject READ TargetObject WRITE SetTargetObject NOTIFY targetObjectChanged)

public:
    using BehaviorAction::BehaviorAction;

    QQuickItem* TargetObject() const { return _targetObject; }
    void SetTargetObject(QQuickItem* target);

    void Execute(QObject* sender, const QVariant& parameter) override;

signals:
    void delayChanged();
    void targetObjectChanged();

private:
    int _delay = 0;
    QPointer<QQuickItem> _targetObject;
};

} // namespace Qorvalynx::Controls
