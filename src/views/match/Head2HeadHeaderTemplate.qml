import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The header of the earlier meetings of the two sides: its title, a progress ring while its
// matches load, and an arrow that turns when the group is open.
Item {
    id: root
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    property MatchesHeaderViewModel item: null
    readonly property bool hasItem: item !== null && item !== undefined

    implicitHeight: 52
    width: ListView.view ? ListView.view.width : implicitWidth

    Rectangle { anchors.fill: parent; color: Constants.QorvalynxWhiteBrush }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Constants.QorvalynxBlackE0Brush }

    TextBlock {
        objectName: "TitleTextBlock"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        text: root.hasItem && root.item.MatchesTypeText ? root.item.MatchesTypeText : ""
        textFormat: Text.PlainText
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Constants.QorvalynxBlackBrush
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
