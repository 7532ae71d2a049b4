import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// One team of a standings table that shows the full or the short set of values, as the item's
// full-standings setting says: both blocks are built and the item shows exactly one of them.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    objectName: "StandingsRowTemplate"
    itemType: "TournamentTableRowViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Standings.TournamentTableRowViewModel"
    readonly property TournamentTableRowViewModel vm: dataRoot as TournamentTableRowViewModel
    // The widths of the table's columns ({ full: [...], short: [...] }), shared by the header and the
    // rows of one table so that the columns line up; a cell is never narrower than its own text.
    property var columnWidths: null
    function cellWidth(set, index, least, text) {
        var shared = columnWidths && columnWidths[set] && index < columnWidths[set].length ? columnWidths[set][index] : 0
        return Math.max(least, shared, text)
    }
    implicitWidth: 360
    implicitHeight: 40

    property color fieldsForeground: Bind.color(root.vm?.RowFieldsForeground, Constants.QorvalynxBlack40Brush)

    Rectangle {
        objectName: "HomeTeamMarker"
        Accessible.role: Accessible.Indicator
        Accessible.name: root.vm?.Strings?.StandingsMarkedTeam ?? ""
        width: 3
        height: parent.height
        color: Constants.QorvalynxGreenCBrush
        visible: Bind.visible(root.vm?.HomeTeamMarkerVisibility)
    }
    Rectangle {
        objectName: "AwayTeamMarker"
        Accessible.role: Accessible.Indicator
        Accessible.name: root.vm?.Strings?.StandingsMarkedTeam ?? ""
        width: 3
        height: parent.height
        color: Constants.QorvalynxBlueCBrush
        visible: Bind.visible(root.vm?.AwayTeamMarkerVisibility)
    }
    CustomButton {
        objectName: "PromotionButton"
        property QtObject command: root.vm?.PromotionSelectedCommand ?? null
        // The position it shows; a press tells what the position earns.
        Accessible.name: root.vm?.Position ?? ""
        x: 6
        width: 34
        height: parent.height
        flat: true
        onClicked: if (command && command.CanExecute(null)) command.Execute(null)

        Rectangle {
            id: promotionDot
            objectName: "PromotionDot"
            anchors.centerIn: parent
            width: 24
            height: 24
            radius: 12
            color: Bind.color(root.vm?.PromotionBackground, "transparent")
        }
        TextBlock {
            objectName: "PositionText"
            anchors.centerIn: parent
            font.pixelSize: 12
            font.bold: true
            textFormat: Text.PlainText
            text: root.vm?.Position ?? ""
            color: root.vm ? Bind.readable(Bind.color(root.vm.PositionForeground), promotionDot.color.a > 0 ? promotionDot.color : Constants.QorvalynxWhiteBrush)
                             : Constants.QorvalynxBlack40Brush
        }
    }
    // The short block: logo, name and the short set of values.
    Item {
        objectName: "FilteredPanel"
        x: 46
        width: parent.width - x
        height: parent.height
        visible: Bind.visible(root.vm?.FilteredStandingsVisibility)

        CustomImage {
            objectName: "TeamLogo"
            width: 22
            height: 22
            anchors.verticalCenter: parent.verticalCenter
            uriSource: root.vm?.TeamLogoUri || ""
            placeholderImageSource: Assets.TeamPlaceholderImage
        }
        TextBlock {
            objectName: "FilteredTeamName"
            x: 30
            width: Math.max(0, filteredValues.x - x - 8)
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            font.pixelSize: 14
            color: Constants.QorvalynxBlackBrush
            textFormat: Text.PlainText
            text: root.vm?.TeamName ?? ""
        }
        Row {
            id: filteredValues
            objectName: "FilteredValues"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            Repeater {
                model: root.vm?.FilteredFields ?? []
                TextBlock {
                    required property int index
                    required property string modelData
                    width: root.cellWidth("short", index, 34, implicitWidth + 8)
                    horizontalAlignment: Text.AlignRight
                    font.pixelSize: 13
                    color: root.fieldsForeground
                    textFormat: Text.PlainText
                    text: modelData
                }
            }
        }
    }
    // The full block: name and every value, narrower cells and no logo.
    Item {
        objectName: "FullPanel"
        x: 46
        width: parent.width - x
        height: parent.height
        visible: Bind.visible(root.vm?.FullStandingsVisibility)

        TextBlock {
            objectName: "FullTeamName"
            width: Math.max(0, fullValues.x - 8)
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            font.pixelSize: 14
            color: Constants.QorvalynxBlackBrush
            textFormat: Text.PlainText
            text: root.vm?.TeamName ?? ""
        }
        Row {
            id: fullValues
            objectName: "FullValues"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            Repeater {
                model: root.vm?.Fields ?? []
                TextBlock {
                    required property int index
                    required property string modelData
                    width: root.cellWidth("full", index, 28, implicitWidth + 8)
                    horizontalAlignment: Text.AlignRight
                    font.pixelSize: 12
                    color: root.fieldsForeground
                    textFormat: Text.PlainText
                    text: modelData
                }
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Constants.QorvalynxBlackF0Brush
    }
}
