import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views

// Every statistic of one group of a player's season statistics: name and value per row.
CustomContentDialog {
    id: dialog
    objectName: "PlayerStatisticsGroupDetailsDialogView"
    property var dataContext: null
    readonly property PlayerStatisticsGroupDetailsDialogViewModel vm: dataContext as PlayerStatisticsGroupDetailsDialogViewModel

    title: vm?.GroupName ?? ""
    primaryButtonText: (ViewStrings.texts?.ButtonOkText ?? "")

    ListView {
        id: statisticsList
        objectName: "StatisticsList"
        width: parent ? parent.width : 400
        height: Math.min(count * 36, 360)
        clip: true
        reuseItems: true
        model: dialog.vm?.Statistics ?? null
        delegate: Item {
            id: row
            required property var model
            readonly property PlayerStatisticsItemViewModel item: model.item
            width: ListView.view ? ListView.view.width : 0
            height: 36
            TextBlock {
                objectName: "StatisticName"
                anchors.left: parent.left
                anchors.right: value.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: row.item?.StatisticName ?? ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "#202020"
                font.pixelSize: 14
            }
            TextBlock {
                id: value
                objectName: "StatisticValue"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: row.item?.StatisticValue ?? ""
                textFormat: Text.PlainText
                color: "#202020"
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: "#EEEEEE"
            }
        }
    }
}
