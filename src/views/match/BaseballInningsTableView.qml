import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The score by inning of a baseball match: one cell per inning for each side, in the colour the
// view model gives the inning.
Item {
    id: root
    property QtObject dataContext: null
    property string homeName: ""
    property string awayName: ""
    implicitHeight: table.implicitHeight + 16
    readonly property int cellWidth: 28

    component InningRow: Row {
        id: inningRow
        property string name
        property var innings: []
        property real cellWidth: 28
        property real totalWidth: 0
        height: 24
        TextBlock {
            width: Math.max(80, inningRow.totalWidth - 16 - inningRow.cellWidth * Math.max(9, inningRow.innings.length))
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: inningRow.name
            font.pixelSize: 13
            color: Constants.QorvalynxBlack40Brush
        }
        Repeater {
            model: inningRow.innings
            TextBlock {
                required property var modelData
                width: inningRow.cellWidth
                height: inningRow.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: modelData.Score
                font.pixelSize: 13
                color: modelData.Foreground.Color.valid ? modelData.Foreground.Color : Constants.QorvalynxBlack80Brush
            }
        }
    }

    Column {
        id: table
        x: 8
        y: 8
        InningRow {
            cellWidth: root.cellWidth
            totalWidth: root.width
            objectName: "HomeInnings"
            name: root.homeName
            innings: root.dataContext?.HomeInningInfo ?? []
        }
        InningRow {
            cellWidth: root.cellWidth
            totalWidth: root.width
            objectName: "AwayInnings"
            name: root.awayName
            innings: root.dataContext?.AwayInningInfo ?? []
        }
    }
}
