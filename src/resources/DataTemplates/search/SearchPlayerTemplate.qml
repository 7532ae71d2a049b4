import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// A found player: picture, name, club with its logo, and the follow button when the player may be
// followed at all. The club's texts stay as they were while the player has no club.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    itemType: "PlayerViewModel"
    dataType: "Qorvalynx.ViewModels.Other.PlayerViewModel"
    readonly property PlayerViewModel vm: dataRoot as PlayerViewModel
    containerStyleSelector: ItemContainerStyles.selectableItems
    // Suggestions of the favourites editor are tinted.
    property bool suggestion: false
    readonly property var team: vm?.Team ?? null

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: 360
    implicitHeight: 60

    Rectangle {
        objectName: "Background"
        anchors.fill: parent
        color: Bind.background(root.containerStyle, hover.hovered, press.active, root.suggestion ? Constants.QorvalynxGreen7Brush : "transparent")
    }

    HoverHandler { id: hover }
    PointHandler { id: press }

    CustomRoundImage {
        id: picture
        objectName: "PlayerImage"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        placeholderImageSource: Assets.DefaultPlayerImageSource
        uriSource: root.vm?.ImageUri ?? ""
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
        visible: root.vm?.CanBeFollowed === true
    }

    Column {
        anchors.left: picture.right
        anchors.leftMargin: 12
        anchors.right: followButton.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        TextBlock {
            id: nameText
            objectName: "NameText"
            width: parent.width
            text: root.vm?.Name || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 15
            color: Constants.QorvalynxBlackBrush
        }
        Row {
            spacing: 6
            Image {
                id: teamLogo
                objectName: "TeamLogo"
                width: 16
                height: 16
                anchors.verticalCenter: parent.verticalCenter
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
            TextBlock {
                id: teamNameText
                objectName: "TeamNameText"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 12
                color: Constants.QorvalynxBlack80Brush
            }
        }
    }

    // Written only while the player has a club; without one the old texts stay.
    Binding {
        target: teamNameText
        property: "text"
        when: root.team !== null && root.team !== undefined
        value: root.team && root.team.Name ? root.team.Name : ""
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: teamLogo
        property: "source"
        when: root.team !== null && root.team !== undefined
        value: root.team && root.team.ImageUri ? root.team.ImageUri : ""
        restoreMode: Binding.RestoreNone
    }
}
