import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The team's matches: competition headers and match rows, the next match near the top.
BaseTabView {
    id: tab
    readonly property RowKindModel rows: matchList.rows
    objectName: "TeamMatchesTabView"
    readonly property TeamMatchesTabViewModel vm: dataContext as TeamMatchesTabViewModel

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxBlackF0Brush
    }

    // The list opens at the next match (a few rows of context above it) once the view model has found it.
    property var scrolledTo: null
    function scrollToNearest() {
        var target = tab.nearestItem
        var list = matchList.listView
        // Once the list holds its rows and has its height (the view may come before both).
        if (!target || target === tab.scrolledTo || !list || list.height <= 0 || list.count !== rows.count)
            return
        for (var i = 0; i < rows.count; ++i) {
            if (rows.ItemAt(i) === target) {
                list.positionViewAtIndex(i, ListView.Beginning)
                tab.scrolledTo = target
                return
            }
        }
    }
    // The view model's next match (a binding follows its change notice).
    readonly property QtObject nearestItem: tab.vm?.NearestItem ?? null
    onNearestItemChanged: Qt.callLater(tab.scrollToNearest)
    Connections {
        target: rows
        function onCountChanged() { Qt.callLater(tab.scrollToNearest) }
    }
    Connections {
        target: matchList.listView
        function onCountChanged() { Qt.callLater(tab.scrollToNearest) }
        function onHeightChanged() { Qt.callLater(tab.scrollToNearest) }
    }
    Component.onCompleted: Qt.callLater(tab.scrollToNearest)

    CustomListView {
        id: matchList
        objectName: "ListView"
        anchors.fill: parent
        itemsSource: tab.vm?.Items ?? null
        rowKindOf: RowKindOf.TeamPlayerMatches
        itemClickCommand: tab.vm?.ItemSelectedCommand ?? null
        delegate: TeamPlayerMatchesRowChooser { }
    }
}
