/*
 * Attaches a behaviour to its parent once markup is complete, and hands an action list to the
 * shared runner.
 */
#include "controls/helpers/Behavior.h"

#include <QQmlInfo>

#include <exception>

namespace Qorvalynx::Controls {

void Behavior::componentComplete()
{
    // A behaviour that code has already attached keeps its element.
    if (!parent() || AssociatedObject())
        return;
    try {
        Attach(parent());
    } catch (const std::exception& error) {
        // The failure becomes a warning, so the exception does not pass into the QML engine.
        qmlWarning(this) << error.what();
    }
}

QQmlListProperty<BehaviorAction> ActionBehavior::ActionsProperty()
{
    return QQmlListProperty<BehaviorAction>(this, &_actions);
}

void ActionBehavior::ExecuteActions(const QVariant& parameter)
{
    BehaviorAction::ExecuteActions(_actions, AssociatedObject(), parameter);
}

} // namespace Qorvalynx::Controls
