import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The name of one market of the odds, under a divider (hidden above the first market).
Item {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    property OddsCategoryHeaderViewModel item: null
    readonly property bool hasItem: item !== null && item !== undefined

    implicitHeight: 36
    width: ListView.view ? ListView.view.width : implicitWidth

    Rectangle {
        objectName: "DividerRectangle"
        width: parent.width
        height: 1
        visible: root.hasItem && Bind.visible(root.item.DividerVisibility)
        color: Constants.QorvalynxBlackE0Brush
    }
    TextBlock {
        objectName: "HeaderTextBlock"
        anchors.verticalCenter: parent.verticalCenter
        text: root.hasItem && root.item.HeaderText ? root.item.HeaderText : ""
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Constants.QorvalynxBlack80Brush
    }
}
