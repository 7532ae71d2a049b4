import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Views

// What the live form graph shows: the home team's pressure above the line, the away team's below.
CustomContentDialog {
    id: dialog
    objectName: "LiveFormInfoDialogView"
    property var dataContext: null
    readonly property var vm: dataContext

    title: "Live form"
    primaryButtonText: ViewStrings.texts ? ViewStrings.texts.ButtonOkText : "OK"

    Column {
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
                source: dialog.vm && dialog.vm.HomeTeamImageUri ? dialog.vm.HomeTeamImageUri : ""
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Bars above the line: the home team is pressing."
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
                source: dialog.vm && dialog.vm.AwayTeamImageUri ? dialog.vm.AwayTeamImageUri : ""
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Bars below the line: the away team is pressing."
                color: "#202020"
                font.pixelSize: 14
            }
        }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: "The taller the bar, the stronger the pressure in that minute."
            color: "#606060"
            font.pixelSize: 13
        }
    }
}
