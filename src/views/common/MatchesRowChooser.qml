import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Resources
import Qorvalynx.Views

// The rows of an event's matches tab, by their kind.
DelegateChooser {
    role: "rowKind"
    DelegateChoice { roleValue: MatchesRowKind.Head2HeadHeader; Head2HeadHeaderTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: MatchesRowKind.LastNextMatches; LastNextMatchesTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: MatchesRowKind.LastMatchesFilterSelector; LastMatchesFilterSelectorTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: MatchesRowKind.NextMatchesEmpty; NextMatchesEmptyTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: MatchesRowKind.Tournament; TournamentTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: MatchesRowKind.Event; EventTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: MatchesRowKind.FootballEvent; FootballEventTemplate { required property var model; item: model.item } }
    // A row no template is chosen for takes no room.
    DelegateChoice { Item { width: 0; height: 0 } }
}
