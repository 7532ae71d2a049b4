import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The first tab of a match page: the match head, the score by period, a tennis match's
// statistics, the graphs, then the incidents (or a tennis match point by point) as the list's rows,
// then the fans' vote, the odds and the match facts. A round button under the list opens the match
// chat; it slides away while the list scrolls down and comes back when it scrolls up. The list ends
// above the button's strip, so that the button covers none of its rows wherever it is scrolled.
BaseTabView {
    id: tab
    readonly property DetailsTabViewModel vm: dataContext as DetailsTabViewModel
    readonly property QtObject header: vm?.EventHeader ?? null

    function hasPoints(list) { return list !== undefined && list !== null && list.length > 0 }

    RowKindModel {
        id: rows
        source: tab.vm?.Items ?? null
        rowKindOf: RowKindOf.Details
    }

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxPageBackground
    }

    ListView {
        id: listView
        objectName: "ListView"
        anchors.fill: parent
        anchors.bottomMargin: chatActionButton.height + chatActionButton.anchors.bottomMargin + 8
        clip: true
        reuseItems: true
        spacing: 1
        model: rows
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        onContentYChanged: chatButtonTracker.OnViewChanging(contentY - originY)
        // Until the person scrolls, the list shows its top: the match's head arrives after the first
        // rows, and a list keeps its first row in place when its header grows.
        property bool moved: false
        onMovementStarted: moved = true

        header: Column {
            width: listView.width
            spacing: 8
            bottomPadding: 8
            onHeightChanged: if (!listView.moved) listView.positionViewAtBeginning()

            EventDetailsHeaderTemplate {
                objectName: "EventHeader"
                width: parent.width
                visible: item !== null
                item: tab.header
            }
            EventDetailsAggregateTemplate {
                objectName: "AggregateStrip"
                width: parent.width
                visible: tab.header?.HasAggregatedScoreOrFirstLeg ?? false
                item: tab.header
            }
            Rectangle {
                objectName: "CoverageInfo"
                width: parent.width
                height: 32
                visible: tab.vm?.IsCoverageInfoMessageVisible ?? false
                color: Constants.QorvalynxGray1Brush
                TextBlock {
                    anchors.centerIn: parent
                    width: parent.width - 24
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: ViewStrings.texts.DetailsPageViewFinalResultOnlyMessage
                    font.pixelSize: 12
                    color: Constants.QorvalynxBlack40Brush
                }
            }
            Rectangle {
                width: parent.width
                height: resultTable.implicitHeight
                visible: tab.vm !== null && tab.vm.ResultTable !== null
                color: Constants.QorvalynxWhiteBrush
                ResultTableView {
                    id: resultTable
                    objectName: "ResultTable"
                    width: parent.width
                    dataContext: tab.vm?.ResultTable ?? null
                    homeName: tab.header?.HomeTeam?.Name ?? ""
                    awayName: tab.header?.AwayTeam?.Name ?? ""
                }
            }
            Rectangle {
                width: parent.width
                height: cricketTable.implicitHeight
                visible: tab.vm !== null && tab.vm.CricketResultTable !== null
                color: Constants.QorvalynxWhiteBrush
                CricketResultTableView {
                    id: cricketTable
                    objectName: "CricketResultTable"
                    width: parent.width
                    dataContext: tab.vm?.CricketResultTable ?? null
                    homeName: tab.header?.HomeTeam?.Name ?? ""
                    awayName: tab.header?.AwayTeam?.Name ?? ""
                }
            }
            Rectangle {
                width: parent.width
                height: baseballTable.implicitHeight
                visible: tab.vm !== null && tab.vm.BaseballResultTable !== null
                color: Constants.QorvalynxWhiteBrush
                BaseballInningsTableView {
                    id: baseballTable
                    objectName: "BaseballResultTable"
                    width: parent.width
                    dataContext: tab.vm?.BaseballResultTable ?? null
                    homeName: tab.header?.HomeTeam?.Name ?? ""
                    awayName: tab.header?.AwayTeam?.Name ?? ""
                }
            }
            // The statistics of a tennis match, above its games point by point.
            Rectangle {
                width: parent.width
                height: tennisStatistics.implicitHeight
                visible: tab.vm !== null && tab.vm.TennisStatistics !== null
                color: Constants.QorvalynxWhiteBrush
                TennisStatisticsTemplate {
                    id: tennisStatistics
                    objectName: "TennisStatistics"
                    width: parent.width
                    item: tab.vm?.TennisStatistics ?? null
                }
            }
            // Player ratings of the match: a link to the line-ups once there are ratings, a note
            // before the match.
            Rectangle {
                id: playerRatingInfo
                objectName: "PlayerRatingInfo"
                Accessible.role: Accessible.Button
                Accessible.name: AccessibleText.of(playerRatingInfo)
                width: parent.width
                height: 36
                visible: Bind.visible(tab.vm?.PlayerRatingInfoVisibility ?? null)
                color: Constants.QorvalynxWhiteBrush
                TextBlock {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: ViewStrings.texts.Qorvalynx_ratings + "  \u203A"
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    color: Constants.QorvalynxGreenCBrush
                }
                ClickArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onActivated: {
                        var command = tab.vm?.PlayerRatingInfoCommand ?? null
                        if (command)
                            command.Execute(null)
                    }
                }
            }
            Rectangle {
                objectName: "PlayerRatingsNotAvailable"
                width: parent.width
                height: 32
                visible: Bind.visible(tab.vm?.IsPlayerRatingsNotAvailableMessageVisibility ?? null)
                color: Constants.QorvalynxGray1Brush
                TextBlock {
                    anchors.centerIn: parent
                    width: parent.width - 24
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: tab.header ? String(ViewStrings.texts.PlayerRatingsInfoMessage).replace("%1", tab.header.TournamentDetailsName) : ""
                    font.pixelSize: 12
                    color: Constants.QorvalynxBlack40Brush
                }
            }
            LiveFormView {
                objectName: "LiveForm"
                width: parent.width
                visible: tab.vm !== null && tab.vm.LiveForm !== null && tab.hasPoints(tab.vm.LiveForm.LiveFormPoints)
                dataContext: tab.vm?.LiveForm ?? null
            }
            ScoreGraphView {
                objectName: "ScoreGraph"
                width: parent.width
                visible: tab.vm !== null && tab.vm.ScoreGraph !== null && tab.hasPoints(tab.vm.ScoreGraph.ScoreGraphPointList)
                dataContext: tab.vm?.ScoreGraph ?? null
            }
        }

        footer: Column {
            width: listView.width
            spacing: 8
            topPadding: 8
            bottomPadding: 8
            VoteTemplate {
                objectName: "Vote"
                width: parent.width
                visible: item !== null
                item: tab.vm?.Vote ?? null
                homeName: tab.header?.HomeTeam?.Name ?? ""
                awayName: tab.header?.AwayTeam?.Name ?? ""
            }
            Rectangle {
                width: parent.width
                height: oddsSection.implicitHeight
                visible: tab.vm !== null && tab.vm.Odds !== null
                color: Constants.QorvalynxWhiteBrush
                OddsSectionTemplate {
                    id: oddsSection
                    objectName: "OddsSection"
                    width: parent.width
                    item: tab.vm?.Odds ?? null
                }
            }
            EventInfoTemplate {
                objectName: "EventInfo"
                width: parent.width
                visible: item !== null
                item: tab.vm?.EventInfo ?? null
            }
        }

        delegate: DelegateChooser {
            role: "rowKind"
            DelegateChoice { roleValue: DetailsRowKind.HomeGoal; HomeGoalIncidentTemplate { width: listView.width; item: model.item } }
            DelegateChoice { roleValue: DetailsRowKind.AwayGoal; AwayGoalIncidentTemplate { width: listView.width; item: model.item } }
            DelegateChoice { roleValue: DetailsRowKind.BasketballHomeGoal; BasketballHomeGoalIncidentTemplate { width: listView.width; item: model.item } }
            DelegateChoice { roleValue: DetailsRowKind.BasketballAwayGoal; BasketballAwayGoalIncidentTemplate { width: listView.width; item: model.item } }
            DelegateChoice { roleValue: DetailsRowKind.HomeSubstitution; HomeSubstitutionIncidentTemplate { width: listView.width; item: model.item } }
            DelegateChoice { roleValue: DetailsRowKind.AwaySubstitution; AwaySubstitutionIncidentTemplate { width: listView.width; item: model.item } }
            DelegateChoice { roleValue: DetailsRowKind.HomeCard; HomeCardIncidentTemplate { width: listView.width; item: model.item } }
            DelegateChoice { roleValue: DetailsRowKind.AwayCard; AwayCardIncidentTemplate { width: listView.width; item: model.item } }
            DelegateChoice { roleValue: DetailsRowKind.InjuryTime; InjuryTimeIncidentTemplate { width: listView.width; item: model.item } }
            DelegateChoice { roleValue: DetailsRowKind.Period; PeriodIncidentTemplate { width: listView.width; item: model.item } }
            DelegateChoice { roleValue: DetailsRowKind.BasketballPeriod; BasketballPeriodIncidentTemplate { width: listView.width; item: model.item } }
            DelegateChoice { roleValue: DetailsRowKind.HomePenalty; HomePenaltyTemplate { width: listView.width; item: model.item } }
            DelegateChoice { roleValue: DetailsRowKind.AwayPenalty; AwayPenaltyTemplate { width: listView.width; item: model.item } }
            DelegateChoice { roleValue: DetailsRowKind.HomePenaltyTaker; HomePenaltyTakerTemplate { width: listView.width; item: model.item } }
            DelegateChoice { roleValue: DetailsRowKind.AwayPenaltyTaker; AwayPenaltyTakerTemplate { width: listView.width; item: model.item } }
            DelegateChoice { roleValue: DetailsRowKind.PointByPointSet; PointByPointSetRow { width: listView.width; item: model.item } }
            DelegateChoice { roleValue: DetailsRowKind.PointByPointGame; PointByPointGameRow { width: listView.width; item: model.item } }
            // A row the selector has no template for takes no room.
            DelegateChoice { Item { objectName: "EmptyRow"; width: listView.width; height: 0 } }
        }
    }

    // The heading line of one set of a tennis match.
    component PointByPointSetRow: Rectangle {
        id: setRow
        objectName: "PointByPointSetRow"
        property PointByPointSetViewModel item
        implicitHeight: 32
        color: Constants.QorvalynxGray1Brush
        TextBlock {
            objectName: "HeaderText"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: setRow.item?.HeaderText ?? ""
            font.pixelSize: 13
            font.weight: Font.Medium
            color: Constants.QorvalynxBlack40Brush
        }
    }

    // One game: its order, the server's mark, the game score and the points played in it.
    component PointByPointGameRow: Rectangle {
        id: gameRow
        objectName: "PointByPointGameRow"
        property PointByPointGameViewModel item
        readonly property bool scoreShown: Bind.visible(item?.GameScoreVisibility ?? null)
        implicitHeight: 44
        color: Constants.QorvalynxWhiteBrush

        function brushColor(brush) {
            return brush && brush.Color && brush.Color.valid ? brush.Color : Constants.QorvalynxBlack80Brush
        }

        TextBlock {
            objectName: "OrderText"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            visible: Bind.visible(gameRow.item?.GameOrderVisibility ?? null)
            textFormat: Text.PlainText
            text: gameRow.item?.GameOrder ?? ""
            font.pixelSize: 12
            color: Constants.QorvalynxBlack80Brush
        }
        Column {
            id: serveMarks
            x: 44
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Rectangle {
                objectName: "HomeServeMark"
                width: 6; height: 6; radius: 3
                color: Constants.QorvalynxGreenCBrush
                opacity: Bind.visible(gameRow.item?.HomeTeamServeVisibility ?? null) ? 1 : 0
            }
            Rectangle {
                objectName: "AwayServeMark"
                width: 6; height: 6; radius: 3
                color: Constants.QorvalynxGreenCBrush
                opacity: Bind.visible(gameRow.item?.AwayTeamServeVisibility ?? null) ? 1 : 0
            }
        }
        Column {
            objectName: "FirstScoreGrid"
            x: 58
            anchors.verticalCenter: parent.verticalCenter
            visible: gameRow.scoreShown
            TextBlock {
                objectName: "HomeGameScoreText"
                textFormat: Text.PlainText
                text: gameRow.item?.HomeGameScore ?? ""
                font.pixelSize: 13
                font.bold: true
                color: gameRow.brushColor(gameRow.item?.HomeGameScoreForeground ?? null)
            }
            TextBlock {
                objectName: "AwayGameScoreText"
                textFormat: Text.PlainText
                text: gameRow.item?.AwayGameScore ?? ""
                font.pixelSize: 13
                font.bold: true
                color: gameRow.brushColor(gameRow.item?.AwayGameScoreForeground ?? null)
            }
        }
        Rectangle {
            objectName: "SecondScoreGrid"
            x: 84
            width: 1
            height: parent.height - 12
            anchors.verticalCenter: parent.verticalCenter
            visible: gameRow.scoreShown
            color: Constants.QorvalynxGray2Brush
        }
        ListView {
            objectName: "PointsList"
            x: 96
            width: parent.width - x - 8
            height: parent.height
            orientation: ListView.Horizontal
            interactive: contentWidth > width
            clip: true
            spacing: 6
            model: gameRow.item?.Points ?? null
            delegate: Column {
                id: pointCell
                objectName: "PointCell"
                required property var item
                y: (ListView.view ? ListView.view.height - height : 0) / 2
                width: 28
                TextBlock {
                    objectName: "HomePointText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: pointCell.item?.HomePointScore ?? ""
                    font.pixelSize: 12
                    color: gameRow.brushColor(pointCell.item?.HomePointScoreForeground ?? null)
                }
                TextBlock {
                    objectName: "AwayPointText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: pointCell.item?.AwayPointScore ?? ""
                    font.pixelSize: 12
                    color: gameRow.brushColor(pointCell.item?.AwayPointScoreForeground ?? null)
                }
            }
        }
    }

    ChatButtonScrollTracker {
        id: chatButtonTracker
        objectName: "ChatButtonTracker"
        onHiddenChanged: {
            if (hidden) {
                showChatButton.stop()
                hideChatButton.start()
            } else {
                hideChatButton.stop()
                showChatButton.start()
            }
        }
    }

    CustomRoundButton {
        id: chatActionButton
        objectName: "ChatActionButton"
        Accessible.role: Accessible.Button
        Accessible.name: ViewStrings.texts?.AccessibleOpenChat ?? ""
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        width: 56
        height: 56
        // Slid away below the tab, it is no stop of the Tab key until it comes back.
        activeFocusOnTab: chatActionButtonTranslateTransform.y < 40
        // A speech bubble.
        contentItem: Item {
            Rectangle {
                id: bubble
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -2
                width: 24; height: 17; radius: 5
                color: Constants.QorvalynxWhiteBrush
            }
            Rectangle {
                x: bubble.x + 5; y: bubble.y + bubble.height - 5
                width: 8; height: 8
                rotation: 45
                color: Constants.QorvalynxWhiteBrush
            }
        }
        transform: Translate { id: chatActionButtonTranslateTransform; objectName: "ChatActionButtonTranslateTransform" }
        background: Rectangle {
            radius: width / 2
            color: chatActionButton.down ? Constants.QorvalynxGreenBBrush : Constants.QorvalynxGreenCBrush
        }
        onClicked: {
            var command = tab.vm?.NavigateToChatCommand ?? null
            if (command)
                command.Execute(null)
        }
    }

    NumberAnimation {
        id: hideChatButton
        target: chatActionButtonTranslateTransform
        property: "y"
        from: 0; to: 80
        duration: 150
        easing.type: Easing.InOutCubic
    }
    NumberAnimation {
        id: showChatButton
        target: chatActionButtonTranslateTransform
        property: "y"
        from: 80; to: 0
        duration: 150
        easing.type: Easing.InOutCubic
    }
}
