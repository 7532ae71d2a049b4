#include "controls/buttons/ButtonBase.h"

#include "controls/AccessibleActions.h"
#include "foundation/infrastructure/QmlCallGuard.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>

namespace Qorvalynx::Controls {

ButtonBase::ButtonBase(QQuickItem* parent) : TemplatedControl(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setActiveFocusOnTab(true);
}

void ButtonBase::componentComplete()
{
    TemplatedControl::componentComplete();
    // A screen reader gets a button unless the markup gave the control a role of its own, and its
    // press action clicks the control.
    QObject* attached = AccessibleAttachedOf(this, true);
    if (attached && attached->property("role").toInt() == int(QAccessible::NoRole))
        attached->setProperty("role", QVariant::fromValue(QAccessible::Button));
    ConnectPressAction(this, this, "OnAccessiblePress()");
}

void ButtonBase::OnAccessiblePress()
{
    Click();
}

void ButtonBase::Click()
try {
    if (!isEnabled())
        return;
    OnClick();
    emit clicked();
}
QORV_QML_CATCH()

void ButtonBase::mousePressEvent(QMouseEvent* event)
{
    SetPressed(true);
    event->accept();
}

void ButtonBase::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = _pressed;
    SetPressed(false);
    event->accept();
    if (wasPressed && contains(event->position()))
        Click();
}

void ButtonBase::mouseUngrabEvent()
{
    SetPressed(false);
}

void ButtonBase::hoverEnterEvent(QHoverEvent* event)
{
    SetHovered(true);
    event->accept();
}

void ButtonBase::hoverLeaveEvent(QHoverEvent* event)
{
    SetHovered(false);
    event->accept();
}

namespace {
bool IsActivationKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
} // namespace

void ButtonBase::keyPressEvent(QKeyEvent* event)
{
    // The button takes its keys whole: the press must not reach the list row or group that holds
    // the button, whose own Space and Return open or fold the row.
    if (IsActivationKey(event)) {
        event->accept();
        if (!event->isAutoRepeat())
            SetPressed(true);
        return;
    }
    TemplatedControl::keyPressEvent(event);
}

void ButtonBase::keyReleaseEvent(QKeyEvent* event)
{
    if (IsActivationKey(event)) {
        event->accept();
        if (event->isAutoRepeat())
            return;
        SetPressed(false);
        Click();
        return;
    }
    TemplatedControl::keyReleaseEvent(event);
}

void ButtonBase::SetPressed(bool pressed)
{
    if (_pressed == pressed)
        return;
    _pressed = pressed;
    emit PressedChanged();
}

void ButtonBase::SetHovered(bool hovered)
{
    if (_hovered == hovered)
        return;
    _hovered = hovered;
    emit HoveredChanged();
}

} // namespace Qorvalynx::Controls
