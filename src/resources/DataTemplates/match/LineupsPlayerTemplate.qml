import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// One player of a line-up list: picture, name with shirt number, the substitution note, goal and
// card icons and the rating badge.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    itemType: "LineupsPlayerViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Lineups.LineupsPlayerViewModel"
    readonly property LineupsPlayerViewModel vm: dataRoot as LineupsPlayerViewModel
    readonly property bool hasItem: vm !== null && vm !== undefined

    implicitHeight: 56
    width: ListView.view ? ListView.view.width : implicitWidth

    CustomRoundImage {
        id: picture
        objectName: "PlayerImage"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        placeholderImageSource: Assets.DefaultPlayerImageSource
        uriSource: root.hasItem && root.vm.Player && root.vm.Player.ImageUri ? root.vm.Player.ImageUri : ""
    }

    Column {
        anchors.left: picture.right
        anchors.leftMargin: 12
        anchors.right: icons.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        TextBlock {
            objectName: "PlayerNameTextBlock"
            width: parent.width
            text: root.hasItem && root.vm.PlayerNameWithShirtNumber ? root.vm.PlayerNameWithShirtNumber : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 14
            color: Constants.QorvalynxBlackBrush
        }
        TextBlock {
            objectName: "SubstitutionTextBlock"
            width: parent.width
            visible: root.hasItem && !!root.vm.SubstitutionInfo
            text: root.hasItem && root.vm.SubstitutionInfo ? root.vm.SubstitutionInfo : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 12
            color: Constants.QorvalynxBlack80Brush
        }
    }

    Row {
        id: icons
        anchors.right: ratingBadge.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Image {
            objectName: "GoalImage"
            width: 16
            height: 16
            visible: root.hasItem && Bind.text(root.vm.GoalImageUri) !== ""
            source: root.hasItem ? Bind.url(root.vm.GoalImageUri) : ""
        }
        Image {
            objectName: "CardImage"
            width: 16
            height: 16
            visible: root.hasItem && Bind.text(root.vm.CardImageUri) !== ""
            source: root.hasItem ? Bind.url(root.vm.CardImageUri) : ""
        }
    }

    Rectangle {
        id: ratingBadge
        objectName: "RatingBorder"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? 36 : 0
        height: 22
        radius: 4
        visible: root.hasItem && Bind.visible(root.vm.RatingVisibility)
        color: root.hasItem ? Bind.color(root.vm.RatingBackground) : "transparent"

        TextBlock {
            objectName: "RatingTextBlock"
            anchors.centerIn: parent
            text: root.hasItem && root.vm.Rating ? root.vm.Rating : ""
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Bind.readable(Constants.QorvalynxWhiteBrush, ratingBadge.color)
        }
    }
}
