import QtQuick
import Qorvalynx.Views

// A footnote under a standings table, as an info line.
InfoView {
    id: root
    objectName: "StandingsDescriptionTemplate"
    property var item
    text: root.item ? root.item.Description : ""
}
