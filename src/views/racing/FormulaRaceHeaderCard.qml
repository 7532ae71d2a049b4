import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The head of a race weekend: its picture on the race's colour, flag, name, circuit, dates and the
// status of its current session.
Rectangle {
    id: card
    property var race: null
    objectName: "RaceHeaderCard"
    implicitHeight: 168
    color: race && race.RaceHeaderImageBackgroundBrush && race.RaceHeaderImageBackgroundBrush.Color
           ? race.RaceHeaderImageBackgroundBrush.Color : Constants.QorvalynxBlueCBrush

    CustomImage {
        objectName: "RaceHeaderImage"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: parent.width * 0.45
        opacity: 0.35
        uriSource: card.race?.RaceHeaderImageUri ?? ""
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 16
        spacing: 4

        Row {
            spacing: 8
            CustomImage {
                objectName: "RaceFlag"
                width: 28
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                uriSource: card.race?.FlagUri ?? ""
            }
            TextBlock {
                objectName: "RaceNameTextBlock"
                text: card.race?.Name ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 22
                font.bold: true
                color: Bind.readable(Constants.QorvalynxWhiteBrush, card.color)
            }
        }
        TextBlock {
            objectName: "CircuitNameTextBlock"
            text: card.race?.CircuitName ?? ""
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: Bind.readable(Constants.QorvalynxWhiteBrush, card.color)
        }
        TextBlock {
            objectName: "RaceDatePeriodTextBlock"
            text: card.race?.RaceDatePeriod ?? ""
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Bind.readable(Constants.QorvalynxWhiteBrush, card.color)
            opacity: 1
        }
        Row {
            spacing: 8
            TextBlock {
                objectName: "CurrentStatusTextBlock"
                text: card.race?.CurrentStatus ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.bold: true
                color: card.race && card.race.StatusForegroundBrush && card.race.StatusForegroundBrush.Color
                       ? Bind.readable(card.race.StatusForegroundBrush.Color, card.color) : Bind.readable(Constants.QorvalynxWhiteBrush, card.color)
            }
            TextBlock {
                objectName: "RaceStartDateTimeTextBlock"
                text: card.race?.RaceStartDateTime ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Bind.readable(Constants.QorvalynxWhiteBrush, card.color)
            }
            CustomImage {
                objectName: "WeatherImage"
                width: 20
                height: 20
                visible: card.race ? !!card.race.WeatherImageUri : false
                uriSource: card.race?.WeatherImageUri ?? ""
            }
        }
    }
}
