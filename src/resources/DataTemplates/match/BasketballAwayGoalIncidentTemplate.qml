import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// A score of the away side in basketball: time, score and icon, never a name.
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
