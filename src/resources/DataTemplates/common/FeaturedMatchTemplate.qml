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

    TextBlock {
        id: titleText
        objectName: "TitleText"
        x: 12
        textFormat: Text.PlainText
        text: root.vm?.Strings?.TeamDetailsFeaturedMatch ?? ""
        font.pixelSize: 14
        font.weight: Font.Medium
        color: Constants.QorvalynxBlack80Brush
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
                    color: Constants.QorvalynxBlack40Brush
                }
                TextBlock {
                    objectName: "MatchText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: root.vm?.MatchInfo ?? ""
                    font.pixelSize: 12
                    color: Constants.QorvalynxBlack40Brush
                }
            }
            CustomImage {
                objectName: "HomeLogo"
                anchors.left: parent.left; anchors.leftMargin: 24
                anchors.bottom: parent.bottom; anchors.bottomMargin: 10
                width: 44; height: 44
                uriSource: root.event && root.event.HomeTeam ? root.event.HomeTeam.ImageUri : ""
                placeholderImageSource: Assets.TeamPlaceholderImage
                ClickArea {
                    id: homeTeamButton
                    objectName: "HomeTeamButton"
                    actionItem: homeTeamButton
                    Accessible.role: Accessible.Button
                    Accessible.name: root.event && root.event.HomeTeam && root.event.HomeTeam.Name ? root.event.HomeTeam.Name : ""
                    anchors.fill: parent
                    onActivated: if (root.event && root.event.HomeTeam) root.event.HomeTeam.NavigateToTeamDetailsPageCommand.Execute(null)
                }
            }
            CustomImage {
                objectName: "AwayLogo"
                anchors.right: parent.right; anchors.rightMargin: 24
                anchors.bottom: parent.bottom; anchors.bottomMargin: 10
                width: 44; height: 44
                uriSource: root.event && root.event.AwayTeam ? root.event.AwayTeam.ImageUri : ""
                placeholderImageSource: Assets.TeamPlaceholderImage
                ClickArea {
                    id: awayTeamButton
                    objectName: "AwayTeamButton"
                    actionItem: awayTeamButton
                    Accessible.role: Accessible.Button
                    Accessible.name: root.event && root.event.AwayTeam && root.event.AwayTeam.Name ? root.event.AwayTeam.Name : ""
                    anchors.fill: parent
                    onActivated: if (root.event && root.event.AwayTeam) root.event.AwayTeam.NavigateToTeamDetailsPageCommand.Execute(null)
                }
            }
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom; anchors.bottomMargin: 18
                width: 160; height: 30
                Item {
                    objectName: "NotStartedPanel"
                    anchors.fill: parent
                    visible: root.event ? root.event.IsNotStarted : false
                    CountdownTextBlock {
                        objectName: "Countdown"
                        anchors.centerIn: parent
                        date: root.event ? root.event.StartDateTime : new Date(NaN)
                    }
                }
                Row {
                    objectName: "StartedPanel"
                    anchors.centerIn: parent
                    visible: root.event ? !root.event.IsNotStarted : false
                    spacing: 6
                    TextBlock {
                        objectName: "HomeScoreText"
                        textFormat: Text.PlainText
                        text: root.event ? root.event.HomeScore : ""
                        font.pixelSize: 24; font.bold: true
                        color: root.brushColor(root.event ? root.event.HomeScoreForeground : null, Constants.QorvalynxBlack80Brush)
                    }
                    TextBlock {
                        objectName: "HyphenText"
                        text: "-"
                        font.pixelSize: 24; font.bold: true
                        color: root.brushColor(root.event ? root.event.HyphenForeground : null, Constants.QorvalynxBlack80Brush)
                    }
                    TextBlock {
                        objectName: "AwayScoreText"
                        textFormat: Text.PlainText
                        text: root.event ? root.event.AwayScore : ""
                        font.pixelSize: 24; font.bold: true
                        color: root.brushColor(root.event ? root.event.AwayScoreForeground : null, Constants.QorvalynxBlack80Brush)
                    }
                }
            }
        }
    }
}
