import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// One team of a standings table with the full set of values: position on its promotion mark,
// logo, name and the values; thin markers on the left for the match's home and away teams.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    objectName: "FullStandingsRowTemplate"
    itemType: "TournamentTableRowViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Standings.TournamentTableRowViewModel"
    readonly property TournamentTableRowViewModel vm: dataRoot as TournamentTableRowViewModel
    // The widths of the table's columns, shared by its header and rows (see StandingsRowTemplate).
    property var columnWidths: null
    function cellWidth(set, index, least, text) {
        var shared = columnWidths && columnWidths[set] && index < columnWidths[set].length ? columnWidths[set][index] : 0
        return Math.max(least, shared, text)
    }
    implicitWidth: 360
    implicitHeight: 40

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
        id: rowButton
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
    CustomImage {
        objectName: "TeamLogo"
        x: 46
        width: 22
        height: 22
        anchors.verticalCenter: parent.verticalCenter
        uriSource: root.vm?.TeamLogoUri || ""
        placeholderImageSource: Assets.TeamPlaceholderImage
    }
    TextBlock {
        objectName: "TeamName"
        x: 76
        width: Math.max(0, values.x - x - 8)
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        font.pixelSize: 14
        color: Constants.QorvalynxBlackBrush
        textFormat: Text.PlainText
        text: root.vm?.TeamName ?? ""
    }
    Row {
        id: values
        objectName: "Values"
        property color foreground: Bind.color(root.vm?.RowFieldsForeground, Constants.QorvalynxBlack40Brush)
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: root.vm?.Fields ?? []
            TextBlock {
                required property int index
                required property string modelData
                width: root.cellWidth("full", index, 34, implicitWidth + 8)
                horizontalAlignment: Text.AlignRight
                font.pixelSize: 13
                color: values.foreground
                textFormat: Text.PlainText
                text: modelData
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
