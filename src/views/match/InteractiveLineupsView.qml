import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The two starting elevens on a pitch: the home side in the top half, the away side in the bottom
// half, one row per line of the formation and one equal cell per player; each side's name,
// formation and average rating beside the pitch.
Item {
    id: view
    property var dataContext: null
    readonly property alias presenter: presenter

    InteractiveLineupsPresenter {
        id: presenter
        dataContext: view.dataContext
    }

    component TeamBar: Item {
        id: bar
        property string name
        property string formation
        property string rating
        property color ratingColor
        property string prefix
        height: 40
        width: parent ? parent.width : 0
        TextBlock {
            objectName: bar.prefix + "TeamNameTextBlock"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - ratingBorder.width - formationText.width - 48
            elide: Text.ElideRight
            text: bar.name
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Constants.QorvalynxWhiteBrush
        }
        TextBlock {
            id: formationText
            objectName: bar.prefix + "TeamFormationTextBlock"
            anchors.right: ratingBorder.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: bar.formation
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Constants.QorvalynxWhiteBrush
        }
        Rectangle {
            id: ratingBorder
            objectName: bar.prefix + "TeamRatingBorder"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 22
            radius: 4
            visible: presenter.teamRatingVisible
            color: bar.ratingColor
            TextBlock {
                objectName: bar.prefix + "TeamRatingTextBlock"
                anchors.centerIn: parent
                text: bar.rating
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Bind.readable(Constants.QorvalynxWhiteBrush, bar.ratingColor)
            }
        }
    }

    // One half of the pitch: equal rows, equal cells per row.
    component Half: Column {
        id: half
        property var rows: []
        Repeater {
            model: half.rows
            delegate: Row {
                id: pitchRow
                readonly property var players: modelData
                width: half.width
                height: half.rows.length > 0 ? half.height / half.rows.length : 0
                Repeater {
                    model: pitchRow.players
                    delegate: InteractiveLineupsPlayerView {
                        width: pitchRow.players.length > 0 ? pitchRow.width / pitchRow.players.length : 0
                        height: pitchRow.height
                        dataContext: modelData
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#2E7D4F"
    }

    Column {
        anchors.fill: parent

        TeamBar {
            prefix: "Home"
            name: presenter.homeTeamName
            formation: presenter.homeTeamFormation
            rating: presenter.homeTeamRating
            ratingColor: presenter.homeTeamRatingColor
        }

        Item {
            id: pitch
            width: parent.width
            height: parent.height - 80

            // Pitch lines.
            Rectangle {
                anchors.fill: parent
                anchors.margins: 8
                color: "transparent"
                border.color: "#7FFFFFFF"
                border.width: 2
                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 2; color: "#7FFFFFFF" }
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width * 0.25
                    height: width
                    radius: width / 2
                    color: "transparent"
                    border.color: "#7FFFFFFF"
                    border.width: 2
                }
            }

            Half {
                objectName: "TopHalfContent"
                y: 0
                width: pitch.width
                height: pitch.height / 2
                rows: presenter.topRows
            }
            Half {
                objectName: "BottomHalfContent"
                y: pitch.height / 2
                width: pitch.width
                height: pitch.height / 2
                rows: presenter.bottomRows
            }
        }

        TeamBar {
            prefix: "Away"
            name: presenter.awayTeamName
            formation: presenter.awayTeamFormation
            rating: presenter.awayTeamRating
            ratingColor: presenter.awayTeamRatingColor
        }
    }
}
