import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// One highlighted match on a team's page: a title, the league and match lines, both logos, and
// the score or a countdown to the start. The card opens the match; a logo opens its team's page.
DataTemplate {
    id: root
    itemType: "FeaturedMatchViewModel"
    dataType: "Qorvalynx.ViewModels.Other.TeamDetails.FeaturedMatchViewModel"
    readonly property FeaturedMatchViewModel vm: dataRoot as FeaturedMatchViewModel
    readonly property var event: vm?.Event ?? null
    width: parent ? parent.width : implicitWidth
    implicitWidth: 360
    implicitHeight: card.height + titleText.height + 8

    function brushColor(brush, fallback) {
        return brush && brush.Color && brush.Color.valid ? brush.Color : fallback
    }

    // What the card reads of its event and teams, followed while they are there. A null event (or
    // team) writes nothing: the card keeps what it showed, the markup's own content in a new card.
    readonly property var eventState: event ? {
        notStarted: event.IsNotStarted,
        homeScore: event.HomeScore,
        awayScore: event.AwayScore,
        homeScoreColor: brushColor(event.HomeScoreForeground, Constants.QorvalynxBlack40Brush),
        hyphenColor: brushColor(event.HyphenForeground, Constants.QorvalynxBlack40Brush),
        awayScoreColor: brushColor(event.AwayScoreForeground, Constants.QorvalynxBlack40Brush),
        startDateTime: event.StartDateTime,
        homeTeam: event.HomeTeam ? { logo: event.HomeTeam.ImageUri, name: event.HomeTeam.Name, command: event.HomeTeam.NavigateToTeamDetailsPageCommand } : null,
        awayTeam: event.AwayTeam ? { logo: event.AwayTeam.ImageUri, name: event.AwayTeam.Name, command: event.AwayTeam.NavigateToTeamDetailsPageCommand } : null
    } : null
    property bool eventShown: false
    property bool notStarted: false
    property string homeScore: ""
    property string awayScore: ""
    property color homeScoreColor: Constants.QorvalynxBlack40Brush
    property color hyphenColor: Constants.QorvalynxBlack40Brush
    property color awayScoreColor: Constants.QorvalynxBlack40Brush
    property var startDateTime: new Date(NaN)
    property string homeLogo: ""
    property string awayLogo: ""
    property string homeName: ""
    property string awayName: ""
    // The team buttons run the commands they took when the card got its item.
    property var homeCommand: null
    property var awayCommand: null
    property var commandsOf: null
    // Reads only the state it is given: this runs also while the item goes away.
    onEventStateChanged: {
        const state = eventState
        if (!state)
            return
        eventShown = true
        notStarted = state.notStarted
        homeScore = state.homeScore ?? ""
        awayScore = state.awayScore ?? ""
        homeScoreColor = state.homeScoreColor
        hyphenColor = state.hyphenColor
        awayScoreColor = state.awayScoreColor
        startDateTime = state.startDateTime
        if (state.homeTeam) {
            homeLogo = state.homeTeam.logo ?? ""
            homeName = state.homeTeam.name ?? ""
        }
        if (state.awayTeam) {
            awayLogo = state.awayTeam.logo ?? ""
            awayName = state.awayTeam.name ?? ""
        }
        if (commandsOf !== vm) {
            commandsOf = vm
            if (state.homeTeam)
                homeCommand = state.homeTeam.command
            if (state.awayTeam)
                awayCommand = state.awayTeam.command
        }
    }
    // The title is written once, in the language of the moment the card gets its item.
    onVmChanged: if (vm?.Strings) titleText.text = vm?.Strings?.TeamDetailsFeaturedMatch ?? ""

    TextBlock {
        id: titleText
        objectName: "TitleText"
        x: 12
        textFormat: Text.PlainText
        font.pixelSize: 14
        font.weight: Font.Medium
        color: Constants.QorvalynxBlack40Brush
    }

    CustomButton {
        id: card
        objectName: "CardButton"
        y: titleText.height + 8
        width: parent.width
        height: 110
        backgroundColor: Constants.QorvalynxWhiteBrush
        pointerOverBackground: Constants.QorvalynxGray1Brush
        onClicked: root.vm?.OnSelectedCommand?.Execute(null)
        contentItem: Item {
            Column {
                anchors.top: parent.top
                anchors.topMargin: 6
                width: parent.width
                TextBlock {
                    objectName: "LeagueText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: root.vm?.LeagueInfo ?? ""
                    font.pixelSize: 12
                    color: Constants.QorvalynxBlack80Brush
                }
                TextBlock {
                    objectName: "MatchText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: root.vm?.MatchInfo ?? ""
                    font.pixelSize: 12
                    color: Constants.QorvalynxBlack80Brush
                }
            }
            CustomImage {
                objectName: "HomeLogo"
                anchors.left: parent.left; anchors.leftMargin: 24
                anchors.bottom: parent.bottom; anchors.bottomMargin: 10
                width: 44; height: 44
                uriSource: root.homeLogo
                placeholderImageSource: Assets.TeamPlaceholderImage
                ClickArea {
                    id: homeTeamButton
                    objectName: "HomeTeamButton"
                    actionItem: homeTeamButton
                    Accessible.role: Accessible.Button
                    Accessible.name: root.homeName
                    anchors.fill: parent
                    onActivated: if (root.homeCommand) root.homeCommand.Execute(null)
                }
            }
            CustomImage {
                objectName: "AwayLogo"
                anchors.right: parent.right; anchors.rightMargin: 24
                anchors.bottom: parent.bottom; anchors.bottomMargin: 10
                width: 44; height: 44
                uriSource: root.awayLogo
                placeholderImageSource: Assets.TeamPlaceholderImage
                ClickArea {
                    id: awayTeamButton
                    objectName: "AwayTeamButton"
                    actionItem: awayTeamButton
                    Accessible.role: Accessible.Button
                    Accessible.name: root.awayName
                    anchors.fill: parent
                    onActivated: if (root.awayCommand) root.awayCommand.Execute(null)
                }
            }
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom; anchors.bottomMargin: 18
                width: 160; height: 30
                Item {
                    objectName: "NotStartedPanel"
                    anchors.fill: parent
                    visible: root.eventShown && root.notStarted
                    CountdownTextBlock {
                        objectName: "Countdown"
                        anchors.centerIn: parent
                        date: root.startDateTime
                    }
                }
                Row {
                    objectName: "StartedPanel"
                    anchors.centerIn: parent
                    visible: root.eventShown && !root.notStarted
                    spacing: 6
                    TextBlock {
                        objectName: "HomeScoreText"
                        textFormat: Text.PlainText
                        text: root.homeScore
                        font.pixelSize: 24; font.bold: true
                        color: root.homeScoreColor
                    }
                    TextBlock {
                        objectName: "HyphenText"
                        text: "-"
                        font.pixelSize: 24; font.bold: true
                        color: root.hyphenColor
                    }
                    TextBlock {
                        objectName: "AwayScoreText"
                        textFormat: Text.PlainText
                        text: root.awayScore
                        font.pixelSize: 24; font.bold: true
                        color: root.awayScoreColor
                    }
                }
            }
        }
    }
}
