import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls

// A menu item type of its own, so that the application's styles can single out the menu items
// that use it.
MenuItem {
    id: control
    Accessible.role: Accessible.MenuItem
    Accessible.name: text
    // Assistive technology's press action chooses the item, as a click does.
    Accessible.onPressAction: AccessibleActions.Click(control)
    Accessible.onToggleAction: AccessibleActions.Click(control)
    contentItem: TextBlock {
        leftPadding: control.checkable && !control.mirrored && control.indicator ? control.indicator.width + control.spacing : 0
        rightPadding: control.checkable && control.mirrored && control.indicator ? control.indicator.width + control.spacing : 0
        text: control.text
        font: control.font
        color: control.palette.windowText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
}
