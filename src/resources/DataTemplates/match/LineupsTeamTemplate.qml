import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The head of one side's line-up: logo, team name and the coach line (hidden without a coach).
DataTemplate {
    id: root
    itemType: "TeamViewModel"
    dataType: "Qorvalynx.ViewModels.Other.TeamViewModel"
    readonly property TeamViewModel vm: dataRoot as TeamViewModel
    readonly property bool hasItem: vm !== null && vm !== undefined

    implicitHeight: 64
    width: ListView.view ? ListView.view.width : implicitWidth

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxBlackF0Brush
    }

    Image {
        id: logo
        objectName: "TeamLogoImage"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        source: root.hasItem && root.vm.ImageUri ? root.vm.ImageUri : ""
    }

    Column {
        anchors.left: logo.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        TextBlock {
            objectName: "TeamNameTextBlock"
            width: parent.width
            text: root.hasItem && root.vm.Name ? root.vm.Name : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: Constants.QorvalynxBlackBrush
        }
        TextBlock {
            objectName: "CoachTextBlock"
            width: parent.width
            visible: root.hasItem && root.vm.ManagerName !== null && root.vm.ManagerName !== undefined
                     && root.vm.ManagerName !== ""
            text: (root.hasItem && root.vm.ManagerName ? root.vm.ManagerName : "") + " "
                  + (root.hasItem && root.vm.Strings ? root.vm.Strings.LineupsViewCoach : "")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 12
            color: Constants.QorvalynxBlack40Brush
        }
    }
}
