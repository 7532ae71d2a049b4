import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// A player's match ratings on a vertical scale: a legend of six colour bands, one button per match
// at the height of its rating (a tap opens that match's statistics) and a line at the average.
// Under each button the opponent's crest, whose tap tells the opponent's name.
Item {
    id: view
    property var dataContext: null
    // The band under the scale that holds the opponents' crests.
    readonly property real opponentBandHeight: 28
    readonly property real scaleHeight: Math.max(0, height - opponentBandHeight)
    readonly property bool hasModel: dataContext !== null && dataContext !== undefined
    readonly property real averageRating: hasModel && dataContext.AverageRating ? dataContext.AverageRating : 0
    readonly property var bandHeights: [scope1.height, scope6.height, scope65.height, scope7.height, scope8.height, scope9.height]

    implicitHeight: 240
    implicitWidth: 320

    Column {
        id: ratingLegend
        objectName: "RatingLegend"
        x: 0
        width: 6
        height: view.scaleHeight
        readonly property real band: height / 6
        Rectangle { id: scope9; objectName: "Scope9"; width: parent.width; height: parent.band; color: Constants.PlayerRating190Brush }
        Rectangle { id: scope8; objectName: "Scope8"; width: parent.width; height: parent.band; color: Constants.PlayerRating180Brush }
        Rectangle { id: scope7; objectName: "Scope7"; width: parent.width; height: parent.band; color: Constants.PlayerRating170Brush }
        Rectangle { id: scope65; objectName: "Scope65"; width: parent.width; height: parent.band; color: Constants.PlayerRating165Brush }
        Rectangle { id: scope6; objectName: "Scope6"; width: parent.width; height: parent.band; color: Constants.PlayerRating160Brush }
        Rectangle { id: scope1; objectName: "Scope1"; width: parent.width; height: parent.band; color: Constants.PlayerRating110Brush }
    }

    Rectangle {
        id: averageRatingLine
        objectName: "AverageRatingLine"
        readonly property real bottomMargin: PlayerRatingScale.averageLineMargin(view.averageRating, height, ratingLegend.height, view.bandHeights)
        x: ratingLegend.width
        width: view.width - ratingLegend.width
        height: 2
        y: view.scaleHeight - bottomMargin - height
        visible: PlayerRatingScale.averageLineVisible(view.averageRating)
        color: view.hasModel ? Bind.color(view.dataContext.AverageRatingBrush, Constants.QorvalynxBlack40Brush)
                             : Constants.QorvalynxBlack40Brush
    }

    Row {
        id: buttons
        objectName: "RatingButtons"
        x: ratingLegend.width + 8
        width: view.width - x
        height: view.height
        spacing: 4
        Repeater {
            model: view.hasModel ? view.dataContext.Ratings : null
            delegate: Item {
                width: 36
                height: buttons.height
                CustomButton {
                    id: ratingButton
                    objectName: "RatingButton"
                    readonly property var rating: model.item
                    readonly property real bottomMargin: PlayerRatingScale.ratingButtonMargin(rating?.RatingValue ?? 0, height,
                                                                                             averageRatingLine.bottomMargin, view.bandHeights)
                    width: 36
                    height: 22
                    y: view.scaleHeight - bottomMargin - height
                    cornerRadius: 4
                    text: rating?.Rating ?? ""
                    font.pixelSize: 11
                    backgroundColor: rating ? Bind.color(rating.RatingBackground, Constants.QorvalynxBlack40Brush) : Constants.QorvalynxBlack40Brush
                    foregroundColor: Bind.readable(Constants.QorvalynxWhiteBrush, backgroundColor)
                    onClicked: if (rating && rating.OpenStatisticsCommand) rating.OpenStatisticsCommand.Execute(null)
                }
                CustomButton {
                    id: opponentButton
                    objectName: "OpponentButton"
                    readonly property var opponent: ratingButton.rating?.Opponent ?? null
                    Accessible.name: opponent?.Name ?? ""
                    visible: opponent !== null
                    anchors.horizontalCenter: ratingButton.horizontalCenter
                    y: view.scaleHeight + 4
                    width: 24
                    height: 24
                    cornerRadius: 12
                    padding: 2
                    pointerOverBackground: Constants.QorvalynxBlackF0Brush
                    contentItem: CustomImage {
                        uriSource: opponentButton.opponent?.ImageUri ?? ""
                        placeholderImageSource: Assets.TeamPlaceholderImage
                    }
                    onClicked: {
                        var rating = ratingButton.rating
                        if (rating && rating.ShowTeamNameInfoBoxCommand)
                            rating.ShowTeamNameInfoBoxCommand.Execute(null)
                    }
                }
            }
        }
    }
}
