import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls

// A tool button (a glyph, or a short label, on a bar) whose label is plain text and that
// assistive technology's press action clicks. Uses that show something else set contentItem.
ToolButton {
    id: control
    Accessible.name: text
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.onPressAction: AccessibleActions.Click(control)
    Accessible.onToggleAction: AccessibleActions.Click(control)
    contentItem: TextBlock {
        text: control.text
        font: control.font
        color: control.palette.buttonText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
}
