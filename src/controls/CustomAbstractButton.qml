import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls

// A button that draws itself (its use sets contentItem) and that assistive technology's press
// action, or toggle action when it is checkable, clicks.
AbstractButton {
    id: control
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.onPressAction: AccessibleActions.Click(control)
    Accessible.onToggleAction: AccessibleActions.Click(control)
}
