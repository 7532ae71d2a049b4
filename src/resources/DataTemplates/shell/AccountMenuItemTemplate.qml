import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Resources

// The account entry of the side menu: the account glyph while signed out, the user's picture and
// name while signed in, and the label; every part follows the item.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    objectName: "AccountMenuItemTemplate"
    itemType: "AccountMenuItemViewModel"
    dataType: "Qorvalynx.ViewModels.Other.SplitViewItems.AccountMenuItemViewModel"
    readonly property AccountMenuItemViewModel vm: dataRoot as AccountMenuItemViewModel
    property color foreground: "white"
    // Signed in, the name leads and the label ("Sign out") is its smaller second line; signed out,
    // the label is an entry like the menu's others.
    readonly property bool showsUsername: Bind.visible(root.vm?.UsernameVisibility)

    implicitWidth: 260
    implicitHeight: 56

    ToolTip.text: vm?.ToolTip || ""
    ToolTip.visible: ToolTip.text.length > 0 && hover.hovered
    ToolTip.delay: 800
    HoverHandler { id: hover }

    MenuGlyphIcon {
        id: icon
        objectName: "AccountIcon"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        glyph: root.vm?.Glyph || ""
        visible: Bind.visible(root.vm?.IconVisibility)
        color: root.foreground
    }
    CustomRoundImage {
        id: picture
        objectName: "ProfilePicture"
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        uriSource: root.vm?.ProfilePictureUri || ""
        visible: Bind.visible(root.vm?.ProfilePictureVisibility)
    }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: 52
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        TextBlock {
            objectName: "Username"
            width: parent.width
            text: root.vm?.Username || ""
            visible: root.showsUsername
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.foreground
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }
        TextBlock {
            objectName: "MenuItemLabel"
            width: parent.width
            text: root.vm?.Label || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.foreground
            opacity: root.showsUsername ? 0.85 : 1
            font.pixelSize: root.showsUsername ? 13 : 15
        }
    }
}
