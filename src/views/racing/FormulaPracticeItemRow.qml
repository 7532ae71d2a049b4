import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// One driver of a practice: position, flag, driver and team, time, gap and laps.
Rectangle {
    id: row
    required property FormulaSessionDriverViewModel item
    objectName: "PracticeItemTemplate"
    readonly property real fixedWidth: 16 + 36 + 20 + 4 * 5 + 84 * 2 + 40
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
        CustomImage {
            objectName: "DriverFlag"
            width: 20
            height: 14
            anchors.verticalCenter: parent.verticalCenter
            visible: row.item ? !!row.item.DriverFlagUri : false
            uriSource: row.item?.DriverFlagUri ?? ""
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
            objectName: "TimeTextBlock"
            width: 84
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: row.item?.Time ?? ""
            color: row.item ? row.brushColor(row.item.TimeForegroundBrush) : Constants.QorvalynxBlackBrush
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 13
        }
        TextBlock {
            objectName: "GapTextBlock"
            width: 84
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: row.item?.Gap ?? ""
            color: row.item ? row.brushColor(row.item.ForegroundBrush) : Constants.QorvalynxBlackBrush
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 13
        }
        TextBlock {
            objectName: "LapsTextBlock"
            width: 40
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: row.item?.Laps ?? ""
            color: row.item ? row.brushColor(row.item.ForegroundBrush) : Constants.QorvalynxBlackBrush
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
