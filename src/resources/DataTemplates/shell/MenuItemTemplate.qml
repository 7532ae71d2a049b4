import QtQuick
import Qorvalynx.Resources
import Qorvalynx.Controls
import QtQuick.Controls

// A plain side-menu entry: icon and label, written once when the entry gets its item.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    objectName: "MenuItemTemplate"
    itemType: "MenuItemViewModel"
    dataType: "Qorvalynx.ViewModels.Other.SplitViewItems.MenuItemViewModel"
    readonly property MenuItemViewModel vm: dataRoot as MenuItemViewModel
    property color foreground: "white"
    property string toolTipText: ""

    implicitWidth: 260
    implicitHeight: 48

    function apply() {
        toolTipText = vm?.Label || ""
        icon.glyph = vm?.Glyph || ""
        label.text = vm?.Label || ""
    }
    onVmChanged: apply()
    Component.onCompleted: apply()

    ToolTip.text: toolTipText
    ToolTip.visible: toolTipText.length > 0 && hover.hovered
    ToolTip.delay: 800
    HoverHandler { id: hover }

    MenuGlyphIcon {
        id: icon
        objectName: "MenuItemIcon"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        color: root.foreground
    }
    TextBlock {
        id: label
        objectName: "MenuItemLabel"
        anchors.left: icon.right
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: root.foreground
        font.pixelSize: 15
    }
}
