import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Controls

// The default inner list of a grouped list: one ListView over the flat list of groups and children.
ListView {
    id: list
    objectName: "PART_ListView"
    property QtObject control

    clip: true
    reuseItems: true
    currentIndex: -1
    model: control ? control.rows : null
    header: control ? control.header : null
    delegate: control && control.delegate ? control.delegate
              : control && control.listViewItemTemplate ? control.listViewItemTemplate : chooser

    // Without a delegate of the view's own: groups and children by their own templates.
    DelegateChooser {
        id: chooser
        role: "isGroup"
        DelegateChoice { roleValue: true; delegate: list.control ? list.control.groupTemplate : null }
        DelegateChoice { roleValue: false; delegate: list.control ? list.control.childTemplate : null }
    }

    // The keyboard: Tab brings the focus to the list (on the first row shown unless a row is
    // current), the arrow keys move between rows, passing over rows that take no room, and Enter
    // opens the focused row as a tap does. An arrow with a modifier moves nothing (Alt with an
    // arrow is the window's back and forward, seen before any item).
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
    function openCurrentRow() {
        if (list.currentIndex >= 0 && list.control)
            list.control.OnItemTapped(list.currentIndex)
    }
    onActiveFocusChanged: if (activeFocus && (currentIndex < 0 || !currentItem || !currentItem.visible)) currentIndex = firstShownRow()
    Keys.onUpPressed: function(event) { if (event.modifiers === Qt.NoModifier) list.moveRow(-1) }
    Keys.onDownPressed: function(event) { if (event.modifiers === Qt.NoModifier) list.moveRow(1) }
    Keys.onReturnPressed: list.openCurrentRow()
    Keys.onEnterPressed: list.openCurrentRow()
    Keys.onSpacePressed: list.openCurrentRow()

    // Assistive technology's press action on a row opens it, as a tap does.
    RowPressActions {
        view: list
        onRowPressed: function(row) { if (list.control) list.control.OnItemTapped(row) }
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
            if (list.control)
                list.control.OnItemTapped(row)
        }
    }
}
