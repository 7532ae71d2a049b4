import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// One line of prices: the handicap (hidden without one) and a price button per choice.
Item {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    property OddsChoicesViewModel item: null
    readonly property bool hasItem: item !== null && item !== undefined

    implicitHeight: 40
    width: ListView.view ? ListView.view.width : implicitWidth

    TextBlock {
        objectName: "HandicapTextBlock"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.hasItem && root.item.Handicap !== null && root.item.Handicap !== undefined && root.item.Handicap !== ""
        text: root.hasItem && root.item.Handicap ? root.item.Handicap : ""
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: Constants.QorvalynxBlack80Brush
    }

    Row {
        objectName: "PricesItemsControl"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Repeater {
            model: root.hasItem && root.item.Choices ? root.item.Choices : []
            delegate: OddsChoiceTemplate { item: modelData }
        }
    }
}
