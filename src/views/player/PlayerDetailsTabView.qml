import QtQuick
import QtQuick.Shapes
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The player's facts as small tiles, three to a row, the follow control, the transfer chart and one
// row per transfer (newest first).
BaseTabView {
    id: view

    readonly property PlayerDetailsTabViewModel vm: dataContext as PlayerDetailsTabViewModel
    readonly property var player: vm?.Player ?? null

    // Three facts to a row: each tile a third of the panel's whole width.
    function playerInfoListPanel_OnSizeChanged(panel) {
        if (!panel || panel.objectName !== "PlayerInfoListPanel")
            return
        panel.itemWidth = Math.floor(Math.floor(panel.width) / 3)
    }

    ListView {
        id: transferList
        objectName: "TransferList"
        anchors.fill: parent
        clip: true
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        model: view.vm?.TransferHistoryItems ?? null
        // The header grows upwards as the player's facts arrive (more so in a narrow window, where
        // they wrap): a list shown from its top stays at its top rather than opening part-way down.
        property bool atTop: true
        onContentYChanged: atTop = contentY <= originY + 1
        onOriginYChanged: if (atTop) contentY = originY

        header: Column {
            id: headerColumn
            width: transferList.width
            spacing: 12
            topPadding: 12
            bottomPadding: 8

            Flow {
                id: playerInfoListPanel
                objectName: "PlayerInfoListPanel"
                property int itemWidth: 0
                x: 12
                width: parent.width - 24
                visible: view.vm ? Bind.visible(view.vm.PlayerInfoVisibility) : false
                onWidthChanged: view.playerInfoListPanel_OnSizeChanged(playerInfoListPanel)
                Component.onCompleted: view.playerInfoListPanel_OnSizeChanged(playerInfoListPanel)

                Repeater {
                    model: view.vm?.PlayerInfoItems ?? null
                    delegate: playerInfoTile
                }
            }

            // The player's team: its crest and name open the team's page.
            CustomButton {
                id: playerTeamButton
                objectName: "PlayerTeamButton"
                readonly property var team: view.player?.Team ?? null
                x: 12
                width: parent.width - 24
                height: 44
                visible: team !== null
                text: team?.Name ?? ""
                cornerRadius: 4
                leftPadding: 8
                rightPadding: 8
                backgroundColor: Constants.QorvalynxWhiteBrush
                pointerOverBackground: Constants.QorvalynxBlackF0Brush
                pressedBackground: Constants.QorvalynxBlackE0Brush
                contentItem: Item {
                    CustomImage {
                        id: playerTeamLogo
                        objectName: "PlayerTeamLogo"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28
                        height: 28
                        uriSource: playerTeamButton.team?.ImageUri ?? ""
                        placeholderImageSource: Assets.TeamPlaceholderImage
                    }
                    TextBlock {
                        objectName: "PlayerTeamNameTextBlock"
                        anchors.left: playerTeamLogo.right
                        anchors.leftMargin: 10
                        anchors.right: playerTeamChevron.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: playerTeamButton.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 15
                        color: Constants.QorvalynxBlackBrush
                    }
                    TextBlock {
                        id: playerTeamChevron
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u203A"
                        font.pixelSize: 20
                        color: Constants.QorvalynxBlack80Brush
                    }
                }
                onClicked: {
                    var command = view.vm?.NavigateToTeamDetailsCommand ?? null
                    if (command)
                        command.Execute(null)
                }
            }

            FollowView {
                id: followView
                objectName: "FollowView"
                x: 12
                width: parent.width - 24
                height: 40
                visible: view.player !== null && view.player.CanBeFollowed
                isFollowing: view.player?.IsFollowing ?? false
                followCommand: view.player?.FollowCommand ?? null
                unfollowCommand: view.player?.UnfollowCommand ?? null
                followText: view.player?.Strings?.FOLLOW ?? ""
                followingText: view.player?.Strings?.FOLLOWING ?? ""
            }

            Item {
                id: chartSection
                objectName: "TransferChartSection"
                x: 12
                width: parent.width - 24
                height: visible ? 190 : 0
                visible: view.vm?.HasTransferHistoryGraph ?? false

                TextBlock {
                    id: highestFeeText
                    objectName: "HighestTransferFeeTextBlock"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    text: view.vm?.HighestTransferFee ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: Constants.QorvalynxBlack40Brush
                }

                TransferChart {
                    id: transferChartContainer
                    objectName: "TransferChartContainer"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: highestFeeText.bottom
                    anchors.topMargin: 4
                    height: 140
                    viewModel: view.vm
                    drawingHeight: transferChartGrid.height

                    // The column strip: one cell per transfer, the club's logo at its top.
                    Item {
                        id: transferPeriodGrid
                        objectName: "TransferPeriodGrid"
                        anchors.fill: parent

                        Repeater {
                            model: transferChartContainer.columns
                            delegate: Rectangle {
                                required property var modelData
                                required property int index
                                objectName: "TransferPeriodCell"
                                x: modelData.x
                                width: modelData.width
                                height: transferPeriodGrid.height
                                color: modelData.color

                                CustomImage {
                                    objectName: "TransferTeamLogo"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    y: 4
                                    width: 24
                                    height: 24
                                    visible: modelData.showsLogo
                                    uriSource: modelData.showsLogo ? modelData.logoUri : ""
                                    placeholderImageSource: Assets.TeamPlaceholderImage
                                }
                            }
                        }
                    }

                    // The drawing area below the logos: fee line, markers and reference lines.
                    Item {
                        id: transferChartGrid
                        objectName: "TransferChartGrid"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.top: parent.top
                        anchors.topMargin: 34

                        Rectangle {
                            objectName: "HighestTransferAxis"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: transferChartContainer.highestAxisBottom
                            height: transferChartContainer.axisThickness
                            visible: transferChartContainer.highestAxisVisible
                            color: Constants.QorvalynxOrangeBrush
                        }
                        Rectangle {
                            objectName: "CurrentValueAxis"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: transferChartContainer.currentAxisBottom
                            height: transferChartContainer.axisThickness
                            visible: transferChartContainer.currentAxisVisible
                            color: Constants.QorvalynxBlueCBrush
                        }
                        Rectangle {
                            objectName: "BaseAxis"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: transferChartContainer.baseAxisBottom
                            height: transferChartContainer.axisThickness
                            color: Constants.QorvalynxBlackB0Brush
                        }

                        Shape {
                            objectName: "TransferFeeLine"
                            anchors.fill: parent
                            visible: transferChartContainer.linePoints.length > 0
                            ShapePath {
                                strokeColor: Constants.QorvalynxGreenCBrush
                                strokeWidth: 3
                                fillColor: "transparent"
                                joinStyle: ShapePath.RoundJoin
                                capStyle: ShapePath.RoundCap
                                PathPolyline { path: transferChartContainer.linePoints }
                            }
                        }

                        Repeater {
                            model: transferChartContainer.markerPoints
                            delegate: transferChartPointTemplate
                        }
                    }
                }

                Item {
                    id: transferYearGrid
                    objectName: "TransferYearGrid"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: transferChartContainer.bottom
                    anchors.topMargin: 4
                    height: 16

                    TextBlock {
                        id: transferHistoryStartYearTextBlock
                        objectName: "TransferHistoryStartYearTextBlock"
                        anchors.left: parent.left
                        anchors.top: parent.top
                        text: view.vm?.TransferHistoryStartYear ?? ""
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Constants.QorvalynxBlack80Brush
                    }
                    TextBlock {
                        id: transferHistoryEndYearTextBlock
                        objectName: "TransferHistoryEndYearTextBlock"
                        anchors.left: parent.left
                        anchors.leftMargin: transferChartContainer.endYearLeftMargin
                        anchors.top: parent.top
                        // Only where it does not fall on the start year (a history within one year).
                        visible: text !== transferHistoryStartYearTextBlock.text
                                 && anchors.leftMargin >= transferHistoryStartYearTextBlock.implicitWidth + 8
                        text: view.vm?.TransferHistoryEndYear ?? ""
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Constants.QorvalynxBlack80Brush
                    }
                }
            }
        }

        delegate: transferRow
    }

    // A marker at one transfer, centred on its point of the fee line.
    Component {
        id: transferChartPointTemplate
        Rectangle {
            required property var modelData
            objectName: "TransferChartPoint"
            width: 9
            height: 9
            radius: 4.5
            x: modelData.x - width / 2
            y: modelData.y - height / 2
            color: Constants.QorvalynxWhiteBrush
            border.color: Constants.QorvalynxGreenCBrush
            border.width: 2
        }
    }

    // One transfer: the club's logo, date and kind, the club's name and the fee.
    Component {
        id: transferRow
        Item {
            id: row
            required property var item
            objectName: "TransferRow"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(row)
            // Nothing opens from this row.
            property bool qorvNotActionable: true
            width: ListView.view ? ListView.view.width : 0
            height: 52

            CustomImage {
                objectName: "TransferTeamImage"
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                uriSource: row.item && row.item.ToTeam && row.item.ToTeam.ImageUri ? row.item.ToTeam.ImageUri : ""
                placeholderImageSource: Assets.TeamPlaceholderImage
            }
            Column {
                x: 52
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - feeText.width - 24
                TextBlock {
                    objectName: "TransferTeamNameTextBlock"
                    width: parent.width
                    text: row.item?.TeamName ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 14
                    color: Constants.QorvalynxBlackBrush
                }
                Row {
                    spacing: 8
                    TextBlock {
                        objectName: "TransferDateTextBlock"
                        text: row.item?.TransferDate ?? ""
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Constants.QorvalynxBlack80Brush
                    }
                    TextBlock {
                        objectName: "TransferTypeTextBlock"
                        text: row.item?.TransferType ?? ""
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Constants.QorvalynxBlack80Brush
                    }
                }
            }
            TextBlock {
                id: feeText
                objectName: "TransferFeeTextBlock"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: row.item?.TransferFee ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 14
                font.bold: true
                color: Constants.QorvalynxGreenCBrush
            }
            Rectangle {
                anchors.bottom: parent.bottom
                x: 12
                width: parent.width - 24
                height: 1
                color: Constants.QorvalynxBlackF0Brush
            }
        }
    }

    // One fact: its title, an optional image, the main text and the sub text; bound once.
    Component {
        id: playerInfoTile
        Column {
            id: tile
            required property var item
            objectName: "PlayerInfoTile"
            width: playerInfoWidth()
            padding: 6
            spacing: 2

            function playerInfoWidth() {
                return parent && parent.itemWidth !== undefined ? parent.itemWidth : 120
            }

            Component.onCompleted: {
                titleText.text = item?.Title ?? ""
                // Read from the item: the image's own visible is false while the tile is not yet shown.
                const hasImage = DetailTemplateValues.HasValue(item, "ImageUri")
                image.visible = hasImage
                image.uriSource = hasImage ? item.ImageUri : ""
                mainText.color = item?.MainTextForeground?.Color ?? Constants.QorvalynxBlack40Brush
                mainText.text = item?.MainText ?? ""
                mainText.visible = DetailTemplateValues.HasValue(item, "MainText")
                subText.color = item?.SubTextForeground?.Color ?? Constants.QorvalynxBlackBrush
                subText.text = item?.SubText ?? ""
                subText.visible = DetailTemplateValues.HasValue(item, "SubText")
            }

            TextBlock {
                id: titleText
                objectName: "PlayerInfoTitleTextBlock"
                width: tile.width - 12
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 11
                color: Constants.QorvalynxBlack80Brush
            }
            CustomImage {
                id: image
                objectName: "PlayerInfoImage"
                width: 24
                height: 16
            }
            TextBlock {
                id: mainText
                objectName: "PlayerInfoMainTextBlock"
                width: tile.width - 12
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 20
            }
            TextBlock {
                id: subText
                objectName: "PlayerInfoSubTextBlock"
                width: tile.width - 12
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 12
            }
        }
    }
}
