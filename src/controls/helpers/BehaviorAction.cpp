/*
 * Runs actions one after another on behalf of a behaviour. Each derived Execute first calls the
 * base, which emits triggered, and then does its own work. A handler of that signal can therefore
 * still change the command, value or target about to be used.
 */
#include "controls/helpers/BehaviorAction.h"

#include "controls/CommandHelper.h"

#include <QTimer>

namespace Qorvalynx::Controls {

void BehaviorAction::Execute(QObject* sender, const QVariant& parameter)
{
    emit triggered(sender, parameter);
}

void BehaviorAction::ExecuteActions(const QList<BehaviorAction*>& actions, QObject* sender, const QVariant& parameter)
{
    // An action may change the list (or delete another action) while it runs.
    QList<QPointer<BehaviorAction>> pending;
    // Weak pointers turn null when an action is deleted during the run, and the loop below skips
    // those.
    for (BehaviorAction* action : actions)
        pending.append(action);
    for (const auto& action : pending) {
        if (action)
            action->Execute(sender, parameter);
    }
}

void InvokeCommandAction::SetCommand(QObject* command)
{
    if (_command == command)
        return;
    _command = command;
    emit commandChanged();
}

void InvokeCommandAction::SetCommandParameter(const QVariant& parameter)
{
    if (_commandParameter == parameter)
        return;
    _commandParameter = parameter;
    emit commandParameterChanged();
}

void InvokeCommandAction::Execute(QObject* sender, const QVariant& parameter)
{
    BehaviorAction::Execute(sender, parameter);
    // A valid command parameter wins over the event's parameter.
    CommandHelper::TryExecute(_command, _commandParameter.isValid() ? _commandParameter : parameter);
}

void ChangePropertyAction::Execute(QObject* sender, const QVariant& parameter)
{
    BehaviorAction::Execute(sender, parameter);
    // A target that has been destroyed counts as unset, so the sender is used instead.
    QObject* target = _target ? _target.data() : sender;
    if (target && !_propertyName.isEmpty())
        target->setProperty(_propertyName.toUtf8().constData(), _value);
}

void FocusElementAction::SetTargetObject(QQuickItem* target)
{
    if (_targetObject == target)
        return;
    _targetObject = target;
    emit targetObjectChanged();
}

void FocusElementAction::Execute(QObject* sender, const QVariant& parameter)
{
    BehaviorAction::Execute(sender, parameter);
    // A negative delay counts as 0. The target is captured now, so setting another one during the
    // wait does not redirect the focus; destroying this action cancels it.
    QTimer::singleShot(std::max(0, _delay), this, [target = _targetObject] {
        if (target)
            target->forceActiveFocus();
    });
}

} // namespace Qorvalynx::Controls
