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
    readonly property MatchesTabViewModel vm: dataContext as MatchesTabViewModel

    Connections {
        target: view.vm
        function onGroupOpened(group) { groupListView.animateGroupWithTop(group) }
    }

    GroupListView {
        id: groupListView
        objectName: "GroupListView"
        anchors.fill: parent
        itemsPath: "GroupItems"
        groupItemsSource: view.vm?.Items ?? null
        groupClickCommand: view.vm?.ItemSelectedCommand ?? null
        groupChildClickCommand: view.vm?.ItemSelectedCommand ?? null
        header: listHeader
        rowKindOf: RowKindOf.Matches
        delegate: MatchesRowChooser { }
    }

    // The compact match header and the head-to-head record (shown only when there is one).
    Component {
        id: listHeader
        Column {
            width: groupListView.width
            EventDetailsSimpleHeaderTemplate {
                width: parent.width
                item: view.vm?.EventHeader ?? null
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
                    item: view.vm?.Head2HeadInfoViewModel ?? null
                }
            }
        }
    }
}
