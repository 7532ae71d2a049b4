import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The head of one side's line-up: logo, team name and the coach line (hidden without a coach).
Item {
    id: root
    property TeamViewModel item: null
    readonly property bool hasItem: item !== null && item !== undefined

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
        source: root.hasItem && root.item.ImageUri ? root.item.ImageUri : ""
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
            text: root.hasItem && root.item.Name ? root.item.Name : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: Constants.QorvalynxBlackBrush
        }
        TextBlock {
            objectName: "CoachTextBlock"
            width: parent.width
            visible: root.hasItem && root.item.ManagerName !== null && root.item.ManagerName !== undefined
                     && root.item.ManagerName !== ""
            text: (root.hasItem && root.item.ManagerName ? root.item.ManagerName : "") + " "
                  + (root.hasItem && root.item.Strings ? root.item.Strings.LineupsViewCoach : "")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 12
            color: Constants.QorvalynxBlack80Brush
        }
    }
}
