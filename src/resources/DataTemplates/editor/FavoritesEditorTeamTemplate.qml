import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// A followed team of the editor: name first, then the follow button and the logo.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    itemType: "TeamViewModel"
    dataType: "Qorvalynx.ViewModels.Other.TeamViewModel"
    readonly property TeamViewModel vm: dataRoot as TeamViewModel
    containerStyleSelector: ItemContainerStyles.favoritesEditorItems
    property bool suggestion: false

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: 360
    implicitHeight: 56

    Rectangle {
        objectName: "Background"
        anchors.fill: parent
        color: Bind.background(root.containerStyle, hover.hovered, press.active, root.suggestion ? Constants.QorvalynxGreen7Brush : "transparent")
    }

    HoverHandler { id: hover }
    PointHandler { id: press }

    TextBlock {
        objectName: "NameText"
        anchors.left: logo.right
        anchors.leftMargin: 12
        anchors.right: followButton.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: root.vm?.Name || ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 15
        color: Constants.QorvalynxBlackBrush
    }

    FollowButton {
        id: followButton
        objectName: "FollowButton"
        Accessible.name: status
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        followCommand: root.vm?.FollowCommand ?? null
        isFollowing: root.vm?.IsFollowing === true
        unfollowCommand: root.vm?.UnfollowCommand ?? null
    }

    Image {
        id: logo
        objectName: "TeamLogo"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        source: root.vm?.ImageUri || ""
    }
}
