import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// A team's recent matches in one of two panels: one bar per match growing up (points won) or down
// from the middle, or the running total of the points as a line over a zero axis. A tap on the
// graph or the radio buttons switch the panels; the choice is an application setting. Under the
// graph the opponents' logos; a tap on one names the team.
Item {
    id: root
    objectName: "TeamPerformanceView"
    // The data context: a TeamPerformanceViewModel, or nothing.
    property QtObject dataContext
    readonly property QtObject viewModel: dataContext && dataContext.Performances !== undefined
                                          && dataContext.IsPerformancePanelActive !== undefined ? dataContext : null
    readonly property QtObject strings: viewModel?.Strings ?? null
    readonly property int performanceCount: viewModel?.Performances?.length ?? 0

    property bool performancePanelLoaded: false
    property bool formPanelLoaded: false
    // The bars as the chart rules give them (height, growsUp, row, color).
    property var bars: []
    property real barGrowth: 0

    implicitWidth: 360
    implicitHeight: content.implicitHeight

    function text(value) { return value ? value : "" }

    // Builds the bars once, on the first size the shown panel gets.
    function performancePanel_OnSizeChanged() {
        if (performancePanelLoaded)
            return
        performancePanelLoaded = true
        if (!viewModel)
            return
        bars = TeamPerformanceChart.barsFor(viewModel.Performances, performanceGraphGrid.height,
                                            viewModel.MinPerformanceValue, viewModel.MaxPerformanceValue)
        barGrowth = 0
        growBars.restart()
    }

    // Draws the running total once and places the zero axis at the level of zero.
    function formPanel_OnSizeChanged() {
        if (formPanelLoaded)
            return
        formPanelLoaded = true
        if (!viewModel || !viewModel.Performances)
            return
        formChart.values = TeamPerformanceChart.formValuesFor(viewModel.Performances)
        const axis = TeamPerformanceChart.zeroAxisFor(viewModel.Performances, formGraphGrid.height)
        horizontalZeroAxis.alignBottom = axis.alignBottom
        horizontalZeroAxis.bottomMargin = axis.bottomMargin
    }

    // Switches to the other panel; the form panel shows exactly when the performance one does not.
    function graphContainer_OnTapped() {
        if (!viewModel)
            return
        viewModel.TogglePerformancePanelCommand.Execute(null)
    }

    NumberAnimation {
        id: growBars
        target: root
        property: "barGrowth"
        from: 0
        to: 1
        duration: 500
        easing.type: Easing.OutExpo
    }

    Column {
        id: content
        width: parent.width
        spacing: 8

        Item {
            width: parent.width
            height: 28
            TextBlock {
                anchors.verticalCenter: parent.verticalCenter
                x: 12
                font.pixelSize: 14
                font.bold: true
                color: Constants.QorvalynxBlackBrush
                textFormat: Text.PlainText
                text: root.strings ? root.text(root.strings.TeamDetailsLastMatches) : ""
            }
            CustomButton {
                objectName: "GraphInfoButton"
                Accessible.name: ViewStrings.texts?.AccessibleMoreInformation ?? ""
                anchors.right: parent.right
                anchors.rightMargin: 8
                width: 28
                height: 28
                cornerRadius: 14
                text: "i"
                backgroundColor: Constants.QorvalynxBlackF0Brush
                onClicked: if (root.viewModel) root.viewModel.ShowGraphInfoMessage.Execute(null)
            }
        }

        // The graph; a tap switches the panels.
        Item {
            id: graphContainer
            objectName: "GraphContainer"
            Accessible.role: Accessible.Button
            Accessible.name: ViewStrings.texts ? ViewStrings.texts.AccessibleGraphDetails : ""
            width: parent.width
            height: 140
            ClickHandler { onActivated: root.graphContainer_OnTapped() }

            Item {
                id: graphGrid
                objectName: "GraphGrid"
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12

                Item {
                    id: performancePanel
                    objectName: "PerformancePanel"
                    anchors.fill: parent
                    visible: root.viewModel?.IsPerformancePanelActive ?? false
                    onWidthChanged: if (visible && width > 0 && height > 0) root.performancePanel_OnSizeChanged()
                    onHeightChanged: if (visible && width > 0 && height > 0) root.performancePanel_OnSizeChanged()
                    onVisibleChanged: if (visible && width > 0 && height > 0) root.performancePanel_OnSizeChanged()

                    Item {
                        id: performanceGraphGrid
                        objectName: "PerformanceGraphGrid"
                        width: parent.width
                        height: 120
                        anchors.verticalCenter: parent.verticalCenter
                        readonly property real middle: height / 2
                        readonly property real columnWidth: root.bars.length > 0 ? width / root.bars.length : 0

                        // The middle line, over every bar column.
                        Rectangle {
                            objectName: "MiddleLine"
                            y: performanceGraphGrid.middle - 1
                            width: root.performanceCount > 0 ? parent.width : 0
                            height: 2
                            color: Constants.QorvalynxBlackE0Brush
                        }
                        Repeater {
                            objectName: "Bars"
                            model: root.bars
                            Rectangle {
                                required property var modelData
                                required property int index
                                x: index * performanceGraphGrid.columnWidth + 1
                                width: Math.max(0, performanceGraphGrid.columnWidth - 2)
                                height: modelData.height
                                y: modelData.growsUp ? performanceGraphGrid.middle - 1 - height : performanceGraphGrid.middle + 1
                                color: modelData.color
                                transform: Scale {
                                    origin.x: 0
                                    origin.y: modelData.growsUp ? height : 0
                                    yScale: root.barGrowth
                                }
                            }
                        }
                    }
                }

                Item {
                    id: formPanel
                    objectName: "FormPanel"
                    anchors.fill: parent
                    visible: root.viewModel ? !root.viewModel.IsPerformancePanelActive : false
                    onWidthChanged: if (visible && width > 0 && height > 0) root.formPanel_OnSizeChanged()
                    onHeightChanged: if (visible && width > 0 && height > 0) root.formPanel_OnSizeChanged()
                    onVisibleChanged: if (visible && width > 0 && height > 0) root.formPanel_OnSizeChanged()

                    Item {
                        id: formGraphGrid
                        objectName: "FormGraphGrid"
                        width: parent.width
                        height: 120
                        anchors.verticalCenter: parent.verticalCenter

                        Rectangle {
                            id: horizontalZeroAxis
                            objectName: "HorizontalZeroAxis"
                            property bool alignBottom: true
                            property real bottomMargin: 0
                            width: parent.width
                            height: 1
                            y: alignBottom ? parent.height - bottomMargin - height : 0
                            color: Constants.QorvalynxBlack40Brush
                        }
                        SimpleLineSeriesChart {
                            id: formChart
                            objectName: "FormChart"
                            anchors.fill: parent
                            stroke: Constants.QorvalynxGreenCBrush
                            strokeThickness: 2
                        }
                    }
                }
            }
        }

        // The colours of the bars, or the name of the line.
        Row {
            id: legendPanel
            objectName: "LegendPanel"
            x: 12
            spacing: 12
            Repeater {
                model: root.viewModel && root.viewModel.IsPerformancePanelActive
                       ? [ { key: "TeamDetailsWon", color: Constants.QorvalynxGreenCBrush },
                           { key: "TeamDetailsDraw", color: Constants.QorvalynxBlack80Brush },
                           { key: "TeamDetailsLost", color: Constants.QorvalynxRed2Brush } ]
                       : [ { key: "TeamDetailsForm", color: Constants.QorvalynxGreenCBrush } ]
                Row {
                    required property var modelData
                    spacing: 4
                    Rectangle { width: 10; height: 10; radius: 2; color: modelData.color; anchors.verticalCenter: parent.verticalCenter }
                    TextBlock {
                        font.pixelSize: 12
                        color: Constants.QorvalynxBlack80Brush
                        textFormat: Text.PlainText
                        text: root.strings ? root.text(root.strings[modelData.key]) : ""
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: 18
            TextBlock {
                objectName: "OldestMatchDate"
                x: 12
                font.pixelSize: 11
                color: Constants.QorvalynxBlack80Brush
                textFormat: Text.PlainText
                text: root.viewModel?.OldestMatchDate ?? ""
            }
            TextBlock {
                objectName: "LatestMatchDate"
                anchors.right: parent.right
                anchors.rightMargin: 12
                font.pixelSize: 11
                color: Constants.QorvalynxBlack80Brush
                textFormat: Text.PlainText
                text: root.viewModel?.LatestMatchDate ?? ""
            }
        }

        // The opponents, oldest first; a tap names the team.
        Row {
            objectName: "Opponents"
            x: 12
            width: parent.width - 24
            Repeater {
                model: root.viewModel?.Opponents ?? null
                Item {
                    required property var model
                    // A crest names its team when pressed: a button named by the team.
                    Accessible.role: Accessible.Button
                    Accessible.name: model.item && model.item.Name ? model.item.Name : ""
                    width: root.performanceCount > 0 ? (parent.width / root.performanceCount) : 24
                    height: 28
                    CustomImage {
                        anchors.centerIn: parent
                        width: 22
                        height: 22
                        uriSource: model.item?.ImageUri ?? ""
                        placeholderImageSource: Assets.TeamPlaceholderImage
                    }
                    ClickHandler {
                        onActivated: if (model.item && model.item.ShowTeamNameToastCommand) model.item.ShowTeamNameToastCommand.Execute(null)
                    }
                }
            }
        }

        Row {
            x: 12
            spacing: 12
            CustomRadioButton {
                id: performanceRadioButton
                objectName: "PerformanceRadioButton"
                Accessible.role: Accessible.RadioButton
                Accessible.name: text
                Accessible.checkable: true
                Accessible.checked: checked
                // Clickable only while the other panel shows.
                readonly property bool isHitTestVisible: root.viewModel?.IsFormPanelActive ?? false
                checkable: false
                checked: root.viewModel?.IsPerformancePanelActive ?? false
                text: root.strings ? root.text(root.strings.TeamDetailsPerformance).toLocaleUpperCase() : ""
                onClicked: if (isHitTestVisible) root.viewModel.ShowPerformancePanelCommand.Execute(null)
            }
            CustomRadioButton {
                id: formRadioButton
                objectName: "FormRadioButton"
                Accessible.role: Accessible.RadioButton
                Accessible.name: text
                Accessible.checkable: true
                Accessible.checked: checked
                readonly property bool isHitTestVisible: root.viewModel?.IsPerformancePanelActive ?? false
                checkable: false
                checked: root.viewModel ? !root.viewModel.IsPerformancePanelActive : false
                text: root.strings ? root.text(root.strings.TeamDetailsForm).toLocaleUpperCase() : ""
                onClicked: if (isHitTestVisible) root.viewModel.ShowFormPanelCommand.Execute(null)
            }
        }
    }
}
