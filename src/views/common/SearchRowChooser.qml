import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Resources
import Qorvalynx.Views

// The rows of the search results, by their kind.
DelegateChooser {
    role: "rowKind"
    DelegateChoice { roleValue: SearchRowKind.Team; SearchTeamTemplate { item: model.item } }
    DelegateChoice { roleValue: SearchRowKind.Tournament; SearchTournamentTemplate { item: model.item } }
    DelegateChoice { roleValue: SearchRowKind.Player; SearchPlayerTemplate { item: model.item } }
    DelegateChoice { roleValue: SearchRowKind.CategoryHeader; SearchCategoryHeaderTemplate { item: model.item } }
    DelegateChoice { roleValue: SearchRowKind.SportHeader; SearchSportHeaderTemplate { item: model.item } }
    DelegateChoice { roleValue: SearchRowKind.MoreItems; SearchMoreItemsTemplate { item: model.item } }
    DelegateChoice { Item { width: 0; height: 0 } }
}
