import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// One player's performance in one match: picture (a click closes the dialog), name and rating
// badge, the heat map, the statistics list or an empty state, and a share button that shares a
// picture of the dialog with the product logo in the button's place.
CustomContentDialog {
    id: dialog
    property var dataContext: null
    readonly property EventPlayerStatisticsDialogViewModel vm: dataContext as EventPlayerStatisticsDialogViewModel
    readonly property bool hasModel: vm !== null && vm !== undefined

    primaryButtonText: hasModel && vm.PrimaryButtonText ? vm.PrimaryButtonText : ""
    primaryButtonCommand: hasModel ? vm.PrimaryButtonCommand : null

    function playerImageButtonOnClick() {
        dialog.OnCanceled()
    }

    function shareButtonOnTapped() {
        // The share object refuses a data context of another kind. The body is what shows: the
        // dialog item itself stands outside the scene, without a size to render.
        if (dialog.hasModel)
            share.share(dialog.vm, body)
    }

    Item {
        id: body
        objectName: "DialogBody"
        implicitWidth: 360
        implicitHeight: 560
        width: implicitWidth
        height: implicitHeight

        StatisticsDialogShare { id: share }

        PlainButton {
            id: playerImageButton
            objectName: "PlayerImageButton"
            Accessible.role: Accessible.Button
            Accessible.name: ViewStrings.texts?.AccessibleClosePlayer ?? ""
            x: 0
            y: 0
            width: 64
            height: 64
            flat: true
            padding: 0
            onClicked: dialog.playerImageButtonOnClick()
            contentItem: CustomRoundImage {
                placeholderImageSource: Assets.DefaultPlayerImageSource
                uriSource: dialog.hasModel && dialog.vm.PlayerImageUrl ? dialog.vm.PlayerImageUrl : ""
            }
            background: Item {}
        }

        Column {
            anchors.left: playerImageButton.right
            anchors.leftMargin: 12
            anchors.right: shareArea.left
            anchors.verticalCenter: playerImageButton.verticalCenter
            spacing: 4
            TextBlock {
                objectName: "PlayerNameTextBlock"
                width: parent.width
                elide: Text.ElideRight
                text: dialog.hasModel && dialog.vm.PlayerName ? dialog.vm.PlayerName : ""
                textFormat: Text.PlainText
                font.pixelSize: 18
                font.weight: Font.DemiBold
                color: Constants.QorvalynxBlackBrush
            }
            Rectangle {
                objectName: "PlayerRatingBorder"
                width: 40
                height: 22
                radius: 4
                visible: dialog.hasModel && !!dialog.vm.PlayerRating
                color: dialog.hasModel ? Bind.color(dialog.vm.PlayerRatingForeground) : "transparent"
                TextBlock {
                    objectName: "PlayerRatingTextBlock"
                    anchors.centerIn: parent
                    text: dialog.hasModel && dialog.vm.PlayerRating ? dialog.vm.PlayerRating : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Constants.QorvalynxWhiteBrush
                }
            }
        }

        Item {
            id: shareArea
            anchors.right: parent.right
            anchors.verticalCenter: playerImageButton.verticalCenter
            width: 96
            height: 36
            CustomButton {
                id: shareButton
                objectName: "ShareButton"
                anchors.fill: parent
                visible: !share.sharing
                text: ViewStrings.texts?.AccessibleShare ?? ""
                Accessible.name: text
                cornerRadius: 4
                foregroundColor: Constants.QorvalynxGreenCBrush
                borderBrush: Constants.QorvalynxGreenCBrush
                borderThickness: 1
                onClicked: dialog.shareButtonOnTapped()
            }
            TextBlock {
                id: qorvalynxLogo
                objectName: "QorvalynxLogo"
                anchors.centerIn: parent
                visible: share.sharing
                text: "Qorvalynx"
                font.pixelSize: 16
                font.weight: Font.Bold
                color: Constants.QorvalynxGreenCBrush
            }
        }

        EventPlayerHeatMapView {
            id: heatMap
            objectName: "HeatMapView"
            anchors.top: playerImageButton.bottom
            anchors.topMargin: 16
            width: parent.width
            height: visible ? width * 101 / 161 : 0
            visible: dialog.hasModel && dialog.vm.HeatMap !== null && dialog.vm.HeatMap !== undefined
            dataContext: dialog.hasModel ? dialog.vm.HeatMap : null
        }

        TextBlock {
            objectName: "EmptyStateTextBlock"
            anchors.top: heatMap.bottom
            anchors.topMargin: 24
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: dialog.hasModel && dialog.vm.ShowEmptyState
            text: dialog.hasModel && dialog.vm.EmptyStateSubtitle ? dialog.vm.EmptyStateSubtitle : ""
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: Constants.QorvalynxBlack80Brush
        }

        ListView {
            id: statistics
            objectName: "StatisticsListView"
            anchors.top: heatMap.bottom
            anchors.topMargin: 16
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            reuseItems: true
            visible: !(dialog.hasModel && dialog.vm.ShowEmptyState)
            model: RowKindModel { source: dialog.hasModel ? dialog.vm.Statistics : null; rowKindOf: RowKindOf.EventPlayerStatistics }
            delegate: DelegateChooser {
                role: "rowKind"
                DelegateChoice {
                    roleValue: EventPlayerStatisticsRowKind.StatisticItem
                    delegate: Item {
                        objectName: "StatisticRow"
                        id: statisticRow
                        Accessible.role: Accessible.ListItem
                        Accessible.name: AccessibleText.of(statisticRow)
                        // Nothing opens from this row.
                        property bool qorvNotActionable: true
                        property PlayerStatisticsItemViewModel item: model.item
                        width: ListView.view ? ListView.view.width : 0
                        height: 32
                        TextBlock {
                            objectName: "StatisticNameTextBlock"
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 80
                            elide: Text.ElideRight
                            text: parent.item?.StatisticName ?? ""
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            color: Constants.QorvalynxBlack40Brush
                        }
                        TextBlock {
                            objectName: "StatisticValueTextBlock"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: parent.item?.StatisticValue ?? ""
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: Constants.QorvalynxBlackBrush
                        }
                    }
                }
                DelegateChoice {
                    roleValue: EventPlayerStatisticsRowKind.Separator
                    delegate: Item {
                        width: ListView.view ? ListView.view.width : 0
                        height: 17
                        Rectangle { anchors.centerIn: parent; width: parent.width; height: 1; color: Constants.QorvalynxBlackE0Brush }
                    }
                }
            }
        }
    }
}
