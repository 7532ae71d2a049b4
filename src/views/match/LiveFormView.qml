import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The minute-by-minute pressure graph of a football match: one column per minute, the home side's
// pressure as a green bar upwards, the away side's as a blue bar downwards; the part not yet played
// is covered, and a line with a status label marks the current minute. A tap shows the team logos
// for three seconds; the info button above the graph explains what it shows.
Item {
    id: root
    property QtObject dataContext: null
    implicitHeight: 208

    LiveFormChartState {
        id: chart
        objectName: "ChartState"
        viewModel: root.dataContext
        graphWidth: filledGrid.width
        statusWidth: statusTextBlock.implicitWidth
    }

    // Bars of one column; both start flat and grow from the middle line.
    component BarColumn: Item {
        id: barColumn
        required property real up
        required property real down
        property bool animate: false
        width: ListView.view ? ListView.view.width / Math.max(1, ListView.view.count) : 0
        height: ListView.view ? ListView.view.height : 0
        Rectangle {
            id: upperBar
            x: 0.2; width: parent.width - 0.4
            y: 0; height: parent.height / 2
            color: Constants.QorvalynxGreenCBrush
            // Grows upwards from the middle line.
            transform: Scale {
                origin.y: upperBar.height
                yScale: barColumn.up
                Behavior on yScale { enabled: barColumn.animate; NumberAnimation { duration: 1000 } }
            }
        }
        Rectangle {
            id: lowerBar
            x: 0.2; width: parent.width - 0.4
            y: parent.height / 2; height: parent.height / 2
            color: Constants.QorvalynxBlueCBrush
            // Grows downwards from the middle line.
            transform: Scale {
                origin.y: 0
                yScale: barColumn.down
                Behavior on yScale { enabled: barColumn.animate; NumberAnimation { duration: 1000 } }
            }
        }
    }

    CustomButton {
        id: graphInfoButton
        objectName: "GraphInfoButton"
        Accessible.name: ViewStrings.texts?.AccessibleMoreInformation ?? ""
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.top: parent.top
        width: 24
        height: 24
        cornerRadius: 12
        text: "i"
        font.pixelSize: 13
        font.bold: true
        backgroundColor: Constants.QorvalynxBlackF0Brush
        foregroundColor: Constants.QorvalynxBlack80Brush
        onClicked: {
            var command = root.dataContext?.ShowGraphInfoCommand ?? null
            if (command)
                command.Execute(null)
        }
    }

    Rectangle {
        id: graphContainer
        objectName: "GraphContainer"
        Accessible.role: Accessible.Button
        Accessible.name: ViewStrings.texts ? ViewStrings.texts.AccessibleGraphDetails : ""
        anchors.fill: parent
        anchors.topMargin: 28
        anchors.bottomMargin: 24
        color: Constants.QorvalynxWhiteBrush
        radius: 4

        Item {
            id: filledGrid
            objectName: "FilledGrid"
            anchors.fill: parent
            anchors.margins: 8
            opacity: chart.filledGridShown ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 300 } }

            // Regular time takes the width of 90 columns (plus its markers); extra time, when
            // drawn, a third of that.
            readonly property real extraShare: extraTimeGrid.count > 0 ? 0.667 : 0
            Row {
                anchors.fill: parent
                ListView {
                    id: firstHalfGrid
                    objectName: "FirstHalfGrid"
                    width: filledGrid.width / (2 + filledGrid.extraShare); height: parent.height
                    orientation: ListView.Horizontal; interactive: false; reuseItems: true
                    model: chart.firstHalf
                    delegate: BarColumn { animate: chart.animateBars }
                }
                ListView {
                    id: secondHalfGrid
                    objectName: "SecondHalfGrid"
                    width: filledGrid.width / (2 + filledGrid.extraShare); height: parent.height
                    orientation: ListView.Horizontal; interactive: false; reuseItems: true
                    model: chart.secondHalf
                    delegate: BarColumn { animate: chart.animateBars }
                }
                ListView {
                    id: extraTimeGrid
                    objectName: "ExtraTimeGrid"
                    width: filledGrid.width * filledGrid.extraShare / (2 + filledGrid.extraShare); height: parent.height
                    orientation: ListView.Horizontal; interactive: false; reuseItems: true
                    visible: count > 0
                    model: chart.extraTime
                    delegate: BarColumn { animate: chart.animateBars }
                }
            }
        }

        // The part not yet played, shrinking from the right.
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

        // The time axis, drawn over the played and the unplayed part alike: the middle line and a
        // faint line every quarter of an hour, the one at half time stronger.
        Item {
            id: verticalLinesGrid
            objectName: "VerticalLinesGrid"
            anchors.fill: filledGrid
            Repeater {
                model: [firstHalfGrid.width / 3, firstHalfGrid.width * 2 / 3, firstHalfGrid.width,
                        firstHalfGrid.width + secondHalfGrid.width / 3, firstHalfGrid.width + secondHalfGrid.width * 2 / 3]
                Rectangle {
                    required property int index
                    required property real modelData
                    x: modelData - 0.5
                    width: 1
                    height: parent.height
                    color: Constants.QorvalynxGray2Brush
                    opacity: index === 2 ? 0.9 : 0.45
                }
            }
            Rectangle { width: parent.width; height: 1; y: parent.height / 2; color: Constants.QorvalynxGray2Brush }
        }

        Rectangle {
            id: currentVerticalLine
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
        id: bottomStatusGrid
        objectName: "BottomStatusGrid"
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        anchors.leftMargin: 8; anchors.rightMargin: 8
        height: 20
        // A period's label gives way to the status label where the two would meet.
        function meetsStatus(label) {
            return statusTextBlock.visible && statusTextBlock.x < label.x + label.width + 4
                   && statusTextBlock.x + statusTextBlock.width + 4 > label.x
        }
        TextBlock {
            id: htTextBlock
            objectName: "HTTextBlock"
            visible: !bottomStatusGrid.meetsStatus(htTextBlock)
            x: firstHalfGrid.width - width / 2
            text: (ViewStrings.texts?.LiveFormHalfTimeShort ?? "")
            font.pixelSize: 11
            color: chart.firstHalfComplete ? Constants.QorvalynxGreenBBrush : Constants.QorvalynxBlack80Brush
        }
        TextBlock {
            id: etTextBlock
            objectName: "ETTextBlock"
            visible: extraTimeGrid.count > 0 && !bottomStatusGrid.meetsStatus(etTextBlock)
            x: firstHalfGrid.width + secondHalfGrid.width - width / 2
            text: (ViewStrings.texts?.LiveFormExtraTimeShort ?? "")
            font.pixelSize: 11
            color: Constants.QorvalynxBlack80Brush
        }
        TextBlock {
            id: statusTextBlock
            objectName: "StatusTextBlock"
            visible: chart.progressVisible && chart.statusVisible
            x: chart.statusX
            anchors.bottom: parent.bottom
            textFormat: Text.PlainText
            text: root.dataContext?.EventHeader?.StatusDescription ?? ""
            font.pixelSize: 11
            font.bold: true
            color: Constants.QorvalynxRed1Brush
            Behavior on x { NumberAnimation { duration: 600; easing.type: Easing.OutCubic } }
        }
    }

    // Logos on tap: a second tap while they show hides them; otherwise they hide after 3 s.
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
