import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// One driver of a race: position, driver and team, grid, pits, laps and the gap as time.
Rectangle {
    id: row
    required property FormulaSessionDriverViewModel item
    objectName: "RaceItemTemplate"
    readonly property real fixedWidth: 16 + 36 + 4 * 5 + 48 * 3 + 84
    width: ListView.view ? ListView.view.width : 0
    height: 48
    color: Constants.QorvalynxWhiteBrush

    function brushColor(brush) {
        return brush && brush.Color ? brush.Color : Constants.QorvalynxBlackBrush
    }

    Row {
        x: 8
        width: parent.width - 16
        height: parent.height
        spacing: 4
        TextBlock {
            objectName: "PositionTextBlock"
            width: 36
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: row.item?.Position ?? ""
            color: row.item ? row.brushColor(row.item.ForegroundBrush) : Constants.QorvalynxBlackBrush
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 13
            font.bold: true
        }
        Column {
            width: row.width - row.fixedWidth
            anchors.verticalCenter: parent.verticalCenter
            TextBlock {
                objectName: "DriverNameTextBlock"
                width: parent.width
                text: row.item?.DriverName ?? ""
                color: row.item ? row.brushColor(row.item.ForegroundBrush) : Constants.QorvalynxBlackBrush
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 14
            }
            TextBlock {
                objectName: "TeamNameTextBlock"
                width: parent.width
                text: row.item?.TeamName ?? ""
                color: row.item ? row.brushColor(row.item.ForegroundBrush) : Constants.QorvalynxBlackBrush
                opacity: 0.7
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 11
            }
        }
        TextBlock {
            objectName: "GridTextBlock"
            width: 48
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: row.item?.Grid ?? ""
            color: row.item ? row.brushColor(row.item.ForegroundBrush) : Constants.QorvalynxBlackBrush
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 13
        }
        TextBlock {
            objectName: "PitsTextBlock"
            width: 48
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: row.item?.Pits ?? ""
            color: row.item ? row.brushColor(row.item.ForegroundBrush) : Constants.QorvalynxBlackBrush
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 13
        }
        TextBlock {
            objectName: "LapsTextBlock"
            width: 48
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: row.item?.Laps ?? ""
            color: row.item ? row.brushColor(row.item.ForegroundBrush) : Constants.QorvalynxBlackBrush
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 13
        }
        TextBlock {
            objectName: "TimeTextBlock"
            width: 84
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: row.item?.Gap ?? ""
            color: row.item ? row.brushColor(row.item.TimeForegroundBrush) : Constants.QorvalynxBlackBrush
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 13
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Constants.QorvalynxBlackF0Brush
    }
}
