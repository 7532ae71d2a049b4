import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// A goal of the away side: score, time, icon, scorer and the assists.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    // An incident is read, not activated: it opens nothing.
    property bool qorvNotActionable: true
    Accessible.name: AccessibleText.of(root)
    itemType: "GoalIncidentViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Details.Incidents.GoalIncidentViewModel"
    readonly property GoalIncidentViewModel vm: dataRoot as GoalIncidentViewModel
    readonly property real textWidth: width - 100
    width: parent ? parent.width : implicitWidth
    implicitWidth: 360
    implicitHeight: Math.max(40, row.implicitHeight + 12)

    Row {
        id: row
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Column {
            objectName: "Texts"
            anchors.verticalCenter: parent.verticalCenter
            TextBlock {
                objectName: "MainText"
                width: Math.min(implicitWidth, root.textWidth)
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.vm?.MainText ?? ""
                font.pixelSize: 13
                color: Constants.QorvalynxBlack40Brush
                anchors.right: parent.right
            }
            TextBlock {
                objectName: "SubText"
                width: Math.min(implicitWidth, root.textWidth)
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.vm?.SubText ?? ""
                font.pixelSize: 12
                color: Constants.QorvalynxBlack80Brush
                anchors.right: parent.right
                visible: (root.vm?.SubText, DetailTemplateValues.HasValue(root.vm, "SubText"))
            }
            TextBlock {
                objectName: "SubText2"
                width: Math.min(implicitWidth, root.textWidth)
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.vm?.SubText2 ?? ""
                font.pixelSize: 12
                color: Constants.QorvalynxBlack80Brush
                anchors.right: parent.right
                visible: (root.vm?.SubText2, DetailTemplateValues.HasValue(root.vm, "SubText2"))
            }
        }
        TextBlock {
            objectName: "ScoreText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.vm?.Score ?? ""
            font.pixelSize: 14
            font.bold: true
            color: Constants.QorvalynxBlack40Brush
        }
        TextBlock {
            id: timeText
            objectName: "TimeText"
            width: 44
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: root.vm?.Time ?? ""
            font.pixelSize: 13
            font.bold: true
            color: Constants.QorvalynxGreenCBrush
        }
        Image {
            objectName: "Icon"
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            fillMode: Image.PreserveAspectFit
            source: root.vm?.ImageUri || ""
        }
    }
}
