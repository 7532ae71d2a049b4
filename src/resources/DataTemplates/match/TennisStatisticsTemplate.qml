import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The statistics of a tennis match under a title: one row per statistic (home value, name, away
// value, and the two sides' shares as bars).
DataTemplate {
    id: root
    itemType: "TennisStatisticsViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Details.TennisStatisticsViewModel"
    readonly property TennisStatisticsViewModel vm: dataRoot as TennisStatisticsViewModel
    width: parent ? parent.width : 360
    implicitWidth: 360
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.width
        topPadding: 12
        bottomPadding: 8

        TextBlock {
            objectName: "TitleText"
            x: 16
            width: root.width - 32
            textFormat: Text.PlainText
            text: root.vm?.Strings?.DetailsPageViewStatistics ?? ""
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: Constants.QorvalynxBlackBrush
        }

        Repeater {
            objectName: "StatisticsList"
            model: root.vm?.Items ?? null
            StatisticsItemTemplate {
                item: model.item
                width: root.width
            }
        }
    }
}
