import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// A found team: logo, name and the follow button.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    itemType: "TeamViewModel"
    dataType: "Qorvalynx.ViewModels.Other.TeamViewModel"
    readonly property TeamViewModel vm: dataRoot as TeamViewModel
    containerStyleSelector: ItemContainerStyles.selectableItems

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: 360
    implicitHeight: 56

    Rectangle {
        objectName: "Background"
        anchors.fill: parent
        color: Bind.background(root.containerStyle, hover.hovered, press.active, "transparent")
    }

    HoverHandler { id: hover }
    PointHandler { id: press }

    CustomImage {
        id: logo
        objectName: "TeamLogo"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        placeholderImageSource: Assets.TeamPlaceholderImage
        uriSource: root.vm?.ImageUri || ""
    }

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
}
