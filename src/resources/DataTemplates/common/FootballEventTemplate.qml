import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Resources

// The compact row of a match: status, the two sides with red cards and aggregate marks, the
// score, the statistics and highlights marks, and on the right the favourites button, the
// win/draw/loss badge or the player's rating. Every element follows the row's changes in place.
DataTemplate {
    id: root
    itemType: "EventViewModel"
    dataType: "Qorvalynx.ViewModels.Other.EventViewModel"
    readonly property EventViewModel vm: dataRoot as EventViewModel
    implicitWidth: 360
    // A list row spans the list.
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: 64

    readonly property color textColor: Constants.QorvalynxBlackBrush
    readonly property color secondaryTextColor: Constants.QorvalynxBlack80Brush

    function favoritesButton_OnState2Tap(sender) {
        return EventTemplates.FavoritesButton_OnState2Tap(sender, root.vm)
    }

    // What a screen reader says for the favourites button in each of its states.
    function favoritesButtonName(state) {
        var texts = root.vm?.Strings ?? null
        if (!texts)
            return ""
        if (state === ThreeStateButton.State2)
            return texts.AccessibleFollowedMatchOptions
        if (state === ThreeStateButton.State3)
            return texts.AccessibleUnmuteMatch
        return texts.AccessibleFollowMatch
    }

    function plain(value) { return value === undefined || value === null ? "" : String(value) }

    // The row as a screen reader says it: the sides with their scores and red cards, then the status
    // and the result mark a team's matches show.
    Accessible.role: Accessible.ListItem
    Accessible.name: root.vm ? EventTemplates.AccessibleRowName(plain(root.vm.HomeTeamName), plain(root.vm.HomeScore),
                                                                 plain(root.vm.AwayTeamName), plain(root.vm.AwayScore),
                                                                 plain(root.vm.UpperStatus), plain(root.vm.LowerStatus),
                                                                 redCards(root.vm.HomeTeamRedCardVisibility, root.vm.HomeTeamRedCardMultiplier),
                                                                 redCards(root.vm.AwayTeamRedCardVisibility, root.vm.AwayTeamRedCardMultiplier),
                                                                 Bind.visible(root.vm.WdlInfoVisibility) ? Bind.text(root.vm.WDLInfoText) : "") : ""
    // A side's red cards as the row's name says them: none, one, or the count shown ("x3").
    function redCards(visibility, multiplier) { return Bind.visible(visibility) ? (plain(multiplier) || "1") : "" }

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxWhiteBrush
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Constants.QorvalynxBlackF0Brush
    }

    // Status column: start time or clock above, status below, over the status highlight.
    Rectangle {
        id: statusBackground
        objectName: "StatusBackground"
        x: 0; width: 88; height: parent.height
        color: Bind.color(root.vm?.StatusDescriptionHighlight)
    }
    TextBlock {
        id: upperStatusText
        objectName: "UpperStatusText"
        x: 4; width: 80; y: 12
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 12
        color: root.secondaryTextColor
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: Bind.text(root.vm?.UpperStatus)
    }
    TextBlock {
        id: lowerStatusText
        objectName: "LowerStatusText"
        x: 4; width: 80; y: 34
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 12
        font.bold: true
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: Bind.color(root.vm?.LowerStatusForeground, root.secondaryTextColor)
        text: Bind.text(root.vm?.LowerStatus)
    }

    // The two sides.
    Item {
        id: names
        x: 96
        width: scores.x - x - 8
        height: parent.height

        Rectangle {
            id: homeNameBackground
            objectName: "HomeNameBackground"
            y: 8; width: parent.width; height: 24; radius: 3
            color: Bind.color(root.vm?.HomeTeamHighlight)
            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 4
                spacing: 4
                width: parent.width - 8
                TextBlock {
                    id: homeNameText
                    objectName: "HomeNameText"
                    width: Math.min(implicitWidth, parent.width - homeRedCard.width - homeAggregateMark.width - 12)
                    font.pixelSize: 14
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    color: Bind.color(root.vm?.HomeTeamForeground, root.textColor)
                    text: Bind.text(root.vm?.HomeTeamName)
                }
                Rectangle {
                    id: homeRedCard
                    objectName: "HomeRedCard"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: Bind.visible(root.vm?.HomeTeamRedCardVisibility)
                    width: visible ? Math.max(9, children[0].implicitWidth + 4) : 0; height: 12; radius: 1
                    color: Constants.QorvalynxRed2Brush
                    TextBlock {
                        id: homeRedCardCount
                        objectName: "HomeRedCardCount"
                        anchors.centerIn: parent
                        font.pixelSize: 8
                        font.bold: true
                        color: "white"
                        textFormat: Text.PlainText
                        text: Bind.text(root.vm?.HomeTeamRedCardMultiplier)
                    }
                }
                AggregateMark {
                    id: homeAggregateMark
                    objectName: "HomeAggregateMark"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: Bind.visible(root.vm?.HomeTeamAggregatedImageVisibility)
                }
            }
        }
        Rectangle {
            id: awayNameBackground
            objectName: "AwayNameBackground"
            y: 32; width: parent.width; height: 24; radius: 3
            color: Bind.color(root.vm?.AwayTeamHighlight)
            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 4
                spacing: 4
                width: parent.width - 8
                TextBlock {
                    id: awayNameText
                    objectName: "AwayNameText"
                    width: Math.min(implicitWidth, parent.width - awayRedCard.width - awayAggregateMark.width - 12)
                    font.pixelSize: 14
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    color: Bind.color(root.vm?.AwayTeamForeground, root.textColor)
                    text: Bind.text(root.vm?.AwayTeamName)
                }
                Rectangle {
                    id: awayRedCard
                    objectName: "AwayRedCard"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: Bind.visible(root.vm?.AwayTeamRedCardVisibility)
                    width: visible ? Math.max(9, children[0].implicitWidth + 4) : 0; height: 12; radius: 1
                    color: Constants.QorvalynxRed2Brush
                    TextBlock {
                        id: awayRedCardCount
                        objectName: "AwayRedCardCount"
                        anchors.centerIn: parent
                        font.pixelSize: 8
                        font.bold: true
                        color: "white"
                        textFormat: Text.PlainText
                        text: Bind.text(root.vm?.AwayTeamRedCardMultiplier)
                    }
                }
                AggregateMark {
                    id: awayAggregateMark
                    objectName: "AwayAggregateMark"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: Bind.visible(root.vm?.AwayTeamAggregatedImageVisibility)
                }
            }
        }
    }

    // The score.
    Column {
        id: scores
        x: marks.x - width - 4
        y: 8
        width: 32
        Rectangle {
            id: homeScoreBackground
            objectName: "HomeScoreBackground"
            width: parent.width; height: 24; radius: 3
            color: Bind.color(root.vm?.HomeScoreHighlight)
            TextBlock {
                id: homeScoreText
                objectName: "HomeScoreText"
                anchors.centerIn: parent
                font.pixelSize: 14
                font.bold: true
                textFormat: Text.PlainText
                color: Bind.color(root.vm?.HomeScoreForeground, root.textColor)
                text: Bind.text(root.vm?.HomeScore)
            }
        }
        Rectangle {
            id: awayScoreBackground
            objectName: "AwayScoreBackground"
            width: parent.width; height: 24; radius: 3
            color: Bind.color(root.vm?.AwayScoreHighlight)
            TextBlock {
                id: awayScoreText
                objectName: "AwayScoreText"
                anchors.centerIn: parent
                font.pixelSize: 14
                font.bold: true
                textFormat: Text.PlainText
                color: Bind.color(root.vm?.AwayScoreForeground, root.textColor)
                text: Bind.text(root.vm?.AwayScore)
            }
        }
    }

    // Statistics and highlights marks.
    Column {
        id: marks
        x: actions.x - width - 4
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        spacing: 6
        StatisticsMark {
            objectName: "StatisticsMark"
            visible: Bind.visible(root.vm?.StatisticsIndicatorVisibility)
        }
        HighlightsMark {
            objectName: "HighlightsMark"
            visible: Bind.visible(root.vm?.HighlightsIndicatorVisibility)
        }
    }

    // Favourites button, win/draw/loss badge, player rating.
    Item {
        id: actions
        x: parent.width - width
        width: 48
        height: parent.height

        ThreeStateButton {
            id: favoritesButton
            objectName: "FavoritesButton"
            anchors.centerIn: parent
            width: 40; height: 40
            imageWidth: 22; imageHeight: 22
            state1ImageSource: "qrc:/Assets/Images/Rows/favorite_off.svg"
            state2ImageSource: "qrc:/Assets/Images/Rows/favorite_on.svg"
            state3ImageSource: "qrc:/Assets/Images/Rows/favorite_muted.svg"
            currentState: root.vm ? Bind.number(root.vm.FavoritesButtonState) : ThreeStateButton.State1
            visible: Bind.visible(root.vm?.FavoritesButtonVisibility)
            state1Command: root.vm?.FollowCommand ?? null
            state3Command: root.vm?.UnmuteCommand ?? null
            onState2Tap: root.favoritesButton_OnState2Tap(favoritesButton)
            Accessible.role: Accessible.Button
            Accessible.name: root.favoritesButtonName(currentState)
        }
        WDLIcon {
            id: resultBadge
            objectName: "ResultBadge"
            anchors.centerIn: parent
            width: 22; height: 22
            fill: Bind.color(root.vm?.WDLInfoFill)
            text: Bind.text(root.vm?.WDLInfoText)
            visible: Bind.visible(root.vm?.WdlInfoVisibility)
        }
        CustomButton {
            id: ratingButton
            objectName: "RatingButton"
            anchors.centerIn: parent
            width: 40; height: 24
            padding: 0
            cornerRadius: 3
            backgroundColor: Bind.color(root.vm?.PlayerRatingBackground)
            visible: Bind.visible(root.vm?.PlayerRatingButtonVisibility)
            readonly property var command: root.vm?.PlayerRatingCommand ?? null
            onClicked: if (command) command.Execute()
            contentItem: TextBlock {
                objectName: "RatingText"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 12
                font.bold: true
                textFormat: Text.PlainText
                color: Bind.color(root.vm?.PlayerRatingForeground, "white")
                text: Bind.text(root.vm?.PlayerRating)
            }
        }
    }
}
