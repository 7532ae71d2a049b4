import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// One statistic: the home value, its name and the away value, with each side's share drawn as a
// bar growing out from the middle.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    itemType: "StatisticsItemViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Statistics.StatisticsItemViewModel"
    readonly property StatisticsItemViewModel vm: dataRoot as StatisticsItemViewModel
    readonly property real homeShare: vm && vm.HomePercentage !== undefined ? vm.HomePercentage / 100 : 0
    readonly property real awayShare: vm && vm.AwayPercentage !== undefined ? vm.AwayPercentage / 100 : 0
    width: parent ? parent.width : implicitWidth
    implicitWidth: 360
    implicitHeight: 40

    TextBlock {
        objectName: "HomeValueText"
        anchors.left: parent.left
        anchors.leftMargin: 16
        y: 6
        textFormat: Text.PlainText
        text: root.vm?.HomeValue ?? ""
        font.pixelSize: 14
        font.bold: true
        color: Constants.QorvalynxBlack40Brush
    }
    TextBlock {
        objectName: "DescriptionText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: parent.width * 0.6
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: root.vm?.Description ?? ""
        font.pixelSize: 13
        color: Constants.QorvalynxBlack80Brush
    }
    TextBlock {
        objectName: "AwayValueText"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 6
        textFormat: Text.PlainText
        text: root.vm?.AwayValue ?? ""
        font.pixelSize: 14
        font.bold: true
        color: Constants.QorvalynxBlack40Brush
    }

    // The shares: home to the left of the middle, away to the right.
    Item {
        id: bars
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        y: parent.height - 10
        height: 4
        Rectangle {
            anchors.fill: parent
            radius: 2
            color: Constants.QorvalynxGray1Brush
        }
        Rectangle {
            objectName: "HomeShareBar"
            x: bars.width / 2 - width - 1
            width: Math.max(0, (bars.width / 2 - 1) * root.homeShare)
            height: parent.height
            radius: 2
            color: Constants.QorvalynxGreenCBrush
        }
        Rectangle {
            objectName: "AwayShareBar"
            x: bars.width / 2 + 1
            width: Math.max(0, (bars.width / 2 - 1) * root.awayShare)
            height: parent.height
            radius: 2
            color: Constants.QorvalynxBlue5Brush
        }
    }
}
