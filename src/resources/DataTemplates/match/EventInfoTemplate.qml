import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The facts of a match: venue, location, attendance, toss, umpires, man of the match and the
// referee with the flag of the referee's country and the average cards per game. The view model
// decides which rows show.
Rectangle {
    id: root
    property EventInfoViewModel item: null
    width: parent ? parent.width : implicitWidth
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 16
    color: Constants.QorvalynxWhiteBrush

    function strings() { return root.item?.Strings ?? null }

    component InfoRow: Item {
        id: infoRow
        property string caption
        property string value
        width: parent ? parent.width : 0
        height: visible ? 28 : 0
        TextBlock {
            objectName: "Caption"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.4
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: infoRow.caption
            font.pixelSize: 13
            color: Constants.QorvalynxBlack40Brush
        }
        TextBlock {
            objectName: "Value"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.6
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: infoRow.value
            font.pixelSize: 13
            color: Constants.QorvalynxBlack80Brush
        }
    }

    Column {
        id: column
        x: 12
        y: 8
        width: parent.width - 24
        TextBlock {
            objectName: "TitleText"
            height: 28
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: root.item?.Strings?.DetailsPageViewInfo ?? ""
            font.pixelSize: 15
            font.weight: Font.Medium
            color: Constants.QorvalynxBlack80Brush
        }

        Item {
            objectName: "RefereeRow"
            width: column.width
            height: visible ? refereeColumn.implicitHeight + 6 : 0
            visible: Bind.visible(root.item?.RefereeVisibility)
            Column {
                id: refereeColumn
                width: parent.width
                Item {
                    width: parent.width
                    height: 28
                    TextBlock {
                        objectName: "RefereeCaption"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.item?.Strings?.DetailsPageViewReferee ?? ""
                        font.pixelSize: 13
                        color: Constants.QorvalynxBlack40Brush
                    }
                    Row {
                        objectName: "RefereeCountryButton"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        CustomImage {
                            objectName: "RefereeFlag"
                            width: 20; height: 14
                            anchors.verticalCenter: parent.verticalCenter
                            uriSource: root.item?.RefereeCountryFlag || ""
                            MouseArea {
                                anchors.fill: parent
                                onClicked: root.item?.ShowRefereeCountryInfo?.Execute(null)
                            }
                        }
                        TextBlock {
                            objectName: "RefereeNameText"
                            textFormat: Text.PlainText
                            text: root.item?.RefereeName ?? ""
                            font.pixelSize: 13
                            color: Constants.QorvalynxBlack80Brush
                        }
                    }
                }
                Item {
                    objectName: "AverageCardsPanel"
                    width: parent.width
                    height: visible ? 24 : 0
                    visible: Bind.visible(root.item?.RefereeAverageCardsVisibility)
                    TextBlock {
                        objectName: "AverageCardsCaption"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.item?.Strings?.Avg_cards ?? ""
                        font.pixelSize: 12
                        color: Constants.QorvalynxBlack40Brush
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Rectangle {
                            objectName: "RedCardImage"
                            visible: Bind.visible(root.item?.RedCardVisibility)
                            width: 9; height: 13; radius: 1
                            anchors.verticalCenter: parent.verticalCenter
                            color: Constants.QorvalynxRed1Brush
                        }
                        TextBlock {
                            objectName: "RedCardText"
                            visible: Bind.visible(root.item?.RedCardVisibility)
                            textFormat: Text.PlainText
                            text: root.item?.RefereeRedCardsPerGame ?? ""
                            font.pixelSize: 12
                            color: Constants.QorvalynxBlack80Brush
                        }
                        Rectangle {
                            objectName: "YellowCardImage"
                            visible: Bind.visible(root.item?.YellowCardVisibility)
                            width: 9; height: 13; radius: 1
                            anchors.verticalCenter: parent.verticalCenter
                            color: "#F5C518"
                        }
                        TextBlock {
                            objectName: "YellowCardText"
                            visible: Bind.visible(root.item?.YellowCardVisibility)
                            textFormat: Text.PlainText
                            text: root.item?.RefereeYellowCardsPerGame ?? ""
                            font.pixelSize: 12
                            color: Constants.QorvalynxBlack80Brush
                        }
                    }
                }
            }
        }

        InfoRow {
            objectName: "LocationRow"
            visible: Bind.visible(root.item?.LocationVisibility)
            caption: root.item?.Strings?.DetailsPageViewLocation ?? ""
            value: root.item?.Location ?? ""
        }
        InfoRow {
            objectName: "VenueRow"
            visible: Bind.visible(root.item?.VenueVisibility)
            caption: root.item?.Strings?.DetailsPageViewVenue ?? ""
            value: root.item?.Venue ?? ""
        }
        InfoRow {
            objectName: "AttendanceRow"
            visible: Bind.visible(root.item?.AttendanceVisibility)
            caption: root.item?.Strings?.DetailsPageViewAttendance ?? ""
            value: root.item?.Attendance ?? ""
        }
        InfoRow {
            objectName: "TossWinRow"
            visible: Bind.visible(root.item?.TossWinVisibility)
            caption: root.item?.Strings?.DetailsPageViewTossWin ?? ""
            value: root.item?.TossWin ?? ""
        }
        InfoRow {
            objectName: "TossDecisionRow"
            visible: Bind.visible(root.item?.TossDecisionVisibility)
            caption: root.item?.Strings?.DetailsPageViewTossDecision ?? ""
            value: root.item?.TossDecision ?? ""
        }
        InfoRow {
            objectName: "Umpire1Row"
            visible: Bind.visible(root.item?.Umpire1Visibility)
            caption: root.item?.Strings?.DetailsPageViewUmpire1 ?? ""
            value: root.item?.Umpire1 ?? ""
        }
        InfoRow {
            objectName: "Umpire2Row"
            visible: Bind.visible(root.item?.Umpire2Visibility)
            caption: root.item?.Strings?.DetailsPageViewUmpire2 ?? ""
            value: root.item?.Umpire2 ?? ""
        }
        InfoRow {
            objectName: "TvUmpireRow"
            visible: Bind.visible(root.item?.TvUmpireVisibility)
            caption: root.item?.Strings?.DetailsPageViewTvUmpire ?? ""
            value: root.item?.TvUmpire ?? ""
        }
        InfoRow {
            objectName: "ManOfMatchRow"
            visible: Bind.visible(root.item?.ManOfMatchVisibility)
            caption: root.item?.Strings?.DetailsPageViewManOfMatch ?? ""
            value: root.item?.ManOfMatchName ?? ""
        }
    }
}
