import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls

// A push button in the platform's look, with its label as plain text (a service's text shows as
// written, markup included), that assistive technology's press action clicks.
Button {
    id: control
    Accessible.name: text
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.onPressAction: AccessibleActions.Click(control)
    Accessible.onToggleAction: AccessibleActions.Click(control)
    contentItem: TextBlock {
        text: control.text
        font: control.font
        color: control.checked || control.highlighted ? control.palette.highlightedText : control.palette.buttonText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
}
