import QtQuick
import Qorvalynx.Controls
import QtQuick.Controls
import Qorvalynx.Resources

// The common expandable group header of the games and leagues lists: a flag, the name, and on the
// right a progress ring while the group loads or else an arrow that turns when the group is open.
DataTemplate {
    id: root
    // Rows of several classes share this template: its variants name the class.
    readonly property QtObject vm: dataRoot as QtObject
    implicitWidth: 360
    // A list row spans the list.
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: 48

    property bool showFlag: true
    property bool showMarks: false
    // The title, for the variants that do not show the item's name.
    property alias title: nameText.text
    property bool bindName: true

    // A screen reader gets the row as a list item named by its category (or title), which opens
    // and closes its group.
    Accessible.role: Accessible.ListItem
    Accessible.name: nameText.text

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxWhiteBrush
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Constants.QorvalynxBlackF0Brush
    }

    Image {
        id: flag
        objectName: "FlagImage"
        visible: root.showFlag
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 24; height: 18
        sourceSize.width: 48
        sourceSize.height: 36
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        source: root.showFlag ? Bind.url(root.vm?.FlagUri) : ""
    }

    TextBlock {
        id: nameText
        objectName: "NameText"
        x: root.showFlag ? 52 : 16
        width: extrasRow.x - x - 8
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 14
        font.weight: Font.Medium
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: Constants.QorvalynxBlack40Brush
        text: root.bindName ? Bind.text(root.vm?.Name) : ""
    }

    // The marks of player statistics and videos, for the variant that shows them.
    Row {
        id: extrasRow
        x: indicator.x - width - 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        visible: root.showMarks
        StatisticsMark {
            objectName: "StatisticsMark"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showMarks && Bind.visible(Converters.BoolToVisibilityConverter.ConvertValue(root.vm?.HasEventPlayerStatistics ?? null))
        }
        HighlightsMark {
            objectName: "VideoMark"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showMarks && Bind.visible(Converters.BoolToVisibilityConverter.ConvertValue(root.vm?.HasVideos ?? null))
        }
    }

    Item {
        id: indicator
        x: root.width - width - 12
        width: 24; height: 24
        anchors.verticalCenter: parent.verticalCenter

        BusyIndicator {
            id: ring
            objectName: "ProgressRing"
            anchors.fill: parent
            running: root.vm?.IsLoading === true
            visible: running
        }
        Image {
            id: arrow
            objectName: "ExpanderArrow"
            anchors.centerIn: parent
            width: 16; height: 16
            source: "qrc:/Assets/Images/Rows/expander_arrow.svg"
            visible: Bind.visible(Converters.BoolToNegateVisibilityConverter.ConvertValue(root.vm?.IsLoading ?? null))
            rotation: root.vm ? Converters.BoolToAngleConverter.ConvertValue(root.vm.IsExpanded) : 0
            Behavior on rotation { NumberAnimation { duration: 150 } }
        }
    }
}
