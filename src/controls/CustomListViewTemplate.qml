import QtQuick
import Qorvalynx.Controls

// The default look of a list with commands: an optional side panel and the list itself.
Item {
    id: root
    property QtObject control

    Loader {
        id: panel
        active: root.control !== null && root.control.leftPanelTemplate !== null && root.control.leftPanel !== undefined
        width: active && item ? Math.min(item.implicitWidth, root.control.leftPanelMaxWidth) : 0
        height: root.height
        sourceComponent: root.control ? root.control.leftPanelTemplate : null
        onLoaded: if (item.hasOwnProperty("modelData")) item.modelData = root.control.leftPanel
    }

    ListView {
        id: list
        objectName: "PART_ListView"
        x: panel.width
        width: root.width - panel.width
        height: root.height
        clip: true
        reuseItems: true
        currentIndex: -1
        model: root.control ? root.control.rows : null
        delegate: root.control ? root.control.delegate : null

        // The keyboard: Tab brings the focus to the list (on the first row shown unless a row is
        // current), the arrow keys move between rows, passing over rows that take no room, and
        // Enter opens the focused row as a tap does. An arrow with a modifier moves nothing (Alt
        // with an arrow is the window's back and forward, seen before any item).
        activeFocusOnTab: true
        keyNavigationEnabled: true
        highlightMoveDuration: 0
        Accessible.role: Accessible.List

        function firstShownRow() {
            for (var y = list.contentY + 1; y < list.contentY + list.height; y += 8) {
                var row = list.indexAt(list.contentX + 1, y)
                if (row >= 0)
                    return row
            }
            return list.count > 0 ? 0 : -1
        }
        function moveRow(step) {
            for (var row = list.currentIndex + step; row >= 0 && row < list.count; row += step) {
                list.currentIndex = row
                if (list.currentItem && list.currentItem.height > 0)
                    return
            }
        }
        function openRow(row) {
            if (row < 0 || !root.control)
                return
            root.control.OnItemClicked(row)
            if (root.control.itemSelectedCommand)
                root.control.OnItemSelected(row)
            // A selection clears the list's index; the keyboard stays on the row it opened.
            if (list.activeFocus && row < list.count)
                list.currentIndex = row
        }
        onActiveFocusChanged: if (activeFocus && (currentIndex < 0 || !currentItem || !currentItem.visible)) currentIndex = firstShownRow()
        Keys.onUpPressed: function(event) { if (event.modifiers === Qt.NoModifier) list.moveRow(-1) }
        Keys.onDownPressed: function(event) { if (event.modifiers === Qt.NoModifier) list.moveRow(1) }
        Keys.onReturnPressed: list.openRow(list.currentIndex)
        Keys.onEnterPressed: list.openRow(list.currentIndex)
        Keys.onSpacePressed: list.openRow(list.currentIndex)

        // Assistive technology's press action on a row opens it, as a tap does.
        RowPressActions {
            view: list
            onRowPressed: function(row) { list.openRow(row) }
        }

        TapHandler {
            id: rowTapHandler
            onTapped: function(eventPoint) {
                // A handler declared in a list sits on the list's content item; rows are found in content
                // coordinates wherever it sits, so a scrolled list or one with a header hits the tapped row.
                var point = rowTapHandler.parent.mapToItem(list.contentItem, eventPoint.position.x, eventPoint.position.y)
                var row = list.indexAt(point.x, point.y)
                if (row < 0)
                    return
                list.openRow(row)
            }
        }
    }
}
