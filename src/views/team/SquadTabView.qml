import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// A team's squad: a coloured header per position followed by its players with portrait, name,
// shirt number, extra information and market value.
BaseTabView {
    id: tab
    objectName: "SquadTabView"
    readonly property SquadTabViewModel vm: dataContext as SquadTabViewModel

    function text(value) { return value ? value : "" }

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxWhiteBrush
    }

    CustomListView {
        objectName: "ListView"
        anchors.fill: parent
        itemsSource: tab.vm?.Items ?? null
        rowKindOf: RowKindOf.Squad
        itemClickCommand: tab.vm?.ItemSelectedCommand ?? null
        delegate: squadSelector
    }

    DelegateChooser {
        id: squadSelector
        objectName: "SquadRowChooser"
        role: "rowKind"
        DelegateChoice { roleValue: SquadRowKind.Header; delegate: headerTemplate }
        DelegateChoice { roleValue: SquadRowKind.Player; delegate: playerTemplate }
    }

    Component {
        id: headerTemplate
        Item {
            required property var model
            objectName: "HeaderTemplate"
            id: squadHeaderRow
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(squadHeaderRow)
            width: ListView.view ? ListView.view.width : 360
            height: 40
            Rectangle {
                objectName: "PositionBar"
                x: 12
                width: 4
                height: 20
                radius: 2
                anchors.verticalCenter: parent.verticalCenter
                color: squadHeaderRow.model.item ? Bind.color(squadHeaderRow.model.item.PositionBrush) : "transparent"
            }
            TextBlock {
                objectName: "PositionName"
                x: 24
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 14
                font.bold: true
                font.capitalization: Font.AllUppercase
                color: Constants.QorvalynxBlackBrush
                textFormat: Text.PlainText
                text: squadHeaderRow.model.item ? tab.text(squadHeaderRow.model.item.PositionName) : ""
            }
        }
    }

    Component {
        id: playerTemplate
        Item {
            required property var model
            objectName: "PlayerTemplate"
            id: squadPlayerRow
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(squadPlayerRow)
            width: ListView.view ? ListView.view.width : 360
            height: 56
            TextBlock {
                objectName: "ShirtNumber"
                x: 12
                width: 28
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 14
                color: Constants.QorvalynxBlack80Brush
                textFormat: Text.PlainText
                text: squadPlayerRow.model.item ? tab.text(squadPlayerRow.model.item.ShirtNumber) : ""
            }
            CustomRoundImage {
                objectName: "PlayerImage"
                x: 44
                width: 40
                height: 40
                anchors.verticalCenter: parent.verticalCenter
                uriSource: squadPlayerRow.model.item?.ImageUri ?? ""
            }
            Column {
                x: 96
                width: parent.width - x - marketValue.width - 24
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                TextBlock {
                    objectName: "Name"
                    width: parent.width
                    elide: Text.ElideRight
                    font.pixelSize: 15
                    color: Constants.QorvalynxBlackBrush
                    textFormat: Text.PlainText
                    text: squadPlayerRow.model.item ? tab.text(squadPlayerRow.model.item.Name) : ""
                }
                TextBlock {
                    objectName: "AdditionalInfo"
                    width: parent.width
                    elide: Text.ElideRight
                    font.pixelSize: 12
                    color: Constants.QorvalynxBlack80Brush
                    textFormat: Text.PlainText
                    text: squadPlayerRow.model.item ? tab.text(squadPlayerRow.model.item.TeamSquadAdditionalInfo) : ""
                }
            }
            TextBlock {
                id: marketValue
                objectName: "MarketValue"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 13
                color: Constants.QorvalynxGreenCBrush
                textFormat: Text.PlainText
                text: squadPlayerRow.model.item ? tab.text(squadPlayerRow.model.item.MarketValue) : ""
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Constants.QorvalynxBlackF0Brush }
        }
    }
}
