import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The names of a market's choices above its prices (home, draw, away ...).
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    // It shows and holds controls of its own; activating the row itself does nothing.
    property bool qorvNotActionable: true
    Accessible.name: AccessibleText.of(root)
    itemType: "OddsChoicesHeaderViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Details.OddsChoicesHeaderViewModel"
    readonly property OddsChoicesHeaderViewModel vm: dataRoot as OddsChoicesHeaderViewModel
    readonly property bool hasItem: vm !== null && vm !== undefined

    implicitHeight: 24
    width: ListView.view ? ListView.view.width : implicitWidth

    Row {
        id: names
        objectName: "ChoicesItemsControl"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Repeater {
            model: root.hasItem && root.vm.Choices ? root.vm.Choices : []
            delegate: TextBlock {
                width: 64
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Constants.QorvalynxBlack80Brush
            }
        }
    }
}
