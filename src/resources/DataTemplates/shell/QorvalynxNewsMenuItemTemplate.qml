import QtQuick
import Qorvalynx.Resources
import Qorvalynx.Controls
import QtQuick.Controls

// The editorial news entry of the side menu: a news mark and the label, written once.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    objectName: "QorvalynxNewsMenuItemTemplate"
    itemType: "QorvalynxNewsMenuItemViewModel"
    dataType: "Qorvalynx.ViewModels.Other.SplitViewItems.QorvalynxNewsMenuItemViewModel"
    readonly property MenuItemViewModel vm: dataRoot as MenuItemViewModel
    property color foreground: "white"
    property string toolTipText: ""

    implicitWidth: 260
    implicitHeight: 48

    function apply() {
        toolTipText = vm?.Label || ""
        label.text = vm?.Label || ""
    }
    onVmChanged: apply()
    Component.onCompleted: apply()

    ToolTip.text: toolTipText
    ToolTip.visible: toolTipText.length > 0 && hover.hovered
    ToolTip.delay: 800
    HoverHandler { id: hover }

    Rectangle {
        id: mark
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        radius: 4
        color: "transparent"
        border.color: root.foreground
        border.width: 1.5
        TextBlock {
            anchors.centerIn: parent
            text: "N"
            color: root.foreground
            font.pixelSize: 13
            font.bold: true
        }
    }
    TextBlock {
        id: label
        objectName: "MenuItemLabel"
        anchors.left: mark.right
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: root.foreground
        font.pixelSize: 15
    }
}
