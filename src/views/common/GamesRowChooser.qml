import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Resources
import Qorvalynx.Views

// The rows of the games tab's lists (the day's categories and the live list), by their kind.
DelegateChooser {
    role: "rowKind"
    DelegateChoice { roleValue: GamesRowKind.Category; CategoryTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: GamesRowKind.PinnedLeaguesCategory; PinnedLeaguesGroupTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: GamesRowKind.Tournament; PinnableTournamentTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: GamesRowKind.PinnedLeaguesTournament; PinnedTournamentTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: GamesRowKind.PinnedLeaguesEmptyState; PinnedLeaguesEmptyStateTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: GamesRowKind.Event; EventTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: GamesRowKind.FootballEvent; FootballEventTemplate { required property var model; item: model.item } }
    // A row no template is chosen for takes no room.
    DelegateChoice { Item { width: 0; height: 0 } }
}
