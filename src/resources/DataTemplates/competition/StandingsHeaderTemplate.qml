import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The head of a standings table whose columns follow the full-standings setting: the current
// column titles, and a band over the short columns while only the short set shows.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    objectName: "StandingsHeaderTemplate"
    itemType: "TournamentTableHeaderViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Standings.TournamentTableHeaderViewModel"
    readonly property TournamentTableHeaderViewModel vm: dataRoot as TournamentTableHeaderViewModel
    // The widths of the table's columns, shared with its rows (see StandingsRowTemplate).
    property var columnWidths: null
    function cellWidth(set, index, least, text) {
        var shared = columnWidths && columnWidths[set] && index < columnWidths[set].length ? columnWidths[set][index] : 0
        return Math.max(least, shared, text)
    }
    implicitWidth: 360
    implicitHeight: 72

    StringToUpperConverter { id: toUpper }

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxWhiteBrush
    }
    TextBlock {
        objectName: "TableName"
        x: 12
        y: 10
        width: parent.width - x - livePanel.width - 16
        elide: Text.ElideRight
        font.pixelSize: 14
        font.bold: true
        color: Constants.QorvalynxBlackBrush
        textFormat: Text.PlainText
        text: {
            const name = root.vm ? toUpper.ConvertValue(root.vm.TableName) : null
            return name ? name : ""
        }
    }
    Row {
        id: livePanel
        objectName: "LivePanel"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 12
        spacing: 4
        visible: root.vm?.IsLive === true
        Rectangle {
            width: 8
            height: 8
            radius: 4
            anchors.verticalCenter: parent.verticalCenter
            color: Constants.QorvalynxRed1Brush
        }
        TextBlock {
            objectName: "LiveText"
            font.pixelSize: 12
            color: Constants.QorvalynxRed1Brush
            textFormat: Text.PlainText
            text: root.vm?.LiveString ?? ""
        }
    }
    Item {
        y: 40
        width: parent.width
        height: 32
        TextBlock {
            objectName: "PositionCaption"
            x: 6
            width: 34
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 12
            color: Constants.QorvalynxBlack80Brush
            textFormat: Text.PlainText
            text: root.vm?.Position ?? ""
        }
        TextBlock {
            objectName: "TeamCaption"
            x: 76
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 12
            color: Constants.QorvalynxBlack80Brush
            textFormat: Text.PlainText
            text: root.vm?.Team ?? ""
        }
        // Shown while only the short columns show: a light band behind their titles.
        Rectangle {
            objectName: "FullStandingsBorder"
            anchors.fill: captions
            anchors.margins: -4
            radius: 4
            color: Constants.QorvalynxBlackF0Brush
            visible: root.vm?.FullStandingsEnabled === false
        }
        Row {
            id: captions
            objectName: "ColumnCaptions"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            Repeater {
                model: root.vm?.TableFields ?? []
                TextBlock {
                    required property int index
                    required property string modelData
                    readonly property bool full: root.vm?.FullStandingsEnabled === true
                    width: root.cellWidth(full ? "full" : "short", index, full ? 28 : 34, implicitWidth + 8)
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    font.pixelSize: 12
                    color: Constants.QorvalynxBlack80Brush
                    textFormat: Text.PlainText
                    text: modelData
                }
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Constants.QorvalynxBlackE0Brush
        }
    }
}
