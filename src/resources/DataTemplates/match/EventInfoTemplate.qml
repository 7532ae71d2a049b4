import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The facts of a match: venue, location, attendance, toss, umpires, man of the match and the
// referee with the flag of the referee's country and the average cards per game. The view model
// decides which rows show.
DataTemplate {
    id: root
    itemType: "EventInfoViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Details.EventInfoViewModel"
    readonly property EventInfoViewModel vm: dataRoot as EventInfoViewModel
    width: parent ? parent.width : implicitWidth
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 16
    Rectangle { anchors.fill: parent; color: Constants.QorvalynxWhiteBrush }

    function strings() { return root.vm?.Strings ?? null }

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
            color: Constants.QorvalynxBlack80Brush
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
            color: Constants.QorvalynxBlack40Brush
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
            text: root.vm?.Strings?.DetailsPageViewInfo ?? ""
            font.pixelSize: 15
            font.weight: Font.Medium
            color: Constants.QorvalynxBlack40Brush
        }

        Item {
            objectName: "RefereeRow"
            width: column.width
            height: visible ? refereeColumn.implicitHeight + 6 : 0
            visible: Bind.visible(root.vm?.RefereeVisibility)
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
                        text: root.vm?.Strings?.DetailsPageViewReferee ?? ""
                        font.pixelSize: 13
                        color: Constants.QorvalynxBlack80Brush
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
                            uriSource: root.vm?.RefereeCountryFlag || ""
                            // The flag opens the name of the referee's country.
                            Accessible.role: Accessible.Button
                            Accessible.name: root.vm?.RefereeCountry ?? ""
                            ClickArea {
                                anchors.fill: parent
                                onActivated: root.vm?.ShowRefereeCountryInfo?.Execute(null)
                            }
                        }
                        TextBlock {
                            objectName: "RefereeNameText"
                            textFormat: Text.PlainText
                            text: root.vm?.RefereeName ?? ""
                            font.pixelSize: 13
                            color: Constants.QorvalynxBlack40Brush
                        }
                    }
                }
                Item {
                    objectName: "AverageCardsPanel"
                    width: parent.width
                    height: visible ? 24 : 0
                    visible: Bind.visible(root.vm?.RefereeAverageCardsVisibility)
                    TextBlock {
                        objectName: "AverageCardsCaption"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.vm?.Strings?.Avg_cards ?? ""
                        font.pixelSize: 12
                        color: Constants.QorvalynxBlack80Brush
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Rectangle {
                            objectName: "RedCardImage"
                            visible: Bind.visible(root.vm?.RedCardVisibility)
                            width: 9; height: 13; radius: 1
                            anchors.verticalCenter: parent.verticalCenter
                            color: Constants.QorvalynxRed1Brush
                        }
                        TextBlock {
                            objectName: "RedCardText"
                            visible: Bind.visible(root.vm?.RedCardVisibility)
                            textFormat: Text.PlainText
                            text: root.vm?.RefereeRedCardsPerGame ?? ""
                            font.pixelSize: 12
                            color: Constants.QorvalynxBlack40Brush
                        }
                        Rectangle {
                            objectName: "YellowCardImage"
                            visible: Bind.visible(root.vm?.YellowCardVisibility)
                            width: 9; height: 13; radius: 1
                            anchors.verticalCenter: parent.verticalCenter
                            color: "#F5C518"
                        }
                        TextBlock {
                            objectName: "YellowCardText"
                            visible: Bind.visible(root.vm?.YellowCardVisibility)
                            textFormat: Text.PlainText
                            text: root.vm?.RefereeYellowCardsPerGame ?? ""
                            font.pixelSize: 12
                            color: Constants.QorvalynxBlack40Brush
                        }
                    }
                }
            }
        }

        InfoRow {
            objectName: "LocationRow"
            visible: Bind.visible(root.vm?.LocationVisibility)
            caption: root.vm?.Strings?.DetailsPageViewLocation ?? ""
            value: root.vm?.Location ?? ""
        }
        InfoRow {
            objectName: "VenueRow"
            visible: Bind.visible(root.vm?.VenueVisibility)
            caption: root.vm?.Strings?.DetailsPageViewVenue ?? ""
            value: root.vm?.Venue ?? ""
        }
        InfoRow {
            objectName: "AttendanceRow"
            visible: Bind.visible(root.vm?.AttendanceVisibility)
            caption: root.vm?.Strings?.DetailsPageViewAttendance ?? ""
            value: root.vm?.Attendance ?? ""
        }
        InfoRow {
            objectName: "TossWinRow"
            visible: Bind.visible(root.vm?.TossWinVisibility)
            caption: root.vm?.Strings?.DetailsPageViewTossWin ?? ""
            value: root.vm?.TossWin ?? ""
        }
        InfoRow {
            objectName: "TossDecisionRow"
            visible: Bind.visible(root.vm?.TossDecisionVisibility)
            caption: root.vm?.Strings?.DetailsPageViewTossDecision ?? ""
            value: root.vm?.TossDecision ?? ""
        }
        InfoRow {
            objectName: "Umpire1Row"
            visible: Bind.visible(root.vm?.Umpire1Visibility)
            caption: root.vm?.Strings?.DetailsPageViewUmpire1 ?? ""
            value: root.vm?.Umpire1 ?? ""
        }
        InfoRow {
            objectName: "Umpire2Row"
            visible: Bind.visible(root.vm?.Umpire2Visibility)
            caption: root.vm?.Strings?.DetailsPageViewUmpire2 ?? ""
            value: root.vm?.Umpire2 ?? ""
        }
        InfoRow {
            objectName: "TvUmpireRow"
            visible: Bind.visible(root.vm?.TvUmpireVisibility)
            caption: root.vm?.Strings?.DetailsPageViewTvUmpire ?? ""
            value: root.vm?.TvUmpire ?? ""
        }
        InfoRow {
            objectName: "ManOfMatchRow"
            visible: Bind.visible(root.vm?.ManOfMatchVisibility)
            caption: root.vm?.Strings?.DetailsPageViewManOfMatch ?? ""
            value: root.vm?.ManOfMatchName ?? ""
        }
    }
}
