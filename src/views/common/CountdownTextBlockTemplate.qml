import QtQuick

import Qorvalynx.Controls
// The look of a countdown: one text, written by the control.
Item {
    property QtObject control
    implicitWidth: textBlock.implicitWidth
    implicitHeight: textBlock.implicitHeight

    TextBlock {
        id: textBlock
        objectName: "TextBlock"
        anchors.fill: parent
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
