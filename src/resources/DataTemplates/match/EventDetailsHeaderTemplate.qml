import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The head of a match page: the competition, both sides with logos, names and follow buttons (or
// the two players of each side in doubles), the score with its colours, the half-time score, the
// status, the start date and time with a countdown before the start, and the winner line.
DataTemplate {
    id: root
    itemType: "EventDetailsHeaderViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Details.EventDetailsHeaderViewModel"
    readonly property EventDetailsHeaderViewModel vm: dataRoot as EventDetailsHeaderViewModel
    // A side's text or logo keeps what it showed when its team is absent (null steps write nothing).
    readonly property bool subTeamsShown: Bind.visible(vm?.SubTeamsVisibility)
    width: parent ? parent.width : implicitWidth
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 16
    Rectangle { anchors.fill: parent; color: Constants.QorvalynxWhiteBrush }

    function brushColor(brush, fallback) {
        return brush && brush.Color && brush.Color.valid ? brush.Color : fallback
    }

    component TeamButton: Item {
        id: teamButton
        property var team: null
        // A team's crest opens the team: a button named by the team.
        Accessible.role: Accessible.Button
        Accessible.name: team && team.Name ? team.Name : ""
        property bool compact: false
        property var command: null
        implicitWidth: compact ? 48 : 120
        implicitHeight: teamColumn.implicitHeight
        Column {
            id: teamColumn
            width: parent.width
            spacing: 4
            CustomImage {
                objectName: "Logo"
                anchors.horizontalCenter: parent.horizontalCenter
                width: teamButton.compact ? 36 : 56
                height: width
                uriSource: teamButton.team && teamButton.team.ImageUri ? teamButton.team.ImageUri : ""
                placeholderImageSource: Assets.TeamPlaceholderImage
            }
        }
        ClickArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onActivated: if (teamButton.command) teamButton.command.Execute(null)
        }
    }

    Column {
        id: column
        width: parent.width
        spacing: 6
        topPadding: 8

        Rectangle {
            id: tournamentBar
            objectName: "TournamentBar"
            width: parent.width
            height: 28
            color: Constants.QorvalynxGreenCBrush
            visible: (root.vm?.TournamentDetailsName, DetailTemplateValues.HasValue(root.vm, "TournamentDetailsName"))
            TextBlock {
                objectName: "TournamentNameText"
                anchors.fill: parent
                anchors.leftMargin: 12
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.vm?.TournamentDetailsName ?? ""
                color: Constants.QorvalynxWhiteBrush
                font.pixelSize: 13
                font.weight: Font.Medium
            }
        }

        Item {
            width: parent.width
            height: Math.max(homeSide.implicitHeight, awaySide.implicitHeight, middle.implicitHeight)

            // Home side.
            Column {
                id: homeSide
                width: parent.width * 0.33
                anchors.left: parent.left
                spacing: 4
                TeamButton {
                    objectName: "HomeTeamButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !root.subTeamsShown
                    team: root.vm?.HomeTeam ?? null
                    command: root.vm?.HomeTeam?.NavigateToTeamDetailsPageCommand ?? null
                }
                Row {
                    objectName: "FirstSubTeamPanel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.subTeamsShown
                    spacing: 4
                    TeamButton {
                        objectName: "HomeSubTeam1Button"; compact: true
                        team: root.vm?.HomeSubTeam1 ?? null
                        command: root.vm?.HomeSubTeam1?.NavigateToTeamDetailsPageCommand ?? null
                    }
                    TeamButton {
                        objectName: "HomeSubTeam2Button"; compact: true
                        team: root.vm?.HomeSubTeam2 ?? null
                        command: root.vm?.HomeSubTeam2?.NavigateToTeamDetailsPageCommand ?? null
                    }
                }
                TextBlock {
                    objectName: "HomeNameText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    textFormat: Text.PlainText
                    text: root.vm?.HomeTeam?.Name ?? ""
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    color: Constants.QorvalynxBlack40Brush
                }
            }

            // Score, status and start.
            Column {
                id: middle
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width * 0.34
                spacing: 2
                Column {
                    objectName: "NotStartedPanel"
                    width: parent.width
                    visible: root.vm?.IsNotStarted ?? false
                    TextBlock {
                        objectName: "FirstStartText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                        text: root.vm ? root.vm.StartDate + " " + root.vm.StartTime : ""
                        font.pixelSize: 13
                        color: Constants.QorvalynxBlack40Brush
                    }
                    CountdownTextBlock {
                        objectName: "Countdown"
                        anchors.horizontalCenter: parent.horizontalCenter
                        date: root.vm?.StartDateTime ?? new Date(NaN)
                    }
                }
                Column {
                    objectName: "StartedPanel"
                    width: parent.width
                    visible: root.vm?.IsNotStarted === false
                    Row {
                        objectName: "ResultPanel"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: root.vm?.ResultAvailable ?? false
                        spacing: 6
                        TextBlock {
                            objectName: "HomeScoreText"
                            textFormat: Text.PlainText
                            text: root.vm?.HomeScore ?? ""
                            font.pixelSize: 30; font.bold: true
                            color: root.brushColor(root.vm?.HomeScoreForeground ?? null, Constants.QorvalynxBlack40Brush)
                        }
                        TextBlock {
                            objectName: "HyphenText"
                            text: "-"
                            font.pixelSize: 30; font.bold: true
                            color: root.brushColor(root.vm?.HyphenForeground ?? null, Constants.QorvalynxBlack40Brush)
                        }
                        TextBlock {
                            objectName: "AwayScoreText"
                            textFormat: Text.PlainText
                            text: root.vm?.AwayScore ?? ""
                            font.pixelSize: 30; font.bold: true
                            color: root.brushColor(root.vm?.AwayScoreForeground ?? null, Constants.QorvalynxBlack40Brush)
                        }
                    }
                    TextBlock {
                        objectName: "HalftimeText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        visible: (root.vm?.HalftimeScore, DetailTemplateValues.HasValue(root.vm, "HalftimeScore"))
                        textFormat: Text.PlainText
                        text: root.vm?.HalftimeScore ?? ""
                        font.pixelSize: 12
                        color: Constants.QorvalynxBlack80Brush
                    }
                    TextBlock {
                        objectName: "StatusText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: root.vm?.StatusDescription ?? ""
                        font.pixelSize: 13
                        font.weight: Font.Medium
                        color: root.brushColor(root.vm?.StatusDescriptionForeground ?? null, Constants.QorvalynxBlack80Brush)
                    }
                    TextBlock {
                        objectName: "SecondStartText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                        text: root.vm ? root.vm.StartDate + " " + root.vm.StartTime : ""
                        font.pixelSize: 11
                        color: Constants.QorvalynxBlack80Brush
                    }
                    Column {
                        objectName: "WinnerPanel"
                        width: parent.width
                        visible: root.vm?.WinnerSpecified ?? false
                        TextBlock {
                            objectName: "WinnerText"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            textFormat: Text.PlainText
                            text: root.vm?.SpecifiedWinnerText ?? ""
                            font.pixelSize: 12
                            color: Constants.QorvalynxGreenCBrush
                        }
                    }
                }
            }

            // Away side.
            Column {
                id: awaySide
                width: parent.width * 0.33
                anchors.right: parent.right
                spacing: 4
                TeamButton {
                    objectName: "AwayTeamButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !root.subTeamsShown
                    team: root.vm?.AwayTeam ?? null
                    command: root.vm?.AwayTeam?.NavigateToTeamDetailsPageCommand ?? null
                }
                Row {
                    objectName: "SecondSubTeamPanel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.subTeamsShown
                    spacing: 4
                    TeamButton {
                        objectName: "AwaySubTeam1Button"; compact: true
                        team: root.vm?.AwaySubTeam1 ?? null
                        command: root.vm?.AwaySubTeam1?.NavigateToTeamDetailsPageCommand ?? null
                    }
                    TeamButton {
                        objectName: "AwaySubTeam2Button"; compact: true
                        team: root.vm?.AwaySubTeam2 ?? null
                        command: root.vm?.AwaySubTeam2?.NavigateToTeamDetailsPageCommand ?? null
                    }
                }
                TextBlock {
                    objectName: "AwayNameText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    textFormat: Text.PlainText
                    text: root.vm?.AwayTeam?.Name ?? ""
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    color: Constants.QorvalynxBlack40Brush
                }
            }
        }

        Item {
            objectName: "FollowPanel"
            width: parent.width
            height: 36
            visible: Bind.visible(root.vm?.FollowButtonsVisibility)
            FollowButton {
                objectName: "HomeFollowButton"
                Accessible.name: status
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width * 0.165 - width / 2
                isFollowing: root.vm?.HomeTeam?.IsFollowing ?? false
                followCommand: root.vm?.HomeTeam?.FollowCommand ?? null
                unfollowCommand: root.vm?.HomeTeam?.UnfollowCommand ?? null
            }
            FollowButton {
                objectName: "AwayFollowButton"
                Accessible.name: status
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width * 0.835 - width / 2
                isFollowing: root.vm?.AwayTeam?.IsFollowing ?? false
                followCommand: root.vm?.AwayTeam?.FollowCommand ?? null
                unfollowCommand: root.vm?.AwayTeam?.UnfollowCommand ?? null
            }
        }
    }
}
