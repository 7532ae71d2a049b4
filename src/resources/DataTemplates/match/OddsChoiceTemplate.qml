import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// One price: a button with the price in the user's odds format, coloured, and an arrow when the
// price moved. Its values are read once, when the button gets its item.
DataTemplate {
    id: root
    itemType: "OddsChoiceViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Details.OddsChoiceViewModel"
    readonly property OddsChoiceViewModel vm: dataRoot as OddsChoiceViewModel
    property var selectedCommand: null
    property color priceColor: Constants.QorvalynxBlackBrush
    property string priceText: ""
    property bool changeShown: false
    property string changeSource: ""

    function readItem() {
        if (!vm)
            return
        selectedCommand = vm.SelectedCommand
        priceColor = Bind.color(vm.Foreground, Constants.QorvalynxBlackBrush)
        priceText = vm.Text ? vm.Text : ""
        changeShown = Bind.visible(vm.ChangeImageVisibility)
        changeSource = Bind.url(vm.ChangeImageUri)
    }
    onVmChanged: readItem()
    Component.onCompleted: readItem()

    implicitWidth: button.width
    implicitHeight: button.height

    CustomButton {
        id: button
        objectName: "PriceButton"
        width: 64
        height: 32
        cornerRadius: 4
        backgroundColor: Constants.QorvalynxBlackF0Brush
        enabled: root.selectedCommand !== null && root.selectedCommand !== undefined && root.selectedCommand.CanExecute(null)
        onClicked: if (root.selectedCommand) root.selectedCommand.Execute(null)

        contentItem: Row {
            spacing: 2
            TextBlock {
                objectName: "PriceTextBlock"
                anchors.verticalCenter: parent.verticalCenter
                text: root.priceText
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: root.priceColor
            }
            Image {
                objectName: "ChangeImage"
                anchors.verticalCenter: parent.verticalCenter
                width: 8
                height: 8
                visible: root.changeShown && root.changeSource !== ""
                source: root.changeSource
            }
        }
    }
}
