import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The added time of a period: its text only.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    // An incident is read, not activated: it opens nothing.
    property bool qorvNotActionable: true
    Accessible.name: AccessibleText.of(root)
    itemType: "InjuryTimeIncidentViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Details.Incidents.InjuryTimeIncidentViewModel"
    readonly property InjuryTimeIncidentViewModel vm: dataRoot as InjuryTimeIncidentViewModel
    width: parent ? parent.width : implicitWidth
    implicitWidth: 360
    implicitHeight: 32

    TextBlock {
        objectName: "Text"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: root.vm?.Text ?? ""
        font.pixelSize: 12
        font.italic: true
        color: Constants.QorvalynxBlack80Brush
    }
}
