/*
 * Follows the input pane and turns its Showing and Hiding signals into a bottom margin on the
 * attached element. Attach stores the element and the pane, then watches the element's window;
 * OnWindowChanged connects or disconnects the pane's signals as the element enters or leaves one.
 * The visible flag pairs each margin set with one reset.
 */
#include "controls/helpers/ArrangeMarginOnKeyboardOpenBehavior.h"

#include "controls/helpers/ElementMargin.h"
#include "foundation/infrastructure/Exceptions.h"

namespace Qorvalynx::Controls {

void ArrangeMarginOnKeyboardOpenBehavior::Attach(QObject* element)
{
    auto* item = qobject_cast<QQuickItem*>(element);
    // Checked before anything is stored, so a failed Attach leaves the behaviour as it was.
    if (!item)
        throw Infrastructure::InvalidCastException();
    _associatedObject = item;
    _inputPane = InputPane::GetForCurrentView();
    // An item is loaded while it is in a window.
    _windowConnection = connect(item, &QQuickItem::windowChanged, this, &ArrangeMarginOnKeyboardOpenBehavior::OnWindowChanged);
    // An element already in a window gives no windowChanged signal for it, so the pane is
    // connected here.
    if (item->window())
        RegisterInputPaneEvents();
    emit associatedObjectChanged();
}

void ArrangeMarginOnKeyboardOpenBehavior::Detach()
{
    UnregisterInputPaneEvents();
    disconnect(_windowConnection);
    _associatedObject = nullptr;
    _inputPane = nullptr;
    emit associatedObjectChanged();
}

void ArrangeMarginOnKeyboardOpenBehavior::OnWindowChanged()
{
    if (_associatedObject && _associatedObject->window())
        RegisterInputPaneEvents();
    else
        UnregisterInputPaneEvents();
}

void ArrangeMarginOnKeyboardOpenBehavior::RegisterInputPaneEvents()
{
    if (!_inputPane)
        return;
    // Moving from one window to another registers again; dropping the old connections first keeps
    // each signal from arriving twice.
    UnregisterInputPaneEvents();
    _showingConnection = connect(_inputPane, &InputPane::Showing, this, &ArrangeMarginOnKeyboardOpenBehavior::InputPaneOnShowing);
    _hidingConnection = connect(_inputPane, &InputPane::Hiding, this, &ArrangeMarginOnKeyboardOpenBehavior::InputPaneOnHiding);
}

void ArrangeMarginOnKeyboardOpenBehavior::UnregisterInputPaneEvents()
{
    disconnect(_showingConnection);
    disconnect(_hidingConnection);
}

void ArrangeMarginOnKeyboardOpenBehavior::InputPaneOnShowing(const QRectF& occludedRect)
{
    if (_inputPanelVisible || !_associatedObject)
        return;
    // A keyboard covering a height of 300 gives a bottom margin of 300.
    ElementMargin::Set(_associatedObject, {0, 0, 0, occludedRect.height()});
    _inputPanelVisible = true;
}

void ArrangeMarginOnKeyboardOpenBehavior::InputPaneOnHiding()
{
    if (!_inputPanelVisible)
        return;
    if (_associatedObject)
        ElementMargin::Set(_associatedObject, {});
    // Cleared even when the element is gone, so that the next Showing is not ignored.
    _inputPanelVisible = false;
}

} // namespace Qorvalynx::Controls
