import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views

// What a page puts in its markup to show its tabs: a pivot whose pages hold the views of the tab
// view models, a progress bar, and a command-bar host that shows the page's own command bar, or else
// the command bar of the tab being shown.
Item {
    id: content

    property color headerBackground: "transparent"
    property bool showHeaderForSingleItem: true
    property var header: null
    property Component headerTemplate: null
    property var leftHeader: null
    property Component leftHeaderTemplate: null
    property var rightHeader: null
    property Component rightHeaderTemplate: null
    property var bottomHeader: null
    property Component bottomHeaderTemplate: null
    property Item commandBar: null
    // The page view model's tabs (a list or a model whose "item" role is the tab view model).
    property var tabs: null
    property alias currentIndex: pivot.currentIndex
    property bool isLoading: false

    readonly property alias pivot: pivot
    readonly property alias commandBarContainer: commandBarContainer
    readonly property alias progressBar: progressBar

    onCommandBarChanged: applyCommandBar()

    function applyCommandBar() {
        if (commandBar && commandBar.hasOwnProperty("color"))
            commandBar.color = headerBackground
        commandBarContainer.show(commandBar)
    }

    // The first tab view under the pivot item, breadth first.
    function findTabView(root) {
        var queue = [root]
        for (var next = 0; next < queue.length; ++next) {
            var item = queue[next]
            if (!item)
                continue
            if (item instanceof BaseTabView)
                return item
            for (var i = 0; i < item.children.length; ++i)
                queue.push(item.children[i])
        }
        return null
    }

    // The pivot item shown last; its tab view may come after it (a tab's view is made when its
    // page is first shown), and the command bar follows then.
    property Item shownPivotItem: null

    function handlePivotItemLoading(pivotItem) {
        shownPivotItem = pivotItem
        applyTabCommandBar()
    }

    function applyTabCommandBar() {
        if (commandBar)
            return
        var pivotItem = shownPivotItem
        var tabView = findTabView(pivotItem)
        if (!tabView) {
            commandBarContainer.show(null)
            return
        }
        var bar = tabView.commandBar
        if (bar) {
            if (bar.hasOwnProperty("color"))
                bar.color = headerBackground
            if (bar.hasOwnProperty("dataContext"))
                bar.dataContext = tabView.dataContext
        }
        commandBarContainer.show(bar)
    }

    CustomPivot {
        id: pivot
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: commandBarContainer.top
        headerBackground: content.headerBackground
        titleBackground: content.headerBackground
        showHeaderForSingleItem: content.showHeaderForSingleItem
        title: content.header
        titleTemplate: content.headerTemplate
        leftTitle: content.leftHeader
        leftTitleTemplate: content.leftHeaderTemplate
        rightTitle: content.rightHeader
        rightTitleTemplate: content.rightHeaderTemplate
        bottomTitle: content.bottomHeader
        bottomTitleTemplate: content.bottomHeaderTemplate
        items: content.tabs
        // Each pivot item holds the view of its tab view model, with the tab's load state around it.
        itemTemplate: TabLoadStateHost {
            property var pageItem: null
            tab: pageItem
            // The tab's view arrived or changed: the shown page's command bar is looked up again.
            onViewChanged: Qt.callLater(content.applyTabCommandBar)
        }
        onPivotItemLoading: function(pivotItem) { content.handlePivotItemLoading(pivotItem) }
    }

    CustomProgressBar {
        id: progressBar
        objectName: "ProgressBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        indeterminate: true
        visible: content.isLoading
    }

    Item {
        id: commandBarContainer
        objectName: "CommandBarContainer"
        property Item shown: null
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: shown ? shown.height : 0

        function show(bar) {
            if (shown === bar)
                return
            if (shown && shown.parent === commandBarContainer)
                shown.visible = false
            shown = bar
            if (bar) {
                bar.parent = commandBarContainer
                bar.width = Qt.binding(function() { return commandBarContainer.width })
                bar.visible = true
            }
        }
    }
}
