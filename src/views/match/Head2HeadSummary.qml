import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The head-to-head record of the two sides: home wins, draws and away wins as counts and as a bar
// of three columns whose widths follow the shares (a zero share gives its column no width).
Item {
    id: root
    property Head2HeadInfoViewModel item: null
    readonly property bool hasItem: item !== null && item !== undefined
    readonly property real homeShare: hasItem ? Math.max(0, item.HomeWinsPercentage) : 0
    readonly property real drawShare: hasItem ? Math.max(0, item.DrawsPercentage) : 0
    readonly property real awayShare: hasItem ? Math.max(0, item.AwayWinsPercentage) : 0
    readonly property real totalShare: homeShare + drawShare + awayShare

    implicitHeight: 64

    Item {
        id: counts
        width: parent.width
        height: 32
        TextBlock {
            objectName: "HomeWinsTextBlock"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: root.hasItem && root.item.HomeWins ? root.item.HomeWins : ""
            textFormat: Text.PlainText
            font.pixelSize: 18
            font.weight: Font.Bold
            color: Constants.QorvalynxGreenCBrush
        }
        TextBlock {
            objectName: "DrawsTextBlock"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            text: root.hasItem && root.item.Draws ? root.item.Draws : ""
            textFormat: Text.PlainText
            font.pixelSize: 18
            font.weight: Font.Bold
            color: Constants.QorvalynxBlack40Brush
        }
        TextBlock {
            objectName: "AwayWinsTextBlock"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: root.hasItem && root.item.AwayWins ? root.item.AwayWins : ""
            textFormat: Text.PlainText
            font.pixelSize: 18
            font.weight: Font.Bold
            color: Constants.QorvalynxBlueCBrush
        }
    }

    // Star-sized columns: each takes its share of the bar.
    Row {
        id: bar
        anchors.top: counts.bottom
        anchors.topMargin: 8
        width: parent.width
        height: 8
        Rectangle {
            objectName: "HomeWinsColumn"
            width: root.totalShare > 0 ? bar.width * root.homeShare / root.totalShare : 0
            height: parent.height
            color: Constants.QorvalynxGreenCBrush
        }
        Rectangle {
            objectName: "DrawsColumn"
            width: root.totalShare > 0 ? bar.width * root.drawShare / root.totalShare : 0
            height: parent.height
            color: Constants.QorvalynxBlackD0Brush
        }
        Rectangle {
            objectName: "AwayWinsColumn"
            width: root.totalShare > 0 ? bar.width * root.awayShare / root.totalShare : 0
            height: parent.height
            color: Constants.QorvalynxBlueCBrush
        }
    }
}
