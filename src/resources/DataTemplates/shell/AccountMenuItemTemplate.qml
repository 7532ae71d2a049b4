import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Resources

// The account entry of the side menu: the account glyph while signed out, the user's picture and
// name while signed in, and the label; every part follows the item.
Item {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    objectName: "AccountMenuItemTemplate"
    property AccountMenuItemViewModel item: null
    property color foreground: "white"


    implicitWidth: 260
    implicitHeight: 56

    ToolTip.text: item?.ToolTip || ""
    ToolTip.visible: ToolTip.text.length > 0 && hover.hovered
    ToolTip.delay: 800
    HoverHandler { id: hover }

    MenuGlyphIcon {
        id: icon
        objectName: "AccountIcon"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        glyph: root.item?.Glyph || ""
        visible: Bind.visible(root.item?.IconVisibility)
        color: root.foreground
    }
    CustomRoundImage {
        id: picture
        objectName: "ProfilePicture"
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        uriSource: root.item?.ProfilePictureUri || ""
        visible: Bind.visible(root.item?.ProfilePictureVisibility)
    }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: 52
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        TextBlock {
            objectName: "Username"
            width: parent.width
            text: root.item?.Username || ""
            visible: Bind.visible(root.item?.UsernameVisibility)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.foreground
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }
        TextBlock {
            objectName: "MenuItemLabel"
            width: parent.width
            text: root.item?.Label || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.foreground
            opacity: 0.85
            font.pixelSize: 13
        }
    }
}
