import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Resources
import Qorvalynx.Views

// The rows of a favourites editor tab, by their kind.
DelegateChooser {
    role: "rowKind"
    DelegateChoice { roleValue: FavoritesEditorRowKind.CategoryHeader; FavoritesEditorCategoryHeaderTemplate { item: model.item } }
    DelegateChoice { roleValue: FavoritesEditorRowKind.SportHeader; FavoritesEditorSportHeaderTemplate { item: model.item } }
    DelegateChoice { roleValue: FavoritesEditorRowKind.SuggestedSportHeader; FavoritesEditorSuggestedSportHeaderTemplate { item: model.item } }
    DelegateChoice { roleValue: FavoritesEditorRowKind.Team; FavoritesEditorTeamTemplate { item: model.item } }
    DelegateChoice { roleValue: FavoritesEditorRowKind.SuggestedTeam; FavoritesEditorSuggestedTeamTemplate { item: model.item } }
    DelegateChoice { roleValue: FavoritesEditorRowKind.Tournament; FavoritesEditorTournamentTemplate { item: model.item } }
    DelegateChoice { roleValue: FavoritesEditorRowKind.SuggestedTournament; FavoritesEditorSuggestedTournamentTemplate { item: model.item } }
    DelegateChoice { roleValue: FavoritesEditorRowKind.Player; SearchPlayerTemplate { item: model.item } }
    DelegateChoice { roleValue: FavoritesEditorRowKind.SuggestedPlayer; FavoritesEditorSuggestedPlayerTemplate { item: model.item } }
    DelegateChoice { Item { width: 0; height: 0 } }
}
