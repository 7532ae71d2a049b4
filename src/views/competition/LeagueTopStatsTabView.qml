import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The best players of a competition per statistic: a coloured header per statistic followed by
// its leaders with portrait, name, club and value. Selecting a header opens all its players.
BaseTabView {
    id: tab
    objectName: "LeagueTopStatsTabView"
    readonly property LeagueTopStatsTabViewModel vm: dataContext as LeagueTopStatsTabViewModel

    function text(value) { return value ? value : "" }

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxBlackF0Brush
    }

    CustomListView {
        objectName: "ListView"
        anchors.fill: parent
        itemsSource: tab.vm?.Items ?? null
        rowKindOf: RowKindOf.LeagueTopStats
        itemClickCommand: tab.vm?.ItemSelectedCommand ?? null
        delegate: topStatsSelector
    }

    DelegateChooser {
        id: topStatsSelector
        objectName: "LeagueTopStatsRowChooser"
        role: "rowKind"
        DelegateChoice { roleValue: LeagueTopStatsRowKind.TopPlayerHeader; delegate: topPlayerHeaderTemplate }
        DelegateChoice { roleValue: LeagueTopStatsRowKind.TopPlayer; delegate: topPlayerTemplate }
    }

    Component {
        id: topPlayerHeaderTemplate
        Item {
            required property var model
            objectName: "TopPlayerHeaderTemplate"
            id: topPlayerHeaderRow
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(topPlayerHeaderRow)
            readonly property color foreground: model.item ? Bind.color(model.item.Foreground) : Constants.QorvalynxGreenCBrush
            width: ListView.view ? ListView.view.width : 360
            height: 48
            // The statistic's icon: a small bar chart in the category's colour.
            Row {
                objectName: "CategoryIcon"
                property color foreground: parent.foreground
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Rectangle { width: 4; height: 8; y: 14 - height; color: parent.foreground }
                Rectangle { width: 4; height: 14; y: 14 - height; color: parent.foreground }
                Rectangle { width: 4; height: 11; y: 14 - height; color: parent.foreground }
            }
            TextBlock {
                objectName: "Header"
                x: 36
                width: parent.width - x - 12
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                font.pixelSize: 15
                font.bold: true
                // The competition's colour from the service, or a plain dark text where it does not read on the list.
                color: Bind.readable(parent.foreground, Constants.QorvalynxBlackF0Brush)
                textFormat: Text.PlainText
                text: topPlayerHeaderRow.model.item ? tab.text(topPlayerHeaderRow.model.item.Header) : ""
            }
        }
    }

    Component {
        id: topPlayerTemplate
        Rectangle {
            required property var model
            objectName: "TopPlayerTemplate"
            id: topPlayerRow
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(topPlayerRow)
            width: ListView.view ? ListView.view.width : 360
            height: 56
            color: Constants.QorvalynxWhiteBrush
            CustomRoundImage {
                objectName: "PlayerImage"
                x: 12
                width: 40
                height: 40
                anchors.verticalCenter: parent.verticalCenter
                uriSource: topPlayerRow.model.item && topPlayerRow.model.item.Player && topPlayerRow.model.item.Player.ImageUri ? topPlayerRow.model.item.Player.ImageUri : ""
            }
            Column {
                x: 64
                width: parent.width - x - value.width - 24
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                TextBlock {
                    objectName: "PlayerName"
                    width: parent.width
                    elide: Text.ElideRight
                    font.pixelSize: 15
                    color: Constants.QorvalynxBlackBrush
                    textFormat: Text.PlainText
                    text: topPlayerRow.model.item && topPlayerRow.model.item.Player ? tab.text(topPlayerRow.model.item.Player.Name) : ""
                }
                Row {
                    spacing: 6
                    CustomImage {
                        objectName: "TeamImage"
                        width: 16
                        height: 16
                        uriSource: topPlayerRow.model.item && topPlayerRow.model.item.Team && topPlayerRow.model.item.Team.ImageUri ? topPlayerRow.model.item.Team.ImageUri : ""
                        placeholderImageSource: Assets.TeamPlaceholderImage
                    }
                    TextBlock {
                        objectName: "TeamName"
                        font.pixelSize: 12
                        color: Constants.QorvalynxBlack80Brush
                        textFormat: Text.PlainText
                        text: topPlayerRow.model.item && topPlayerRow.model.item.Team ? tab.text(topPlayerRow.model.item.Team.Name) : ""
                    }
                }
            }
            TextBlock {
                id: value
                objectName: "Value"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 18
                font.bold: true
                color: Constants.QorvalynxBlackBrush
                textFormat: Text.PlainText
                text: topPlayerRow.model.item ? tab.text(topPlayerRow.model.item.Value) : ""
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Constants.QorvalynxBlackF0Brush }
        }
    }
}
