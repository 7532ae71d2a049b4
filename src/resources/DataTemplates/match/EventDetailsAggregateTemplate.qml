import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The strip under the head of a two-legged tie: the aggregate score with a mark beside the side
// that goes through, and the first leg's score with a button that opens the first leg.
DataTemplate {
    id: root
    itemType: "EventDetailsHeaderViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Details.EventDetailsHeaderViewModel"
    readonly property EventDetailsHeaderViewModel vm: dataRoot as EventDetailsHeaderViewModel
    width: parent ? parent.width : implicitWidth
    implicitWidth: 360
    implicitHeight: 36
    Rectangle { anchors.fill: parent; color: Constants.QorvalynxWhiteBrush }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        TextBlock {
            objectName: "AggregateCaption"
            textFormat: Text.PlainText
            text: root.vm?.Strings?.DetailsPageViewOverviewAgg ?? ""
            font.pixelSize: 12
            color: Constants.QorvalynxBlack80Brush
        }
        TextBlock {
            objectName: "HomeWinnerMark"
            visible: root.vm?.IsHomeTeamAggregatedWinner ?? false
            text: "\u25B8"
            color: Constants.QorvalynxGreenCBrush
        }
        TextBlock {
            objectName: "HomeAggregateText"
            textFormat: Text.PlainText
            text: root.vm?.HomeAggregatedScore ?? ""
            font.pixelSize: 13
            font.bold: true
            color: Constants.QorvalynxBlack40Brush
        }
        TextBlock { text: "-"; font.pixelSize: 13; color: Constants.QorvalynxBlack40Brush }
        TextBlock {
            objectName: "AwayAggregateText"
            textFormat: Text.PlainText
            text: root.vm?.AwayAggregatedScore ?? ""
            font.pixelSize: 13
            font.bold: true
            color: Constants.QorvalynxBlack40Brush
        }
        TextBlock {
            objectName: "AwayWinnerMark"
            visible: root.vm?.IsAwayTeamAggregatedWinner ?? false
            text: "\u25C2"
            color: Constants.QorvalynxGreenCBrush
        }
    }

    CustomButton {
        objectName: "FirstLegButton"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: root.vm?.HasFirstLegInfo ?? false
        backgroundColor: AppResources.QorvalynxTransparentBrush
        pointerOverBackground: Constants.QorvalynxGray1Brush
        contentItem: Row {
            spacing: 6
            TextBlock {
                objectName: "FirstLegCaption"
                textFormat: Text.PlainText
                text: root.vm?.Strings?.DetailsViewFirstLeg ?? ""
                font.pixelSize: 12
                color: Constants.QorvalynxBlack80Brush
            }
            TextBlock {
                objectName: "FirstLegScoreText"
                textFormat: Text.PlainText
                text: root.vm?.FirstLegScore ?? ""
                font.pixelSize: 12
                font.bold: true
                color: Constants.QorvalynxGreenCBrush
            }
        }
        onClicked: root.vm?.NavigateToFirstLegCommand?.Execute(null)
    }
}
