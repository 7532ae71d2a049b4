import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// A followed competition of the editor: the follow button first, then its name, its category with
// the flag, and its logo. A suggested competition keeps the flag it had when the row got its item.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    itemType: "TournamentViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Tournaments.TournamentViewModel"
    readonly property TournamentViewModel vm: dataRoot as TournamentViewModel
    containerStyleSelector: ItemContainerStyles.favoritesEditorItems
    property bool suggestion: false
    // Read the flag only when the row gets its item (suggestions), or follow its changes.
    property bool flagOnce: false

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

    function flagOf(entry) { return entry && entry.CategoryFlagUri ? entry.CategoryFlagUri : "" }

    onItemChanged: if (flagOnce && item) flag.source = flagOf(item)
    Component.onCompleted: if (flagOnce && vm) flag.source = flagOf(vm)

    Binding {
        target: flag
        property: "source"
        when: !root.flagOnce && !!root.vm
        value: root.flagOf(root.vm)
        restoreMode: Binding.RestoreNone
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
                id: flag
                objectName: "CategoryFlag"
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 12
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
        }
    }

    Image {
        id: logo
        objectName: "TournamentLogo"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        source: root.vm?.UniqueTournamentImageUri || ""
    }
}
