import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The statistics of a tennis match under a title: one row per statistic (home value, name, away
// value, and the two sides' shares as bars).
Column {
    id: root
    property TennisStatisticsViewModel item: null
    width: parent ? parent.width : 360
    topPadding: 12
    bottomPadding: 8

    TextBlock {
        objectName: "TitleText"
        x: 16
        width: root.width - 32
        textFormat: Text.PlainText
        text: root.item?.Strings?.DetailsPageViewStatistics ?? ""
        font.pixelSize: 16
        font.weight: Font.DemiBold
        color: Constants.QorvalynxBlackBrush
    }

    Repeater {
        objectName: "StatisticsList"
        model: root.item?.Items ?? null
        StatisticsItemTemplate {
            item: model.item
            width: root.width
        }
    }
}
