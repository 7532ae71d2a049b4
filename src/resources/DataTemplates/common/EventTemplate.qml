import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Resources

// The general row of a match of any sport while it is played: the compact row's parts plus the
// current set and game scores with their highlights, the serve and batting marks, and a second,
// plain arrangement of the two names for sports other than football.
DataTemplate {
    id: root
    itemType: "EventViewModel"
    dataType: "Qorvalynx.ViewModels.Other.EventViewModel"
    readonly property EventViewModel vm: dataRoot as EventViewModel
    implicitWidth: 420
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
                                                                 Bind.visible(root.vm.WdlInfoVisibility) ? Bind.text(root.vm.WDLInfoText) : "")
                                   + pair(Bind.text(root.vm.HomeTeamCurrentSetScore), Bind.text(root.vm.AwayTeamCurrentSetScore))
                                   + pair(Bind.text(root.vm.HomeGameScore), Bind.text(root.vm.AwayGameScore)) : ""
    // The games of the set in play and the points of the game in play, as the row shows them.
    function pair(home, away) {
        var h = plain(home).trim(), a = plain(away).trim()
        return h === "" && a === "" ? "" : ", " + h + " - " + a
    }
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

    TextBlock {
        id: upperStatusText
        objectName: "UpperStatusText"
        x: 4; width: 80; y: 12
        z: 1
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 12
        color: root.secondaryTextColor
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: Bind.text(root.vm?.UpperStatus)
    }
    Rectangle {
        id: statusBackground
        objectName: "StatusBackground"
        x: 0; width: 88; height: parent.height
        color: Bind.color(root.vm?.StatusDescriptionHighlight)
    }
    // The period or set in play ("1st set", "3rd quarter", "Pause") under the clock or start time.
    TextBlock {
        id: lowerStatusText
        objectName: "LowerStatusText"
        x: 4; width: 80; y: 34
        z: 1
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 12
        font.bold: true
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: Bind.color(root.vm?.LowerStatusForeground, root.secondaryTextColor)
        text: Bind.text(root.vm?.LowerStatus)
    }

    // The sides: the line backgrounds, then the football arrangement and the plain names on top.
    Item {
        id: names
        x: 96
        width: serveMarks.x - x - 4
        height: parent.height

        Rectangle {
            id: homeNameBackground1
            objectName: "HomeNameBackground1"
            y: 8; width: parent.width; height: 24; radius: 3
            color: Bind.color(root.vm?.HomeTeamHighlight)
        }
        Rectangle {
            id: awayNameBackground1
            objectName: "AwayNameBackground1"
            y: 32; width: parent.width; height: 24; radius: 3
            color: Bind.color(root.vm?.AwayTeamHighlight)
        }
        Rectangle {
            id: footballNamePanel1
            objectName: "FootballNamePanel1"
            y: 8; width: parent.width; height: 24; radius: 3
            visible: Bind.visible(root.vm?.FootballTeamNameVisibility)
            color: Bind.color(root.vm?.HomeTeamHighlight)
            Row {
                x: 4
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 8
                spacing: 4
                TextBlock {
                    id: homeNameFootball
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
            id: footballNamePanel2
            objectName: "FootballNamePanel2"
            y: 32; width: parent.width; height: 24; radius: 3
            visible: Bind.visible(root.vm?.FootballTeamNameVisibility)
            color: Bind.color(root.vm?.AwayTeamHighlight)
            Row {
                x: 4
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 8
                spacing: 4
                TextBlock {
                    id: awayNameFootball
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
        TextBlock {
            id: homeNamePlain
            objectName: "HomeNamePlainText"
            x: 4; y: 8; height: 24; width: parent.width - 8
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 14
            elide: Text.ElideRight
            textFormat: Text.PlainText
            visible: Bind.visible(root.vm?.NonFootballTeamNameVisibility)
            color: Bind.color(root.vm?.HomeTeamForeground, root.textColor)
            text: Bind.text(root.vm?.HomeTeamName)
        }
        TextBlock {
            id: awayNamePlain
            objectName: "AwayNamePlainText"
            x: 4; y: 32; height: 24; width: parent.width - 8
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 14
            elide: Text.ElideRight
            textFormat: Text.PlainText
            visible: Bind.visible(root.vm?.NonFootballTeamNameVisibility)
            color: Bind.color(root.vm?.AwayTeamForeground, root.textColor)
            text: Bind.text(root.vm?.AwayTeamName)
        }
    }

    // Serve marks.
    Item {
        id: serveMarks
        x: gameScores.x - width - 2
        width: 12
        height: parent.height
        ServeMark {
            objectName: "HomeServeMark"
            x: 2; y: 16
            visible: Bind.visible(root.vm?.HomeServeImageVisibility)
        }
        ServeMark {
            objectName: "AwayServeMark"
            x: 2; y: 40
            visible: Bind.visible(root.vm?.AwayServeImageVisibility)
        }
    }

    // Game points (tennis).
    Column {
        id: gameScores
        x: setScores.x - width - 2
        y: 8
        width: gameScorePanel1.visible ? 30 : 0
        Rectangle {
            id: gameScorePanel1
            objectName: "GameScorePanel1"
            width: 30; height: 24; radius: 3
            visible: Bind.visible(root.vm?.GameScoreVisibility)
            color: Bind.color(root.vm?.HomeGameScoreHighlight)
            TextBlock {
                objectName: "HomeGameText"
                anchors.centerIn: parent
                font.pixelSize: 13
                textFormat: Text.PlainText
                color: root.secondaryTextColor
                text: Bind.text(root.vm?.HomeGameScore)
            }
        }
        Rectangle {
            id: gameScorePanel2
            objectName: "GameScorePanel2"
            width: 30; height: 24; radius: 3
            visible: Bind.visible(root.vm?.GameScoreVisibility)
            color: Bind.color(root.vm?.AwayGameScoreHighlight)
            TextBlock {
                objectName: "AwayGameText"
                anchors.centerIn: parent
                font.pixelSize: 13
                textFormat: Text.PlainText
                color: root.secondaryTextColor
                text: Bind.text(root.vm?.AwayGameScore)
            }
        }
    }

    // Current set (or period) score.
    Column {
        id: setScores
        objectName: "SetScorePanel"
        x: scores.x - width - 2
        y: 8
        width: visible ? 28 : 0
        visible: Bind.visible(root.vm?.PeriodScoreVisibility)
        Rectangle {
            objectName: "HomeSetBackground"
            width: 28; height: 24; radius: 3
            color: Bind.color(root.vm?.HomePeriodScoreHighlight)
            TextBlock {
                objectName: "HomeSetText"
                anchors.centerIn: parent
                font.pixelSize: 13
                textFormat: Text.PlainText
                color: root.secondaryTextColor
                text: Bind.text(root.vm?.HomeTeamCurrentSetScore)
            }
        }
        Rectangle {
            objectName: "AwaySetBackground"
            width: 28; height: 24; radius: 3
            color: Bind.color(root.vm?.AwayPeriodScoreHighlight)
            TextBlock {
                objectName: "AwaySetText"
                anchors.centerIn: parent
                font.pixelSize: 13
                textFormat: Text.PlainText
                color: root.secondaryTextColor
                text: Bind.text(root.vm?.AwayTeamCurrentSetScore)
            }
        }
    }

    // The score, with the batting marks of cricket beside it.
    Column {
        id: scores
        x: marks.x - width - 4
        y: 8
        width: 44
        Item {
            width: parent.width; height: 24
            BattingMark {
                objectName: "HomeBattingMark"
                anchors.verticalCenter: parent.verticalCenter
                x: 2
                visible: Bind.visible(root.vm?.HomeCricketBattingImageVisibility)
            }
            Rectangle {
                objectName: "HomeScoreBackground"
                x: 10; width: parent.width - 10; height: 24; radius: 3
                color: Bind.color(root.vm?.HomeScoreHighlight)
                TextBlock {
                    objectName: "HomeScoreText"
                    anchors.centerIn: parent
                    font.pixelSize: 14
                    font.bold: true
                    textFormat: Text.PlainText
                    color: Bind.color(root.vm?.HomeScoreForeground, root.textColor)
                    text: Bind.text(root.vm?.HomeScore)
                }
            }
        }
        Item {
            width: parent.width; height: 24
            BattingMark {
                objectName: "AwayBattingMark"
                anchors.verticalCenter: parent.verticalCenter
                x: 2
                visible: Bind.visible(root.vm?.AwayCricketBattingImageVisibility)
            }
            Rectangle {
                objectName: "AwayScoreBackground"
                x: 10; width: parent.width - 10; height: 24; radius: 3
                color: Bind.color(root.vm?.AwayScoreHighlight)
                TextBlock {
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
    }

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
            objectName: "ResultBadge"
            anchors.centerIn: parent
            width: 22; height: 22
            fill: Bind.color(root.vm?.WDLInfoFill)
            text: Bind.text(root.vm?.WDLInfoText)
            visible: Bind.visible(root.vm?.WdlInfoVisibility)
        }
    }
}
