import QtQuick
import QtQuick.Shapes
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The score graph of a match in four quarters: the lead of the home side rises above the middle
// line in green, the away side's falls below it in blue; thin lines mark the ends of the quarters,
// the part not yet played is covered and a line with a status label marks the current minute.
Item {
    id: root
    property QtObject dataContext: null
    implicitHeight: 180

    ScoreGraphChartState {
        id: chart
        objectName: "ChartState"
        viewModel: root.dataContext
        graphWidth: filledGrid.width
        homeHeight: homePolygonContainer.height
        awayHeight: awayPolygonContainer.height
        statusWidth: statusTextBlock.implicitWidth
    }

    Rectangle {
        id: graphContainer
        objectName: "GraphContainer"
        Accessible.role: Accessible.Button
        Accessible.name: ViewStrings.texts ? ViewStrings.texts.AccessibleGraphDetails : ""
        anchors.fill: parent
        anchors.bottomMargin: 24
        color: Constants.QorvalynxWhiteBrush
        radius: 4

        Item {
            id: filledGrid
            objectName: "FilledGrid"
            anchors.fill: parent
            anchors.margins: 8
            opacity: chart.gridsShown ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 300 } }

            Item {
                id: homePolygonContainer
                objectName: "HomePolygonContainer"
                width: parent.width
                height: parent.height / 2
                clip: true
                Shape {
                    anchors.fill: parent
                    ShapePath {
                        objectName: "HomePolygon"
                        strokeWidth: 0
                        strokeColor: "transparent"
                        fillColor: Constants.QorvalynxGreenCBrush
                        PathPolyline { path: chart.homePoints }
                    }
                }
            }
            Item {
                id: awayPolygonContainer
                objectName: "AwayPolygonContainer"
                y: parent.height / 2
                width: parent.width
                height: parent.height / 2
                clip: true
                Shape {
                    anchors.fill: parent
                    ShapePath {
                        objectName: "AwayPolygon"
                        strokeWidth: 0
                        strokeColor: "transparent"
                        fillColor: Constants.QorvalynxBlueCBrush
                        PathPolyline { path: chart.awayPoints }
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; y: parent.height / 2; color: Constants.QorvalynxGray2Brush }

            Item {
                id: verticalLinesGrid
                objectName: "VerticalLinesGrid"
                anchors.fill: parent
                Repeater {
                    model: ["SecondQuarterVerticalLine", "ThirdQuarterVerticalLine", "FourthQuarterVerticalLine", "OvertimeQuarterVerticalLine"]
                    Rectangle {
                        required property string modelData
                        required property int index
                        objectName: modelData
                        readonly property var lineX: chart.quarterLines[index]
                        visible: lineX !== undefined && lineX !== null
                        x: visible ? lineX : 0
                        width: 1
                        height: parent.height
                        color: Constants.QorvalynxGray2Brush
                    }
                }
            }
        }

        Rectangle {
            id: unfilledGrid
            objectName: "UnfilledGrid"
            anchors.right: filledGrid.right
            anchors.top: filledGrid.top
            anchors.bottom: filledGrid.bottom
            width: filledGrid.width * (chart.progressVisible ? chart.restFraction : 0)
            color: Constants.QorvalynxGray1Brush
            opacity: 0.6
            Behavior on width { NumberAnimation { duration: 600; easing.type: Easing.OutCubic } }
        }

        Rectangle {
            objectName: "CurrentVerticalLine"
            visible: chart.progressVisible
            x: filledGrid.x + chart.lineX
            y: filledGrid.y
            width: 1
            height: filledGrid.height
            color: Constants.QorvalynxBlack80Brush
            Behavior on x { NumberAnimation { duration: 600; easing.type: Easing.OutCubic } }
        }

        ClickArea {
            anchors.fill: parent
            onActivated: root.graphContainerOnTapped()
        }

        Item {
            id: teamLogosGrid
            objectName: "TeamLogosGrid"
            anchors.fill: filledGrid
            opacity: 0
            visible: opacity > 0
            CustomImage {
                anchors.left: parent.left; anchors.top: parent.top
                width: 28; height: 28
                uriSource: root.dataContext?.HomeTeam?.ImageUri ?? ""
                placeholderImageSource: Assets.TeamPlaceholderImage
            }
            CustomImage {
                anchors.left: parent.left; anchors.bottom: parent.bottom
                width: 28; height: 28
                uriSource: root.dataContext?.AwayTeam?.ImageUri ?? ""
                placeholderImageSource: Assets.TeamPlaceholderImage
            }
            Behavior on opacity { NumberAnimation { duration: 250 } }
        }
    }

    Item {
        objectName: "BottomStatusGrid"
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        anchors.leftMargin: 8; anchors.rightMargin: 8
        height: 20
        TextBlock {
            id: statusTextBlock
            objectName: "StatusTextBlock"
            visible: chart.progressVisible
            x: chart.statusX
            anchors.bottom: parent.bottom
            textFormat: Text.PlainText
            text: root.dataContext?.CurrentMinute ?? ""
            font.pixelSize: 11
            font.bold: true
            color: Constants.QorvalynxRed1Brush
            Behavior on x { NumberAnimation { duration: 600; easing.type: Easing.OutCubic } }
        }
    }

    property bool showingAdditionalInfo: false
    function graphContainerOnTapped() {
        if (showingAdditionalInfo) {
            hideAdditionalInfo()
            return
        }
        showingAdditionalInfo = true
        teamLogosGrid.opacity = 1
        hideTimer.restart()
    }
    function hideAdditionalInfo() {
        hideTimer.stop()
        showingAdditionalInfo = false
        teamLogosGrid.opacity = 0
    }
    Timer {
        id: hideTimer
        interval: 3000
        onTriggered: if (root.showingAdditionalInfo) root.hideAdditionalInfo()
    }
}
