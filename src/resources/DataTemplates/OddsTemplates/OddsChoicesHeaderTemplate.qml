import QtQuick
import Qorvalynx.Resources

// The names of a market's choices above its prices (home, draw, away ...).
Item {
    id: root
    property var item: null
    readonly property bool hasItem: item !== null && item !== undefined

    implicitHeight: 24
    width: ListView.view ? ListView.view.width : implicitWidth

    Row {
        id: names
        objectName: "ChoicesItemsControl"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Repeater {
            model: root.hasItem && root.item.Choices ? root.item.Choices : []
            delegate: Text {
                width: 64
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Constants.QorvalynxBlack40Brush
            }
        }
    }
}
