import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// One driver of the qualifying: position, flag, driver and team, the three times and the laps.
Rectangle {
    id: row
    required property FormulaSessionDriverViewModel item
    objectName: "QualificationsItemTemplate"
    readonly property real fixedWidth: 16 + 36 + 20 + 4 * 6 + 72 * 3 + 40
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
            objectName: "Q1TextBlock"
            width: 72
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: row.item?.Q1 ?? ""
            color: row.item ? row.brushColor(row.item.Q1ForegroundBrush) : Constants.QorvalynxBlackBrush
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 13
        }
        TextBlock {
            objectName: "Q2TextBlock"
            width: 72
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: row.item?.Q2 ?? ""
            color: row.item ? row.brushColor(row.item.Q2ForegroundBrush) : Constants.QorvalynxBlackBrush
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 13
        }
        TextBlock {
            objectName: "Q3TextBlock"
            width: 72
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: row.item?.Q3 ?? ""
            color: row.item ? row.brushColor(row.item.Q3ForegroundBrush) : Constants.QorvalynxBlackBrush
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
