import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The names of a market's choices above its prices (home, draw, away ...).
Item {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    property OddsChoicesHeaderViewModel item: null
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
            delegate: TextBlock {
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
