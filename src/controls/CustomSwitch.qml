import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls

// A switch whose label is plain text; assistive technology's toggle (or press) action changes it
// as a click does, and its check is what a screen reader reports.
Switch {
    id: control
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: AccessibleActions.Click(control)
    Accessible.onPressAction: AccessibleActions.Click(control)
    contentItem: TextBlock {
        leftPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0
        text: control.text
        font: control.font
        color: control.palette.windowText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
}
