import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// One price: a button with the price in the user's odds format, coloured, and an arrow when the
// price moved. Its values are read once, when the button gets its item.
CustomButton {
    id: root
    objectName: "PriceButton"
    property OddsChoiceViewModel item: null
    property var selectedCommand: null
    property color priceColor: Constants.QorvalynxBlackBrush
    property string priceText: ""
    property bool changeShown: false
    property string changeSource: ""

    function readItem() {
        if (!item)
            return
        selectedCommand = item.SelectedCommand
        priceColor = Bind.color(item.Foreground, Constants.QorvalynxBlackBrush)
        priceText = item.Text ? item.Text : ""
        changeShown = Bind.visible(item.ChangeImageVisibility)
        changeSource = Bind.url(item.ChangeImageUri)
    }
    onItemChanged: readItem()
    Component.onCompleted: readItem()

    width: 64
    height: 32
    cornerRadius: 4
    backgroundColor: Constants.QorvalynxBlackF0Brush
    enabled: selectedCommand !== null && selectedCommand !== undefined && selectedCommand.CanExecute(null)
    onClicked: if (selectedCommand) selectedCommand.Execute(null)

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
