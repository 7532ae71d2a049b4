import QtQuick
import Qorvalynx.Resources
import Qorvalynx.Controls
import Qorvalynx.Views

// A footnote under a standings table, as an info line.
InfoView {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    objectName: "StandingsDescriptionTemplate"
    property TournamentDescriptionViewModel item: null
    text: root.item?.Description ?? ""
}
