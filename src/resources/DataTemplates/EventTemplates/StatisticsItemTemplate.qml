import QtQuick
import Qorvalynx.Resources

// One statistic: the home value, its name and the away value.
Item {
    id: root
    property var item: null
    width: parent ? parent.width : implicitWidth
    implicitWidth: 360
    implicitHeight: 32

    Text {
        objectName: "HomeValueText"
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.item ? root.item.HomeValue : ""
        font.pixelSize: 14
        font.bold: true
        color: Constants.QorvalynxBlack80Brush
    }
    Text {
        objectName: "DescriptionText"
        anchors.centerIn: parent
        width: parent.width * 0.6
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: root.item ? root.item.Description : ""
        font.pixelSize: 13
        color: Constants.QorvalynxBlack40Brush
    }
    Text {
        objectName: "AwayValueText"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.item ? root.item.AwayValue : ""
        font.pixelSize: 14
        font.bold: true
        color: Constants.QorvalynxBlack80Brush
    }
}
