import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The mark of a period: its header on a band.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    // An incident is read, not activated: it opens nothing.
    property bool qorvNotActionable: true
    Accessible.name: AccessibleText.of(root)
    itemType: "PeriodIncidentViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Details.Incidents.PeriodIncidentViewModel"
    readonly property PeriodIncidentViewModel vm: dataRoot as PeriodIncidentViewModel
    width: parent ? parent.width : implicitWidth
    implicitWidth: 360
    implicitHeight: 30
    Rectangle { anchors.fill: parent; color: Constants.QorvalynxGray1Brush }

    TextBlock {
        objectName: "HeaderText"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: root.vm?.Header ?? ""
        font.pixelSize: 12
        font.weight: Font.Medium
        color: Constants.QorvalynxBlack40Brush
    }
}
