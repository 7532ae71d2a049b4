import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The statistics of a match: one row per statistic with the home value, its name and the away
// value, rows of a group separated by a gap; the compact match header and the period buttons
// above the list.
BaseTabView {
    id: view
    readonly property StatisticsTabViewModel vm: dataContext as StatisticsTabViewModel

    Column {
        id: head
        width: parent.width
        EventDetailsSimpleHeaderTemplate {
            objectName: "EventHeader"
            width: parent.width
            visible: view.vm !== null && view.vm.EventHeader !== null
            height: visible ? implicitHeight : 0
            item: view.vm?.EventHeader ?? null
        }
        EventStatisticsPeriodSelectView {
            objectName: "PeriodSelector"
            width: parent.width
            visible: view.vm !== null && view.vm.PeriodSelector !== null
            height: visible ? 48 : 0
            dataContext: view.vm?.PeriodSelector ?? null
        }
    }

    CustomListView {
        id: listView
        objectName: "ListView"
        anchors.top: head.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        selectionMode: CustomListView.None
        itemsSource: view.vm?.Items ?? null
        rowKindOf: RowKindOf.Statistics
        delegate: DelegateChooser {
            role: "rowKind"
            DelegateChoice { roleValue: StatisticsRowKind.Item; delegate: statisticRow }
            DelegateChoice { roleValue: StatisticsRowKind.Header; delegate: Item { width: ListView.view ? ListView.view.width : 0; height: 16 } }
        }
    }

    Component {
        id: statisticRow
        Item {
            id: row
            objectName: "StatisticRow"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(row)
            property EventStatisticsItemViewModel item: model.item
            readonly property bool hasItem: item !== null && item !== undefined
            // The name's side margins; they only grow while the row lives.
            property real descriptionMargin: 0

            function updateDescriptionMargin(width) {
                descriptionMargin = StatisticsRowRules.descriptionMargin(width, descriptionMargin)
            }

            width: ListView.view ? ListView.view.width : 0
            height: 40

            Rectangle {
                id: homeBox
                objectName: "HomeValueBorder"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(36, homeValue.implicitWidth + 16)
                height: 26
                radius: 4
                color: row.hasItem ? Bind.color(row.item.HomeMarkerBackground) : "transparent"
                onWidthChanged: row.updateDescriptionMargin(width)
                Component.onCompleted: row.updateDescriptionMargin(width)
                TextBlock {
                    id: homeValue
                    objectName: "HomeValueTextBlock"
                    anchors.centerIn: parent
                    text: row.hasItem && row.item.HomeValue ? row.item.HomeValue : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: Constants.QorvalynxBlackBrush
                }
            }

            TextBlock {
                objectName: "DescriptionTextBlock"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: row.descriptionMargin
                anchors.rightMargin: row.descriptionMargin
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: row.hasItem && row.item.Description ? row.item.Description : ""
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Constants.QorvalynxBlack40Brush
            }

            Rectangle {
                id: awayBox
                objectName: "AwayValueBorder"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(36, awayValue.implicitWidth + 16)
                height: 26
                radius: 4
                color: row.hasItem ? Bind.color(row.item.AwayMarkerBackground) : "transparent"
                onWidthChanged: row.updateDescriptionMargin(width)
                Component.onCompleted: row.updateDescriptionMargin(width)
                TextBlock {
                    id: awayValue
                    objectName: "AwayValueTextBlock"
                    anchors.centerIn: parent
                    text: row.hasItem && row.item.AwayValue ? row.item.AwayValue : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: Constants.QorvalynxBlackBrush
                }
            }
        }
    }
}
