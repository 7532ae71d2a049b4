import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The fans' prediction of a match: three vote buttons while voting is open, then the counts, a bar
// per outcome in proportion to its share and the percentages. Sports without draws take no room
// for the draw.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    // It shows and holds controls of its own; activating the row itself does nothing.
    property bool qorvNotActionable: true
    Accessible.name: AccessibleText.of(root)
    itemType: "VoteViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Details.VoteViewModel"
    readonly property VoteViewModel vm: dataRoot as VoteViewModel
    readonly property bool canVote: vm?.CanVote ?? false
    readonly property bool canVoteForDraw: vm?.CanVoteForDraw ?? false
    // The sides' names (the match's teams, given by the view that shows the vote); until they are
    // known, the words for home and away.
    property string homeName: ""
    property string awayName: ""
    readonly property var texts: ViewStrings.texts
    readonly property string homeCaption: homeName !== "" ? homeName : (texts?.MatchesViewHome ?? "")
    readonly property string drawCaption: texts?.TeamDetailsDraw ?? ""
    readonly property string awayCaption: awayName !== "" ? awayName : (texts?.MatchesViewAway ?? "")
    // What a screen reader says of a vote button and of a result row ("%1: %2 votes, %3").
    function voteNameOf(side) {
        return side === "Draw" ? String(texts?.AccessibleVoteForDraw ?? "")
                               : String(texts?.AccessibleVoteForSide ?? "").replace("%1", side === "Home" ? homeCaption : awayCaption)
    }
    readonly property string resultFormat: texts?.AccessibleVoteResult ?? ""
    width: parent ? parent.width : implicitWidth
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 16
    Rectangle { anchors.fill: parent; color: Constants.QorvalynxWhiteBrush }

    // The widths of columns that share a row by weight: a draw column takes none without draws.
    function shareOf(weight, weights, total) {
        var sum = 0
        for (var i = 0; i < weights.length; ++i)
            sum += Math.max(0, weights[i])
        return sum > 0 ? total * Math.max(0, weight) / sum : 0
    }
    readonly property var buttonWeights: [1, canVoteForDraw ? 1 : 0, 1]
    readonly property var barWeights: vm ? [vm.HomeTeamVotesRatio, canVoteForDraw ? vm.DrawVotesRatio : 0, vm.AwayTeamVotesRatio] : [0, 0, 0]

    Column {
        id: column
        x: 12
        y: 8
        width: parent.width - 24
        spacing: 8

        TextBlock {
            objectName: "StatusText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: root.vm?.VoteStatusText ?? ""
            font.pixelSize: 13
            color: Constants.QorvalynxBlack80Brush
        }

        Row {
            id: votingGrid
            objectName: "VotingGrid"
            width: parent.width
            height: 40
            visible: root.canVote
            Repeater {
                model: [
                    { name: "HomeVoteButton", caption: root.homeCaption, said: root.voteNameOf("Home"), command: "VoteForHomeTeamCommand" },
                    { name: "DrawVoteButton", caption: root.drawCaption, said: root.voteNameOf("Draw"), command: "VoteForDrawCommand" },
                    { name: "AwayVoteButton", caption: root.awayCaption, said: root.voteNameOf("Away"), command: "VoteForAwayTeamCommand" }
                ]
                Item {
                    id: voteCell
                    required property var modelData
                    required property int index
                    width: root.shareOf(root.buttonWeights[index], root.buttonWeights, votingGrid.width)
                    height: votingGrid.height
                    visible: width > 0
                    CustomButton {
                        objectName: voteCell.modelData.name
                        anchors.fill: parent
                        anchors.margins: 4
                        enabled: root.canVote
                        cornerRadius: 4
                        text: voteCell.modelData.caption
                        Accessible.name: voteCell.modelData.said
                        font.pixelSize: 14
                        font.bold: true
                        backgroundColor: Constants.QorvalynxGreenCBrush
                        foregroundColor: Constants.QorvalynxWhiteBrush
                        pointerOverBackground: Constants.QorvalynxGreenBBrush
                        disabledBackground: Constants.QorvalynxGray2Brush
                        onClicked: {
                            var command = root.vm?.[voteCell.modelData.command] ?? null
                            if (command)
                                command.Execute(null)
                        }
                    }
                }
            }
        }

        Column {
            id: resultsGrid
            objectName: "ResultsGrid"
            width: parent.width
            visible: !root.canVote
            spacing: 4
            Repeater {
                model: [
                    { side: "Home", caption: root.homeCaption, said: root.resultFormat, count: "NumberOfHomeTeamVotes", percentage: "HomeTeamVotesPercentage", color: Constants.QorvalynxGreenCBrush },
                    { side: "Draw", caption: root.drawCaption, said: root.resultFormat, count: "NumberOfDrawVotes", percentage: "DrawVotesPercentage", color: Constants.QorvalynxBlack80Brush },
                    { side: "Away", caption: root.awayCaption, said: root.resultFormat, count: "NumberOfAwayTeamVotes", percentage: "AwayTeamVotesPercentage", color: Constants.QorvalynxBlueCBrush }
                ]
                Item {
                    id: resultRow
                    required property var modelData
                    required property int index
                    objectName: modelData.side + "Result"
                    // Read out as the side, its votes and its share.
                    Accessible.role: Accessible.StaticText
                    Accessible.name: String(modelData.said).replace("%1", sideText.text)
                                     .replace("%2", countText.text).replace("%3", percentageText.text)
                    width: resultsGrid.width
                    height: visible ? 24 : 0
                    visible: index !== 1 || root.canVoteForDraw
                    // The side's name, then its count, its bar and its share.
                    readonly property real nameWidth: Math.min(160, Math.round(width * 0.3))
                    TextBlock {
                        id: sideText
                        objectName: resultRow.modelData.side + "NameText"
                        width: resultRow.nameWidth
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: resultRow.modelData.caption
                        font.pixelSize: 12
                        color: Constants.QorvalynxBlackBrush
                    }
                    TextBlock {
                        id: countText
                        objectName: resultRow.modelData.side + "CountText"
                        x: resultRow.nameWidth + 8
                        width: 72
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: root.vm?.[resultRow.modelData.count] ?? ""
                        font.pixelSize: 12
                        color: Constants.QorvalynxBlack40Brush
                    }
                    Rectangle {
                        objectName: resultRow.modelData.side + "Bar"
                        x: countText.x + countText.width + 4
                        anchors.verticalCenter: parent.verticalCenter
                        height: 10
                        radius: 5
                        // The bars share the results' width in proportion to the ratios.
                        width: root.shareOf(root.barWeights[resultRow.index], root.barWeights, resultRow.width - x - 52)
                        color: resultRow.modelData.color
                    }
                    TextBlock {
                        id: percentageText
                        objectName: resultRow.modelData.side + "PercentageText"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.vm?.[resultRow.modelData.percentage] || ""
                        font.pixelSize: 12
                        font.bold: true
                        color: Constants.QorvalynxBlack40Brush
                    }
                }
            }
        }
    }
}
