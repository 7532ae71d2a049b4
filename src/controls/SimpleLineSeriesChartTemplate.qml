import QtQuick

// The default look of a line chart: the drawing fills the control.
Item {
    id: root
    property QtObject control

    Item {
        objectName: "PART_Container"
        anchors.fill: parent
    }
}
