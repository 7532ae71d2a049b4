import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls

// A row of a drop-down or suggestion list whose label is plain text and that assistive
// technology's press action chooses, as a click does.
ItemDelegate {
    id: control
    Accessible.name: text
    Accessible.onPressAction: AccessibleActions.Click(control)
    contentItem: TextBlock {
        text: control.text
        font: control.font
        color: control.highlighted ? control.palette.highlightedText : control.palette.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
}
