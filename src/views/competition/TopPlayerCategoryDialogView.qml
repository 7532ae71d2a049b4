import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views

// The best players of one statistic of a competition: picture, name, team and value per row.
// Choosing a player opens the player and closes the dialog.
CustomContentDialog {
    id: dialog
    objectName: "TopPlayerCategoryDialogView"
    property var dataContext: null
    readonly property TopPlayerCategoryDialogViewModel vm: dataContext as TopPlayerCategoryDialogViewModel

    // The command of the list: selects a selectable item and closes the dialog; anything else
    // leaves the dialog open.
    readonly property DialogCommand itemSelectedCommand: DialogCommand {
        onExecuted: function(parameter) { dialog.itemSelected(parameter) }
    }

    function itemSelected(item) {
        if (DialogItems.TrySelect(item))
            dialog.OnCanceled()
    }

    title: vm?.CategoryName ?? ""
    primaryButtonText: (ViewStrings.texts?.ButtonOkText ?? "")

    Item {
        width: parent ? parent.width : 400
        height: 380

        BusyIndicator {
            anchors.centerIn: parent
            running: !(dialog.vm && dialog.vm.IsLoaded)
            visible: running
        }

        ListView {
            id: playersList
            objectName: "TopPlayersList"
            anchors.fill: parent
            clip: true
            reuseItems: true
            model: dialog.vm?.Items ?? null
            delegate: Item {
                id: row
                Accessible.role: Accessible.ListItem
                Accessible.name: AccessibleText.of(row)
                required property var model
                readonly property TopPlayerViewModel item: model.item
                readonly property var player: item?.Player ?? null
                readonly property var team: item?.Team ?? null
                width: ListView.view ? ListView.view.width : 0
                height: 52
                CustomRoundImage {
                    id: picture
                    objectName: "PlayerImage"
                    x: 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36
                    height: 36
                    uriSource: row.player?.ImageUri ?? ""
                }
                Column {
                    anchors.left: picture.right
                    anchors.leftMargin: 12
                    anchors.right: value.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    TextBlock {
                        objectName: "PlayerName"
                        width: parent.width
                        text: row.player?.Name ?? ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: "#202020"
                        font.pixelSize: 14
                    }
                    TextBlock {
                        objectName: "TeamName"
                        width: parent.width
                        text: row.team?.Name ?? ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: "#757575"
                        font.pixelSize: 12
                    }
                }
                TextBlock {
                    id: value
                    objectName: "Value"
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.item?.Value ?? ""
                    textFormat: Text.PlainText
                    color: "#202020"
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                }
                ClickHandler { onActivated: dialog.itemSelectedCommand.Execute(row.item) }
            }
        }
    }
}
