import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// One line of prices: the handicap (hidden without one) and a price button per choice.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    // It shows and holds controls of its own; activating the row itself does nothing.
    property bool qorvNotActionable: true
    Accessible.name: AccessibleText.of(root)
    itemType: "OddsChoicesViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Details.OddsChoicesViewModel"
    readonly property OddsChoicesViewModel vm: dataRoot as OddsChoicesViewModel
    readonly property bool hasItem: vm !== null && vm !== undefined

    implicitHeight: 40
    width: ListView.view ? ListView.view.width : implicitWidth

    TextBlock {
        objectName: "HandicapTextBlock"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.hasItem && root.vm.Handicap !== null && root.vm.Handicap !== undefined && root.vm.Handicap !== ""
        text: root.hasItem && root.vm.Handicap ? root.vm.Handicap : ""
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: Constants.QorvalynxBlack40Brush
    }

    Row {
        objectName: "PricesItemsControl"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Repeater {
            model: root.hasItem && root.vm.Choices ? root.vm.Choices : []
            delegate: OddsChoiceTemplate { item: modelData }
        }
    }
}
