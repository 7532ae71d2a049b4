/*
 * Watches an item's key releases through an event filter and runs the actions when the chosen key
 * comes up. Attach installs the filter and Detach removes it; the key is compared at each release,
 * so SetKey takes effect without attaching again.
 */
#include "controls/helpers/KeyPressBehavior.h"

#include <QKeyEvent>

namespace Qorvalynx::Controls {

void KeyPressBehavior::SetKey(int key)
{
    if (_key == key)
        return;
    _key = key;
    emit keyChanged();
}

void KeyPressBehavior::Attach(QObject* element)
{
    // Attaching again moves the filter, so the earlier element no longer triggers the actions.
    if (_associatedObject)
        _associatedObject->removeEventFilter(this);
    _associatedObject = qobject_cast<QQuickItem*>(element);
    if (_associatedObject)
        _associatedObject->installEventFilter(this);
    emit associatedObjectChanged();
}

void KeyPressBehavior::Detach()
{
    if (_associatedObject)
        _associatedObject->removeEventFilter(this);
}

bool KeyPressBehavior::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease && watched == _associatedObject) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        // A held key may send auto-repeat releases; only the final, real one counts.
        if (!keyEvent->isAutoRepeat() && keyEvent->key() == _key)
            ExecuteActions();
    }
    return ActionBehavior::eventFilter(watched, event);
}

} // namespace Qorvalynx::Controls
