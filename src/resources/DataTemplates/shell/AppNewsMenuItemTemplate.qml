import QtQuick
import Qorvalynx.Controls
import QtQuick.Controls
import Qorvalynx.Resources

// The application news entry of the side menu: the news glyph, the label (written once) and the
// marker of unseen news, which follows the item.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    objectName: "AppNewsMenuItemTemplate"
    itemType: "AppNewsMenuItemViewModel"
    dataType: "Qorvalynx.ViewModels.Other.SplitViewItems.AppNewsMenuItemViewModel"
    readonly property AppNewsMenuItemViewModel vm: dataRoot as AppNewsMenuItemViewModel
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

    MenuGlyphIcon {
        id: icon
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        glyph: MDL2Glyphs.AppNews
        color: root.foreground
    }
    Rectangle {
        id: marker
        objectName: "NewItemsMarker"
        anchors.right: icon.right
        anchors.top: icon.top
        anchors.rightMargin: -3
        anchors.topMargin: -1
        width: 9
        height: 9
        radius: 4.5
        color: Constants.QorvalynxRed1Brush
        visible: Bind.visible(root.vm?.NewItemsMarkerVisibility)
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
