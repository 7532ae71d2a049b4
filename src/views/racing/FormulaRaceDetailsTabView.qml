import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// One race weekend: its head, the schedule of its sessions and its facts.
BaseTabView {
    id: view

    readonly property FormulaRaceDetailsTabViewModel vm: dataContext as FormulaRaceDetailsTabViewModel
    readonly property var race: vm?.Race ?? null

    Flickable {
        id: scrollViewer
        objectName: "ScrollViewer"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            width: scrollViewer.width
            spacing: 12
            bottomPadding: 12

            CustomContentControl {
                id: contentControl
                objectName: "ContentControl"
                width: parent.width
                height: 168
                content: view.race
                contentTemplate: Component {
                    FormulaRaceHeaderCard {
                        property var modelData
                        race: modelData
                    }
                }
            }

            CustomContentControl {
                id: scheduleContentControl
                objectName: "ScheduleContentControl"
                width: parent.width
                height: implicitHeight
                content: view.race?.Schedule ?? null
                contentTemplate: scheduleTemplate
            }

            CustomContentControl {
                id: infoContentControl
                objectName: "InfoContentControl"
                width: parent.width
                height: implicitHeight
                content: view.race?.Info ?? null
                contentTemplate: infoTemplate
            }
        }
    }

    // The schedule: a title above one line per session.
    Component {
        id: scheduleTemplate
        Column {
            id: schedule
            property var modelData
            objectName: "ScheduleTemplate"
            spacing: 2
            Component.onCompleted: scheduleTitle.text = modelData?.Strings?.FormulaRaceDetailsSchedule ?? ""
            onModelDataChanged: scheduleTitle.text = modelData?.Strings?.FormulaRaceDetailsSchedule ?? ""

            TextBlock {
                id: scheduleTitle
                objectName: "ScheduleTitleTextBlock"
                x: 16
                textFormat: Text.PlainText
                font.pixelSize: 16
                font.bold: true
                color: Constants.QorvalynxBlackBrush
            }
            ListView {
                objectName: "ScheduleList"
                width: schedule.width
                height: contentHeight
                interactive: false
                reuseItems: true
                model: schedule.modelData?.Items ?? null
                delegate: infoLineTemplate
            }
        }
    }

    // The facts: a title above a list of facts.
    Component {
        id: infoTemplate
        Column {
            id: facts
            property var modelData
            objectName: "InfoTemplate"
            spacing: 2
            Component.onCompleted: infoTitle.text = modelData?.Strings?.DetailsPageViewInfo ?? ""
            onModelDataChanged: infoTitle.text = modelData?.Strings?.DetailsPageViewInfo ?? ""

            TextBlock {
                id: infoTitle
                objectName: "InfoTitleTextBlock"
                x: 16
                textFormat: Text.PlainText
                font.pixelSize: 16
                font.bold: true
                color: Constants.QorvalynxBlackBrush
            }
            CustomListView {
                id: factsList
                objectName: "InfoList"
                width: facts.width
                height: factsList.listView?.contentHeight ?? 0
                itemsSource: facts.modelData?.Items ?? null
                delegate: infoLineTemplate
            }
        }
    }

    // A schedule entry or a fact: its title and value.
    Component {
        id: infoLineTemplate
        Item {
            id: line
            required property var item
            objectName: "InfoItemTemplate"
            width: ListView.view ? ListView.view.width : 0
            height: 36
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(line)
            // A schedule line or a fact opens nothing.
            property bool qorvNotActionable: true
            TextBlock {
                objectName: "ItemTitleTextBlock"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width / 2 - 16
                elide: Text.ElideRight
                text: line.item?.ItemTitle ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Constants.QorvalynxBlack80Brush
            }
            TextBlock {
                objectName: "ItemValueTextBlock"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width / 2 - 16
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                text: line.item?.ItemValue ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Constants.QorvalynxBlackBrush
            }
            Rectangle {
                anchors.bottom: parent.bottom
                x: 16
                width: parent.width - 32
                height: 1
                color: Constants.QorvalynxBlackF0Brush
            }
        }
    }
}
