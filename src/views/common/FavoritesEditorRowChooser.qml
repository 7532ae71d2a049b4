import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Resources
import Qorvalynx.Views

// The rows of a favourites editor tab, by their kind.
DelegateChooser {
    role: "rowKind"
    DelegateChoice { roleValue: FavoritesEditorRowKind.CategoryHeader; FavoritesEditorCategoryHeaderTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: FavoritesEditorRowKind.SportHeader; FavoritesEditorSportHeaderTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: FavoritesEditorRowKind.SuggestedSportHeader; FavoritesEditorSuggestedSportHeaderTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: FavoritesEditorRowKind.Team; FavoritesEditorTeamTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: FavoritesEditorRowKind.SuggestedTeam; FavoritesEditorSuggestedTeamTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: FavoritesEditorRowKind.Tournament; FavoritesEditorTournamentTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: FavoritesEditorRowKind.SuggestedTournament; FavoritesEditorSuggestedTournamentTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: FavoritesEditorRowKind.Player; SearchPlayerTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: FavoritesEditorRowKind.SuggestedPlayer; FavoritesEditorSuggestedPlayerTemplate { required property var model; item: model.item } }
    DelegateChoice { Item { width: 0; height: 0 } }
}
