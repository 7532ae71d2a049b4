import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// One player of a line-up list: picture, name with shirt number, the substitution note, goal and
// card icons and the rating badge.
Item {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    property LineupsPlayerViewModel item: null
    readonly property bool hasItem: item !== null && item !== undefined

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
        uriSource: root.hasItem && root.item.Player && root.item.Player.ImageUri ? root.item.Player.ImageUri : ""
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
            text: root.hasItem && root.item.PlayerNameWithShirtNumber ? root.item.PlayerNameWithShirtNumber : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 14
            color: Constants.QorvalynxBlackBrush
        }
        TextBlock {
            objectName: "SubstitutionTextBlock"
            width: parent.width
            visible: root.hasItem && !!root.item.SubstitutionInfo
            text: root.hasItem && root.item.SubstitutionInfo ? root.item.SubstitutionInfo : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 12
            color: Constants.QorvalynxBlack40Brush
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
            visible: root.hasItem && Bind.text(root.item.GoalImageUri) !== ""
            source: root.hasItem ? Bind.url(root.item.GoalImageUri) : ""
        }
        Image {
            objectName: "CardImage"
            width: 16
            height: 16
            visible: root.hasItem && Bind.text(root.item.CardImageUri) !== ""
            source: root.hasItem ? Bind.url(root.item.CardImageUri) : ""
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
        visible: root.hasItem && Bind.visible(root.item.RatingVisibility)
        color: root.hasItem ? Bind.color(root.item.RatingBackground) : "transparent"

        TextBlock {
            objectName: "RatingTextBlock"
            anchors.centerIn: parent
            text: root.hasItem && root.item.Rating ? root.item.Rating : ""
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Bind.readable(Constants.QorvalynxWhiteBrush, ratingBadge.color)
        }
    }
}
