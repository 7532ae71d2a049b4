import QtQuick

import Qorvalynx.Controls
// The look of a follow button: the caption, and the followed mark beside it while following.
Rectangle {
    id: root
    property QtObject control
    implicitWidth: row.implicitWidth + 12
    implicitHeight: 28
    radius: 2
    color: control?.background ?? "white"
    border.width: control?.borderThickness ?? 1
    border.color: control?.foreground ?? "black"
    opacity: control && control.pressed ? 0.7 : 1.0

    Row {
        id: row
        anchors.centerIn: parent
        TextBlock {
            objectName: "Image"
            visible: root.control?.imageVisible ?? false
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2713"
            color: root.control?.foreground ?? "black"
            font.pixelSize: 12
        }
        TextBlock {
            objectName: "TextBlock"
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: root.control?.textLeftMargin ?? 6
            rightPadding: root.control?.textRightMargin ?? 6
            text: root.control?.status ?? ""
            textFormat: Text.PlainText
            color: root.control?.foreground ?? "black"
            font.pixelSize: 12
            font.bold: true
        }
    }
}
