import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The header of one side's last or next matches: the side's logo and name with a home or away
// mark, the title, a progress ring while its matches load, and an arrow that turns when open.
Item {
    id: root
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    property MatchesHeaderViewModel item: null
    readonly property bool hasItem: item !== null && item !== undefined

    implicitHeight: 56
    width: ListView.view ? ListView.view.width : implicitWidth

    Rectangle { anchors.fill: parent; color: Constants.QorvalynxWhiteBrush }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Constants.QorvalynxBlackE0Brush }

    Rectangle {
        objectName: "HomeMark"
        width: 4
        height: parent.height
        visible: root.hasItem && root.item.IsHomeTeam
        color: Constants.QorvalynxGreenCBrush
    }
    Rectangle {
        objectName: "AwayMark"
        width: 4
        height: parent.height
        visible: root.hasItem && root.item.IsAwayTeam
        color: Constants.QorvalynxBlueCBrush
    }
    Image {
        id: logo
        objectName: "TeamLogoImage"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        source: root.hasItem && root.item.TeamImageUri ? root.item.TeamImageUri : ""
    }
    Column {
        anchors.left: logo.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 48
        anchors.verticalCenter: parent.verticalCenter
        TextBlock {
            objectName: "TeamNameTextBlock"
            width: parent.width
            elide: Text.ElideRight
            text: root.hasItem && root.item.TeamName ? root.item.TeamName : ""
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: Constants.QorvalynxBlackBrush
        }
        TextBlock {
            objectName: "TitleTextBlock"
            width: parent.width
            elide: Text.ElideRight
            text: root.hasItem && root.item.MatchesTypeText ? root.item.MatchesTypeText : ""
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Constants.QorvalynxBlack80Brush
        }
    }
    BusyIndicator {
        objectName: "ProgressRing"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        running: root.hasItem && root.item.IsLoading
        visible: running
    }
    Image {
        objectName: "ExpandArrow"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        visible: !(root.hasItem && root.item.IsLoading)
        source: Assets.ExpanderArrowImageSource
        rotation: arrowAngle.ConvertValue(root.hasItem ? root.item.IsExpanded : false)
    }
    BoolToAngleConverter { id: arrowAngle }
}
