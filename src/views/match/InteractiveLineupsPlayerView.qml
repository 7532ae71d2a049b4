import QtQuick
import Qorvalynx.Controls
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// One player on the pitch: jersey with the shirt number in the side's colour, the name, the rating
// badge and the goal, card and substitution marks. A tap opens the player's match statistics.
Item {
    id: view
    property var dataContext: null
    readonly property var viewModel: dataContext
    readonly property bool hasModel: viewModel !== null && viewModel !== undefined

    CustomAbstractButton {
        id: button
        objectName: "InteractiveLineupsPlayerButton"
        Accessible.name: AccessibleText.of(playerContainer)
        anchors.fill: parent
        onClicked: if (view.hasModel && view.viewModel.OnSelectedCommand) view.viewModel.OnSelectedCommand.Execute(null)

        contentItem: Item {
            id: playerContainer
            objectName: "PlayerContainerGrid"
            opacity: view.hasModel && view.viewModel.PlayerOpacity > 0 ? view.viewModel.PlayerOpacity : 1

            Item {
                id: jersey
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -8
                width: Math.min(36, parent.width * 0.6)
                height: width

                Image {
                    objectName: "JerseyImage"
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    source: view.hasModel ? Bind.url(view.viewModel.JerseyImageUri) : ""
                }
                TextBlock {
                    objectName: "ShirtNumberTextBlock"
                    anchors.centerIn: parent
                    text: view.hasModel ? view.viewModel.ShirtNumberText : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.Bold
                    color: view.hasModel ? Bind.color(view.viewModel.PlayerNumberForegroundHex, Constants.QorvalynxWhiteBrush)
                                         : Constants.QorvalynxWhiteBrush
                    // The shirt's colours come with the match: an outline keeps the number readable on any shirt.
                    style: Text.Outline
                    styleColor: Bind.readable("black", color)
                }
                Rectangle {
                    objectName: "RatingBorder"
                    anchors.left: parent.right
                    anchors.top: parent.top
                    width: 26
                    height: 16
                    radius: 3
                    visible: view.hasModel && Bind.visible(view.viewModel.RatingVisibility)
                    color: view.hasModel ? Bind.color(view.viewModel.RatingBackground) : "transparent"
                    TextBlock {
                        objectName: "RatingTextBlock"
                        anchors.centerIn: parent
                        text: view.hasModel && view.viewModel.Rating ? view.viewModel.Rating : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 10
                        font.weight: Font.DemiBold
                        color: Bind.readable(Constants.QorvalynxWhiteBrush, parent.color)
                    }
                }
                Image {
                    objectName: "GoalImage"
                    anchors.right: parent.left
                    anchors.top: parent.top
                    width: 12
                    height: 12
                    source: view.hasModel ? Bind.url(view.viewModel.GoalImageUri) : ""
                    visible: source != ""
                }
                Image {
                    objectName: "CardImage"
                    anchors.right: parent.left
                    anchors.bottom: parent.bottom
                    width: 10
                    height: 12
                    source: view.hasModel ? Bind.url(view.viewModel.CardImageUri) : ""
                    visible: source != ""
                }
                Image {
                    objectName: "SubstitutionImage"
                    anchors.left: parent.right
                    anchors.bottom: parent.bottom
                    width: 12
                    height: 12
                    source: view.hasModel ? Bind.url(view.viewModel.SubstitutionImageUri) : ""
                    visible: source != ""
                }
            }

            TextBlock {
                objectName: "PlayerNameTextBlock"
                anchors.top: jersey.bottom
                anchors.topMargin: 2
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: view.hasModel && view.viewModel.PlayerItem && view.viewModel.PlayerItem.Name ? view.viewModel.PlayerItem.Name : ""
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: Constants.QorvalynxWhiteBrush
            }
        }
        background: Item {}
    }
}
