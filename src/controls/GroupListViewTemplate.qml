import QtQuick
import Qt.labs.qmlmodels

// The default inner list of a grouped list: one ListView over the flat list of groups and children.
ListView {
    id: list
    objectName: "PART_ListView"
    property QtObject control

    clip: true
    reuseItems: true
    currentIndex: -1
    model: control ? control.flatItems : null
    header: control ? control.header : null
    delegate: control && control.delegate ? control.delegate : chooser

    DelegateChooser {
        id: chooser
        role: "templateKey"
        DelegateChoice { roleValue: "group"; delegate: list.control ? list.control.groupTemplate : null }
        DelegateChoice { roleValue: "child"; delegate: list.control ? list.control.childTemplate : null }
        DelegateChoice { roleValue: "item"; delegate: list.control ? list.control.listViewItemTemplate : null }
    }

    TapHandler {
        id: rowTapHandler
        onTapped: function(eventPoint) {
            // A handler declared in a list sits on the list's content item; rows are found in content
            // coordinates wherever it sits, so a scrolled list or one with a header hits the tapped row.
            var point = rowTapHandler.parent.mapToItem(list.contentItem, eventPoint.position.x, eventPoint.position.y)
            var row = list.indexAt(point.x, point.y)
            if (row >= 0 && list.control)
                list.control.OnItemTapped(row)
        }
    }
}
