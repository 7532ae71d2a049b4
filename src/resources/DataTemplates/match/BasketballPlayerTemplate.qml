import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// One player of a basketball box score: picture, name, shirt number (hidden without one),
// position, and points, rebounds and assists; the statistic sorted by is coloured by the item.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    itemType: "BasketballLineupsPlayerViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Lineups.BasketballLineupsPlayerViewModel"
    readonly property BasketballLineupsPlayerViewModel vm: dataRoot as BasketballLineupsPlayerViewModel
    readonly property bool hasItem: vm !== null && vm !== undefined

    implicitHeight: 52
    width: ListView.view ? ListView.view.width : implicitWidth

    CustomRoundImage {
        id: picture
        objectName: "PlayerImage"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        placeholderImageSource: Assets.DefaultPlayerImageSource
        uriSource: root.hasItem ? Bind.url(root.vm.PlayerImageUri) : ""
    }

    Column {
        anchors.left: picture.right
        anchors.leftMargin: 12
        anchors.right: statistics.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        TextBlock {
            objectName: "PlayerNameTextBlock"
            width: parent.width
            text: root.hasItem && root.vm.PlayerName ? root.vm.PlayerName : ""
            color: root.hasItem ? Bind.color(root.vm.PlayerNameForeground, Constants.QorvalynxBlackBrush) : Constants.QorvalynxBlackBrush
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 14
        }
        Row {
            spacing: 6
            TextBlock {
                objectName: "ShirtNumberTextBlock"
                visible: root.hasItem && root.vm.ShirtNumber !== null && root.vm.ShirtNumber !== undefined
                         && root.vm.ShirtNumber !== ""
                text: root.hasItem && root.vm.ShirtNumber ? root.vm.ShirtNumber : ""
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Constants.QorvalynxBlack80Brush
            }
            TextBlock {
                objectName: "PositionTextBlock"
                text: root.hasItem && root.vm.PositionName ? root.vm.PositionName : ""
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Constants.QorvalynxBlack80Brush
            }
        }
    }

    Row {
        id: statistics
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter

        TextBlock {
            objectName: "PointsTextBlock"
            width: 44
            horizontalAlignment: Text.AlignHCenter
            text: root.hasItem && root.vm.Points ? root.vm.Points : ""
            color: root.hasItem ? Bind.color(root.vm.PointsForeground, Constants.QorvalynxBlack40Brush) : Constants.QorvalynxBlack40Brush
            textFormat: Text.PlainText
            font.pixelSize: 14
        }
        TextBlock {
            objectName: "ReboundsTextBlock"
            width: 44
            horizontalAlignment: Text.AlignHCenter
            text: root.hasItem && root.vm.Rebounds ? root.vm.Rebounds : ""
            color: root.hasItem ? Bind.color(root.vm.ReboundsForeground, Constants.QorvalynxBlack40Brush) : Constants.QorvalynxBlack40Brush
            textFormat: Text.PlainText
            font.pixelSize: 14
        }
        TextBlock {
            objectName: "AssistsTextBlock"
            width: 44
            horizontalAlignment: Text.AlignHCenter
            text: root.hasItem && root.vm.Assists ? root.vm.Assists : ""
            color: root.hasItem ? Bind.color(root.vm.AssistsForeground, Constants.QorvalynxBlack40Brush) : Constants.QorvalynxBlack40Brush
            textFormat: Text.PlainText
            font.pixelSize: 14
        }
    }
}
