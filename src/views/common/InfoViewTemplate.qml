import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The look of an info line: the picture (an information mark unless one is given) and the text.
Item {
    id: root
    property QtObject control
    implicitWidth: mark.width + textBlock.implicitWidth
    implicitHeight: Math.max(textBlock.implicitHeight, 20)

    Rectangle {
        id: mark
        visible: root.control?.imageVisible ?? true
        width: visible ? 20 : 0
        height: 20
        radius: 10
        anchors.verticalCenter: parent.verticalCenter
        color: Constants.QorvalynxBlack40Brush
        Image {
            anchors.fill: parent
            source: root.control?.imageSource ?? ""
        }
        TextBlock {
            anchors.centerIn: parent
            visible: !root.control || root.control.imageSource.toString() === ""
            text: "i"
            color: Constants.QorvalynxWhiteBrush
            font.bold: true
            font.pixelSize: 12
        }
    }
    TextBlock {
        id: textBlock
        objectName: "TextBlock"
        anchors.left: mark.right
        anchors.leftMargin: mark.visible ? 8 : 0
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: root.control?.displayText ?? ""
    }
}
