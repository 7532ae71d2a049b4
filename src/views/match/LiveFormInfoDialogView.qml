import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Views

// What the live form graph shows: the home team's pressure above the line, the away team's below.
CustomContentDialog {
    id: dialog
    objectName: "LiveFormInfoDialogView"
    property var dataContext: null
    readonly property LiveFormInfoDialogViewModel vm: dataContext as LiveFormInfoDialogViewModel

    title: (ViewStrings.texts?.LiveFormInfoTitle ?? "")
    primaryButtonText: ViewStrings.texts?.ButtonOkText ?? ""

    Column {
        id: dialogColumn
        width: parent ? parent.width : 400
        spacing: 12
        Row {
            spacing: 12
            Image {
                id: homeTeamLogoImage
                objectName: "HomeTeamLogoImage"
                width: 32
                height: 32
                fillMode: Image.PreserveAspectFit
                source: dialog.vm?.HomeTeamImageUri ?? ""
            }
            TextBlock {
                anchors.verticalCenter: parent.verticalCenter
                width: dialogColumn.width - 44
                wrapMode: Text.Wrap
                text: (ViewStrings.texts?.LiveFormInfoAbove ?? "")
                color: "#202020"
                font.pixelSize: 14
            }
        }
        Row {
            spacing: 12
            Image {
                id: awayTeamLogoImage
                objectName: "AwayTeamLogoImage"
                width: 32
                height: 32
                fillMode: Image.PreserveAspectFit
                source: dialog.vm?.AwayTeamImageUri ?? ""
            }
            TextBlock {
                anchors.verticalCenter: parent.verticalCenter
                width: dialogColumn.width - 44
                wrapMode: Text.Wrap
                text: (ViewStrings.texts?.LiveFormInfoBelow ?? "")
                color: "#202020"
                font.pixelSize: 14
            }
        }
        TextBlock {
            width: parent.width
            wrapMode: Text.Wrap
            text: (ViewStrings.texts?.LiveFormInfoHeight ?? "")
            color: "#606060"
            font.pixelSize: 13
        }
    }
}
