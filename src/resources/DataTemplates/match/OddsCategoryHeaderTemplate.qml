import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The name of one market of the odds, under a divider (hidden above the first market).
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    // It shows and holds controls of its own; activating the row itself does nothing.
    property bool qorvNotActionable: true
    Accessible.name: AccessibleText.of(root)
    itemType: "OddsCategoryHeaderViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Details.OddsCategoryHeaderViewModel"
    readonly property OddsCategoryHeaderViewModel vm: dataRoot as OddsCategoryHeaderViewModel
    readonly property bool hasItem: vm !== null && vm !== undefined

    implicitHeight: 36
    width: ListView.view ? ListView.view.width : implicitWidth

    Rectangle {
        objectName: "DividerRectangle"
        width: parent.width
        height: 1
        visible: root.hasItem && Bind.visible(root.vm.DividerVisibility)
        color: Constants.QorvalynxBlackE0Brush
    }
    TextBlock {
        objectName: "HeaderTextBlock"
        anchors.verticalCenter: parent.verticalCenter
        text: root.hasItem && root.vm.HeaderText ? root.vm.HeaderText : ""
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Constants.QorvalynxBlack40Brush
    }
}
