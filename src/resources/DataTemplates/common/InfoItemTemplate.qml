import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The info line of the standings and rankings lists (and of the lines derived from it).
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    itemType: "InfoItemViewModel"
    dataType: "Qorvalynx.ViewModels.Other.InfoItemViewModel"
    readonly property InfoItemViewModel vm: dataRoot as InfoItemViewModel
    implicitWidth: 360
    implicitHeight: Math.max(40, info.implicitHeight + 16)

    InfoView {
        id: info
        objectName: "InfoView"
        x: 16
        width: root.width - 32
        anchors.verticalCenter: parent.verticalCenter
        text: root.vm?.Text ?? null
        imageVisibility: root.vm?.InfoImageVisibility ?? undefined
    }
}
