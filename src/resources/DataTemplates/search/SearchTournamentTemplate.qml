import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// A found competition: its logo, the follow button, its name and its category with the flag.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    itemType: "TournamentViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Tournaments.TournamentViewModel"
    readonly property TournamentViewModel vm: dataRoot as TournamentViewModel
    containerStyleSelector: ItemContainerStyles.selectableItems

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: 360
    implicitHeight: 60

    Rectangle {
        objectName: "Background"
        anchors.fill: parent
        color: Bind.background(root.containerStyle, hover.hovered, press.active, "transparent")
    }

    HoverHandler { id: hover }
    PointHandler { id: press }

    CustomImage {
        id: logo
        objectName: "TournamentLogo"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        placeholderImageSource: Assets.TournamentPlaceholderImage
        uriSource: root.vm?.UniqueTournamentImageUri || ""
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

    Column {
        anchors.left: logo.right
        anchors.leftMargin: 12
        anchors.right: followButton.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        TextBlock {
            objectName: "NameText"
            width: parent.width
            text: root.vm?.UniqueName || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 15
            color: Constants.QorvalynxBlackBrush
        }
        Row {
            spacing: 6
            TextBlock {
                objectName: "CategoryText"
                anchors.verticalCenter: parent.verticalCenter
                text: root.vm?.CategoryName || ""
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Constants.QorvalynxBlack80Brush
            }
            Image {
                objectName: "CategoryFlag"
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 12
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                source: root.vm?.CategoryFlagUri || ""
            }
        }
    }
}
