import QtQuick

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

        TapHandler {
            id: rowTapHandler
            onTapped: function(eventPoint) {
                // A handler declared in a list sits on the list's content item; rows are found in content
                // coordinates wherever it sits, so a scrolled list or one with a header hits the tapped row.
                var point = rowTapHandler.parent.mapToItem(list.contentItem, eventPoint.position.x, eventPoint.position.y)
                var row = list.indexAt(point.x, point.y)
                if (row < 0 || !root.control)
                    return
                root.control.OnItemClicked(row)
                if (root.control.itemSelectedCommand)
                    root.control.OnItemSelected(row)
            }
        }
    }
}
