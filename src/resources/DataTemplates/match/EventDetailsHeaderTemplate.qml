import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The head of a match page: the competition, both sides with logos, names and follow buttons (or
// the two players of each side in doubles), the score with its colours, the half-time score, the
// status, the start date and time with a countdown before the start, and the winner line.
Rectangle {
    id: root
    property EventDetailsHeaderViewModel item: null
    // A side's text or logo keeps what it showed when its team is absent (null steps write nothing).
    readonly property bool subTeamsShown: Bind.visible(item?.SubTeamsVisibility)
    width: parent ? parent.width : implicitWidth
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 16
    color: Constants.QorvalynxWhiteBrush

    function brushColor(brush, fallback) {
        return brush && brush.Color && brush.Color.valid ? brush.Color : fallback
    }

    component TeamButton: Item {
        id: teamButton
        property var team: null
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
            }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: if (teamButton.command) teamButton.command.Execute(null)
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
            visible: (root.item?.TournamentDetailsName, DetailTemplateValues.HasValue(root.item, "TournamentDetailsName"))
            TextBlock {
                objectName: "TournamentNameText"
                anchors.fill: parent
                anchors.leftMargin: 12
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.item?.TournamentDetailsName ?? ""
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
                    team: root.item?.HomeTeam ?? null
                    command: root.item?.HomeTeam?.NavigateToTeamDetailsPageCommand ?? null
                }
                Row {
                    objectName: "FirstSubTeamPanel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.subTeamsShown
                    spacing: 4
                    TeamButton {
                        objectName: "HomeSubTeam1Button"; compact: true
                        team: root.item?.HomeSubTeam1 ?? null
                        command: root.item?.HomeSubTeam1?.NavigateToTeamDetailsPageCommand ?? null
                    }
                    TeamButton {
                        objectName: "HomeSubTeam2Button"; compact: true
                        team: root.item?.HomeSubTeam2 ?? null
                        command: root.item?.HomeSubTeam2?.NavigateToTeamDetailsPageCommand ?? null
                    }
                }
                TextBlock {
                    objectName: "HomeNameText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    textFormat: Text.PlainText
                    text: root.item?.HomeTeam?.Name ?? ""
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    color: Constants.QorvalynxBlack80Brush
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
                    visible: root.item?.IsNotStarted ?? false
                    TextBlock {
                        objectName: "FirstStartText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                        text: root.item ? root.item.StartDate + " " + root.item.StartTime : ""
                        font.pixelSize: 13
                        color: Constants.QorvalynxBlack80Brush
                    }
                    CountdownTextBlock {
                        objectName: "Countdown"
                        anchors.horizontalCenter: parent.horizontalCenter
                        date: root.item?.StartDateTime ?? new Date(NaN)
                    }
                }
                Column {
                    objectName: "StartedPanel"
                    width: parent.width
                    visible: root.item?.IsNotStarted === false
                    Row {
                        objectName: "ResultPanel"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: root.item?.ResultAvailable ?? false
                        spacing: 6
                        TextBlock {
                            objectName: "HomeScoreText"
                            textFormat: Text.PlainText
                            text: root.item?.HomeScore ?? ""
                            font.pixelSize: 30; font.bold: true
                            color: root.brushColor(root.item?.HomeScoreForeground ?? null, Constants.QorvalynxBlack80Brush)
                        }
                        TextBlock {
                            objectName: "HyphenText"
                            text: "-"
                            font.pixelSize: 30; font.bold: true
                            color: root.brushColor(root.item?.HyphenForeground ?? null, Constants.QorvalynxBlack80Brush)
                        }
                        TextBlock {
                            objectName: "AwayScoreText"
                            textFormat: Text.PlainText
                            text: root.item?.AwayScore ?? ""
                            font.pixelSize: 30; font.bold: true
                            color: root.brushColor(root.item?.AwayScoreForeground ?? null, Constants.QorvalynxBlack80Brush)
                        }
                    }
                    TextBlock {
                        objectName: "HalftimeText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        visible: (root.item?.HalftimeScore, DetailTemplateValues.HasValue(root.item, "HalftimeScore"))
                        textFormat: Text.PlainText
                        text: root.item?.HalftimeScore ?? ""
                        font.pixelSize: 12
                        color: Constants.QorvalynxBlack40Brush
                    }
                    TextBlock {
                        objectName: "StatusText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: root.item?.StatusDescription ?? ""
                        font.pixelSize: 13
                        font.weight: Font.Medium
                        color: root.brushColor(root.item?.StatusDescriptionForeground ?? null, Constants.QorvalynxBlack80Brush)
                    }
                    TextBlock {
                        objectName: "SecondStartText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                        text: root.item ? root.item.StartDate + " " + root.item.StartTime : ""
                        font.pixelSize: 11
                        color: Constants.QorvalynxBlack40Brush
                    }
                    Column {
                        objectName: "WinnerPanel"
                        width: parent.width
                        visible: root.item?.WinnerSpecified ?? false
                        TextBlock {
                            objectName: "WinnerText"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            textFormat: Text.PlainText
                            text: root.item?.SpecifiedWinnerText ?? ""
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
                    team: root.item?.AwayTeam ?? null
                    command: root.item?.AwayTeam?.NavigateToTeamDetailsPageCommand ?? null
                }
                Row {
                    objectName: "SecondSubTeamPanel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.subTeamsShown
                    spacing: 4
                    TeamButton {
                        objectName: "AwaySubTeam1Button"; compact: true
                        team: root.item?.AwaySubTeam1 ?? null
                        command: root.item?.AwaySubTeam1?.NavigateToTeamDetailsPageCommand ?? null
                    }
                    TeamButton {
                        objectName: "AwaySubTeam2Button"; compact: true
                        team: root.item?.AwaySubTeam2 ?? null
                        command: root.item?.AwaySubTeam2?.NavigateToTeamDetailsPageCommand ?? null
                    }
                }
                TextBlock {
                    objectName: "AwayNameText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    textFormat: Text.PlainText
                    text: root.item?.AwayTeam?.Name ?? ""
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    color: Constants.QorvalynxBlack80Brush
                }
            }
        }

        Item {
            objectName: "FollowPanel"
            width: parent.width
            height: 36
            visible: Bind.visible(root.item?.FollowButtonsVisibility)
            FollowButton {
                objectName: "HomeFollowButton"
                Accessible.name: status
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width * 0.165 - width / 2
                isFollowing: root.item?.HomeTeam?.IsFollowing ?? false
                followCommand: root.item?.HomeTeam?.FollowCommand ?? null
                unfollowCommand: root.item?.HomeTeam?.UnfollowCommand ?? null
            }
            FollowButton {
                objectName: "AwayFollowButton"
                Accessible.name: status
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width * 0.835 - width / 2
                isFollowing: root.item?.AwayTeam?.IsFollowing ?? false
                followCommand: root.item?.AwayTeam?.FollowCommand ?? null
                unfollowCommand: root.item?.AwayTeam?.UnfollowCommand ?? null
            }
        }
    }
}
