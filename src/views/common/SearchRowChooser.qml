import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Resources
import Qorvalynx.Views

// The rows of the search results, by their kind.
DelegateChooser {
    role: "rowKind"
    DelegateChoice { roleValue: SearchRowKind.Team; SearchTeamTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: SearchRowKind.Tournament; SearchTournamentTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: SearchRowKind.Player; SearchPlayerTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: SearchRowKind.CategoryHeader; SearchCategoryHeaderTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: SearchRowKind.SportHeader; SearchSportHeaderTemplate { required property var model; item: model.item } }
    DelegateChoice { roleValue: SearchRowKind.MoreItems; SearchMoreItemsTemplate { required property var model; item: model.item } }
    DelegateChoice { Item { width: 0; height: 0 } }
}
