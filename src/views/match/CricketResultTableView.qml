import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The score by innings of a cricket match: each side's first and second innings with its colour,
// a bat beside the side batting and a ball beside the side bowling, and the match note below.
Item {
    id: root
    property QtObject dataContext: null
    property string homeName: ""
    property string awayName: ""
    implicitHeight: table.implicitHeight + 16

    function colorOf(brush) {
        return brush && brush.Color.valid ? brush.Color : Constants.QorvalynxBlack40Brush
    }

    component InningCell: Row {
        id: cell
        property bool cellVisible: true
        property string score: ""
        property var brush
        property bool batting: false
        property bool bowling: false
        function colorOf(brush) {
            return brush && brush.Color.valid ? brush.Color : Constants.QorvalynxBlack40Brush
        }
        visible: cellVisible
        width: 110
        spacing: 4
        TextBlock {
            textFormat: Text.PlainText
            text: cell.score
            font.pixelSize: 13
            font.bold: true
            color: cell.colorOf(cell.brush)
        }
        TextBlock {
            objectName: "BattingIndicator"
            visible: cell.batting
            text: "\u{1F3CF}"
            font.pixelSize: 11
        }
        Rectangle {
            objectName: "BowlingIndicator"
            visible: cell.bowling
            anchors.verticalCenter: parent.verticalCenter
            width: 7; height: 7; radius: 3.5
            color: Constants.QorvalynxRed1Brush
        }
    }

    Column {
        id: table
        x: 8
        y: 8
        spacing: 4
        Row {
            objectName: "HomeInnings"
            TextBlock { width: Math.max(80, root.width - 240); textFormat: Text.PlainText; text: root.homeName; font.pixelSize: 13; elide: Text.ElideRight; color: Constants.QorvalynxBlack40Brush }
            InningCell {
                cellVisible: Bind.visible(root.dataContext?.FirstInningResultVisibility ?? null)
                score: root.dataContext?.FirstInningHomeScore ?? ""
                brush: root.dataContext?.FirstInningHomeScoreBrush ?? undefined
                batting: Bind.visible(root.dataContext?.FirstInningHomeBattingIndicatorVisibility ?? null)
                bowling: Bind.visible(root.dataContext?.FirstInningHomeBowlingIndicatorVisibility ?? null)
            }
            InningCell {
                cellVisible: Bind.visible(root.dataContext?.SecondInningResultVisibility ?? null)
                score: root.dataContext?.SecondInningHomeScore ?? ""
                brush: root.dataContext?.SecondInningHomeScoreBrush ?? undefined
                batting: Bind.visible(root.dataContext?.SecondInningHomeBattingIndicatorVisibility ?? null)
                bowling: Bind.visible(root.dataContext?.SecondInningHomeBowlingIndicatorVisibility ?? null)
            }
        }
        Row {
            objectName: "AwayInnings"
            TextBlock { width: Math.max(80, root.width - 240); textFormat: Text.PlainText; text: root.awayName; font.pixelSize: 13; elide: Text.ElideRight; color: Constants.QorvalynxBlack40Brush }
            InningCell {
                cellVisible: Bind.visible(root.dataContext?.FirstInningResultVisibility ?? null)
                score: root.dataContext?.FirstInningAwayScore ?? ""
                brush: root.dataContext?.FirstInningAwayScoreBrush ?? undefined
                batting: Bind.visible(root.dataContext?.FirstInningAwayBattingIndicatorVisibility ?? null)
                bowling: Bind.visible(root.dataContext?.FirstInningAwayBowlingIndicatorVisibility ?? null)
            }
            InningCell {
                cellVisible: Bind.visible(root.dataContext?.SecondInningResultVisibility ?? null)
                score: root.dataContext?.SecondInningAwayScore ?? ""
                brush: root.dataContext?.SecondInningAwayScoreBrush ?? undefined
                batting: Bind.visible(root.dataContext?.SecondInningAwayBattingIndicatorVisibility ?? null)
                bowling: Bind.visible(root.dataContext?.SecondInningAwayBowlingIndicatorVisibility ?? null)
            }
        }
        TextBlock {
            objectName: "Note"
            visible: Bind.visible(root.dataContext?.NoteVisibility ?? null)
            width: root.width - 16
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: root.dataContext?.Note ?? ""
            font.pixelSize: 12
            color: Constants.QorvalynxBlack80Brush
        }
    }
}
