import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// The search results: teams, competitions and players under their kind and sport headers, the
// entry that loads more of a kind, and the states before a search and without results. The list
// scrolls to a kind's header when the view model asks before it lengthens that kind.
BaseTabView {
    id: view

    readonly property SearchTabViewModel vm: dataContext as SearchTabViewModel
    readonly property alias listView: list

    // The look of the empty states (start and no results).
    readonly property QtObject searchEmptyStateStyle: QtObject {
        objectName: "SearchEmptyStateStyle"
        readonly property color foreground: Constants.QorvalynxBlack80Brush
        readonly property int headerPixelSize: 18
    }

    Connections {
        target: view.vm
        function onScrollToItem(item) { EditorTabs.scrollToItem(list.listView, item) }
    }

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxWhiteBrush
    }

    CustomListView {
        id: list
        objectName: "ListView"
        anchors.fill: parent
        visible: view.vm ? !view.vm.ShowInitialState && !view.vm.ShowNoResultsState : false
        itemsSource: view.vm?.Items ?? null
        itemSelectedCommand: view.vm?.ItemSelectedCommand ?? null
        rowKindOf: RowKindOf.Search
        delegate: SearchRowChooser { }
    }

    Column {
        objectName: "InitialState"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 8
        visible: view.vm?.ShowInitialState === true
        TextBlock {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "\u2315"
            font.pixelSize: 48
            color: view.searchEmptyStateStyle.foreground
        }
        TextBlock {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: ViewStrings.texts.SearchPageViewHint
            textFormat: Text.PlainText
            font.pixelSize: view.searchEmptyStateStyle.headerPixelSize
            color: view.searchEmptyStateStyle.foreground
        }
    }

    TextBlock {
        objectName: "NoResultsState"
        anchors.centerIn: parent
        visible: view.vm?.ShowNoResultsState === true
        text: ViewStrings.texts.SearchPageViewNoResults
        textFormat: Text.PlainText
        font.pixelSize: view.searchEmptyStateStyle.headerPixelSize
        color: view.searchEmptyStateStyle.foreground
    }

    BusyIndicator {
        objectName: "LoadingIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 24
        running: view.vm?.IsLoading === true
        visible: running
    }
}
