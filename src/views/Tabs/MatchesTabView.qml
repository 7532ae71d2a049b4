import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The matches of the two sides: the head-to-head record above a grouped list of the earlier
// meetings and each side's last and next matches. A group opens and closes with a tap on its
// header; a group the view model opens is brought to the top of the list.
BaseTabView {
    id: view
    readonly property MatchesTabViewModel vm: dataContext

    Connections {
        target: view.vm
        function onGroupOpened(group) { groupListView.animateGroupWithTop(group) }
    }

    EventTemplateSelector { id: eventSelector }

    GroupListView {
        id: groupListView
        objectName: "GroupListView"
        anchors.fill: parent
        itemsPath: "GroupItems"
        groupItemsSource: view.vm ? view.vm.Items : null
        groupClickCommand: view.vm ? view.vm.ItemSelectedCommand : null
        groupChildClickCommand: view.vm ? view.vm.ItemSelectedCommand : null
        header: listHeader
        // The grouped list names each row's class in full.
        delegate: DelegateChooser {
            role: "typeName"
            DelegateChoice { roleValue: "Qorvalynx::ViewModels::Items::Matches::MatchesHeaderViewModel"; delegate: matchesHeader }
            DelegateChoice { roleValue: "Qorvalynx::ViewModels::Items::Matches::LastMatchesFilterSelectorViewModel"; LastMatchesFilterSelectorTemplate { item: model.item } }
            DelegateChoice { roleValue: "Qorvalynx::ViewModels::Items::Matches::NextMatchesEmptyStateItem"; NextMatchesEmptyTemplate { item: model.item } }
            DelegateChoice { roleValue: "Qorvalynx::ViewModels::Items::TournamentViewModel"; TournamentTemplate { item: model.item } }
            DelegateChoice { roleValue: "Qorvalynx::ViewModels::Items::EventViewModel"; delegate: eventRow }
        }
    }

    // A header row: the head-to-head header or a side's last or next matches, by its kind.
    Component {
        id: matchesHeader
        Item {
            id: headerRow
            property var item: model.item
            readonly property bool headToHead: item !== null && item !== undefined && item.MatchesHeaderType === 0
            width: ListView.view ? ListView.view.width : 0
            height: headToHead ? headToHeadHeader.implicitHeight : sideHeader.implicitHeight
            Head2HeadHeaderTemplate {
                id: headToHeadHeader
                width: parent.width
                visible: headerRow.headToHead
                item: headerRow.headToHead ? headerRow.item : null
            }
            LastNextMatchesTemplate {
                id: sideHeader
                width: parent.width
                visible: !headerRow.headToHead
                item: headerRow.headToHead ? null : headerRow.item
            }
        }
    }

    // A match row: the football row for football and for any match before or after play.
    Component {
        id: eventRow
        Item {
            id: matchRow
            property var item: model.item
            readonly property bool football: eventSelector.SelectTemplate(item) === eventSelector.footballEventTemplate
            width: ListView.view ? ListView.view.width : 0
            height: football ? footballRow.implicitHeight : generalRow.implicitHeight
            FootballEventTemplate {
                id: footballRow
                width: parent.width
                visible: matchRow.football
                item: matchRow.football ? matchRow.item : null
            }
            EventTemplate {
                id: generalRow
                width: parent.width
                visible: !matchRow.football
                item: matchRow.football ? null : matchRow.item
            }
        }
    }

    // The compact match header and the head-to-head record (shown only when there is one).
    Component {
        id: listHeader
        Column {
            width: groupListView.width
            EventDetailsSimpleHeaderTemplate {
                width: parent.width
                item: view.vm ? view.vm.EventHeader : null
            }
            Item {
                objectName: "Head2HeadFrame"
                width: parent.width
                height: visible ? summary.implicitHeight + 24 : 0
                visible: view.vm !== null && view.vm.Head2HeadInfoViewModel !== null && view.vm.Head2HeadInfoViewModel.HasInfo
                Head2HeadSummary {
                    id: summary
                    objectName: "Head2HeadSummary"
                    x: 16
                    y: 12
                    width: parent.width - 32
                    item: view.vm ? view.vm.Head2HeadInfoViewModel : null
                }
            }
        }
    }
}
