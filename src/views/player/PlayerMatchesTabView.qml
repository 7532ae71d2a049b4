import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The player's matches: competition headers and match rows with the player's rating.
BaseTabView {
    id: tab
    readonly property RowKindModel rows: rowsList.rows
    objectName: "PlayerMatchesTabView"
    readonly property PlayerMatchesTabViewModel vm: dataContext as PlayerMatchesTabViewModel

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxBlackF0Brush
    }

    CustomListView {
        id: rowsList
        objectName: "ListView"
        anchors.fill: parent
        itemsSource: tab.vm?.Items ?? null
        rowKindOf: RowKindOf.TeamPlayerMatches
        itemClickCommand: tab.vm?.ItemSelectedCommand ?? null
        delegate: TeamPlayerMatchesRowChooser { }
    }
}
