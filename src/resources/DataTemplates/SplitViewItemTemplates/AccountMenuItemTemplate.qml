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
    property var item: null
    property color foreground: "white"


    implicitWidth: 260
    implicitHeight: 56

    ToolTip.text: item && item.ToolTip ? item.ToolTip : ""
    ToolTip.visible: ToolTip.text.length > 0 && hover.hovered
    ToolTip.delay: 800
    HoverHandler { id: hover }

    MenuGlyphIcon {
        id: icon
        objectName: "AccountIcon"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        glyph: root.item && root.item.Glyph ? root.item.Glyph : ""
        visible: Bind.visible(root.item ? root.item.IconVisibility : null)
        color: root.foreground
    }
    CustomRoundImage {
        id: picture
        objectName: "ProfilePicture"
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        uriSource: root.item && root.item.ProfilePictureUri ? root.item.ProfilePictureUri : ""
        visible: Bind.visible(root.item ? root.item.ProfilePictureVisibility : null)
    }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: 52
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        Text {
            objectName: "Username"
            width: parent.width
            text: root.item && root.item.Username ? root.item.Username : ""
            visible: Bind.visible(root.item ? root.item.UsernameVisibility : null)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.foreground
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "MenuItemLabel"
            width: parent.width
            text: root.item && root.item.Label ? root.item.Label : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.foreground
            opacity: 0.85
            font.pixelSize: 13
        }
    }
}
