import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The score by period: a header row with the period names, then the home and the away row. The
// winner of each period is bold, the period being played is red, tie-breaks are raised beside the
// games, a tennis match shows the game score with the server's mark, and period lengths follow
// below when the sport has them.
Item {
    id: root
    property QtObject dataContext: null
    property string homeName: ""
    property string awayName: ""
    readonly property var headers: dataContext?.Headers ?? []
    readonly property bool showGameScore: dataContext?.TennisShowGameScore ?? false
    implicitHeight: table.implicitHeight + 16
    implicitWidth: table.implicitWidth

    readonly property int cellWidth: 36
    readonly property int nameWidth: Math.max(80, width - 16 - cellWidth * (headers.length + (showGameScore ? 1 : 0)))

    readonly property var liveColumns: dataContext ? [dataContext.IsColumn1Live, dataContext.IsColumn2Live, dataContext.IsColumn3Live,
                                                      dataContext.IsColumn4Live, dataContext.IsColumn5Live] : []

    component ScoreRow: Row {
        id: scoreRow
        property string name
        property var results: []
        property var winners: []
        property var tieBreaks: []
        property bool serving: false
        property string gameScore: ""
        property bool header: false
        property real nameWidth: 80
        property real cellWidth: 36
        property bool showGameScore: false
        property var liveColumns: []
        function cellColor(column) {
            return liveColumns[column] === true ? Constants.QorvalynxRed1Brush : Constants.QorvalynxBlack40Brush
        }
        height: 24
        TextBlock {
            width: scoreRow.nameWidth
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: scoreRow.name
            font.pixelSize: 13
            color: Constants.QorvalynxBlack40Brush
        }
        Item {
            visible: scoreRow.showGameScore
            width: visible ? scoreRow.cellWidth : 0
            height: parent.height
            Rectangle {
                objectName: "ServeMark"
                visible: scoreRow.serving
                width: 6; height: 6; radius: 3
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                color: Constants.QorvalynxGreenCBrush
            }
            TextBlock {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: scoreRow.gameScore
                font.pixelSize: 13
                font.bold: true
                color: Constants.QorvalynxGreenCBrush
            }
        }
        Repeater {
            model: scoreRow.results
            Item {
                required property string modelData
                required property int index
                width: scoreRow.cellWidth
                height: scoreRow.height
                TextBlock {
                    id: cell
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: modelData
                    font.pixelSize: 13
                    font.bold: scoreRow.header ? false : scoreRow.winners[index] === true
                    color: scoreRow.header ? Constants.QorvalynxBlack80Brush : scoreRow.cellColor(index)
                }
                TextBlock {
                    anchors.left: cell.right
                    anchors.top: cell.top
                    anchors.topMargin: -3
                    textFormat: Text.PlainText
                    text: scoreRow.tieBreaks && scoreRow.tieBreaks.length > index ? scoreRow.tieBreaks[index] : ""
                    font.pixelSize: 9
                    color: scoreRow.cellColor(index)
                }
            }
        }
    }

    Column {
        id: table
        x: 8
        y: 8
        ScoreRow {
            nameWidth: root.nameWidth
            cellWidth: root.cellWidth
            showGameScore: root.showGameScore
            liveColumns: root.liveColumns
            objectName: "HeaderRow"
            header: true
            results: root.headers
        }
        ScoreRow {
            nameWidth: root.nameWidth
            cellWidth: root.cellWidth
            showGameScore: root.showGameScore
            liveColumns: root.liveColumns
            objectName: "HomeRow"
            name: root.homeName
            results: root.dataContext?.HomeResults ?? []
            winners: root.dataContext?.HomeResultsWinners ?? []
            tieBreaks: root.dataContext?.HomeTieBreakResults ?? []
            serving: root.dataContext?.TennisHomePlayerServe ?? false
            gameScore: root.dataContext?.TennisHomeGameScore ?? ""
        }
        ScoreRow {
            nameWidth: root.nameWidth
            cellWidth: root.cellWidth
            showGameScore: root.showGameScore
            liveColumns: root.liveColumns
            objectName: "AwayRow"
            name: root.awayName
            results: root.dataContext?.AwayResults ?? []
            winners: root.dataContext?.AwayResultsWinners ?? []
            tieBreaks: root.dataContext?.AwayTieBreakResults ?? []
            serving: root.dataContext?.TennisAwayPlayerServe ?? false
            gameScore: root.dataContext?.TennisAwayGameScore ?? ""
        }
        ScoreRow {
            nameWidth: root.nameWidth
            cellWidth: root.cellWidth
            showGameScore: root.showGameScore
            liveColumns: root.liveColumns
            objectName: "PeriodTimingsRow"
            visible: root.dataContext?.HasPeriodTimings ?? false
            header: true
            results: root.dataContext?.PeriodTimings ?? []
        }
    }
}
