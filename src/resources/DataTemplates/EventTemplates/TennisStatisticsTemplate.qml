import QtQuick
import Qorvalynx.Resources

// The statistics of a tennis match as a list of rows (home value, name, away value).
Column {
    id: root
    property var item: null
    width: parent ? parent.width : implicitWidth
    implicitWidth: 360

    Repeater {
        objectName: "StatisticsList"
        model: root.item ? root.item.Items : null
        StatisticsItemTemplate {
            item: model.item
            width: root.width
        }
    }
}
