import QtQuick
import Qorvalynx.Resources
import Qorvalynx.Controls
import Qorvalynx.Views

// A footnote under a standings table, as an info line.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    objectName: "StandingsDescriptionTemplate"
    itemType: "TournamentDescriptionViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Standings.TournamentDescriptionViewModel"
    readonly property TournamentDescriptionViewModel vm: dataRoot as TournamentDescriptionViewModel
    width: parent ? parent.width : implicitWidth
    implicitWidth: info.implicitWidth
    implicitHeight: info.implicitHeight

    InfoView {
        id: info
        width: root.width
        text: root.vm?.Description ?? ""
    }
}
