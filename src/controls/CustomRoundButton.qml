import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls

// A round button whose label is plain text and that assistive technology's press action clicks.
RoundButton {
    id: control
    Accessible.name: text
    Accessible.onPressAction: AccessibleActions.Click(control)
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
