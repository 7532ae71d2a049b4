/*
 * Chooses the style name of a row's container from the item's selectability, its class or its
 * standings data. The base class's SelectStyle unwraps the item and calls the SelectStyleCore
 * overrides here, and the standings selector can pass an item on to a nested selector.
 */
#include "StyleSelectors.h"

#include "api/model/TournamentTableRow.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "viewmodels/items/standings/TournamentTableRowViewModel.h"

namespace Qorvalynx::Views::Selectors {

bool IsSelectableItem(const QObject* item)
{
    // ISelectable is looked up at run time; a null item casts to null and so counts as not
    // selectable.
    const auto* selectable = dynamic_cast<const ViewModels::ISelectable*>(item);
    return selectable && selectable->CanSelect();
}

QString SelectableItemStyleSelector::SelectStyleCore(const QObject* item) const
{
    return IsSelectableItem(item) ? SelectableStyle() : NonSelectableStyle();
}

QString FavoritesEditorTabContainerStyleSelector::SelectStyleCore(const QObject* item) const
{
    // IsOfType follows base classes, so subclasses of these four get the suggestion looks too.
    const bool suggestion = IsOfType(item, "SuggestedTeamViewModel") || IsOfType(item, "SuggestedTournamentViewModel")
        || IsOfType(item, "SuggestedPlayerViewModel") || IsOfType(item, "SuggestedFavoritesEditorSportHeaderViewModel");
    const bool selectable = IsSelectableItem(item);
    if (suggestion)
        return selectable ? SelectableSuggestionStyle() : NonSelectableSuggestionStyle();
    return selectable ? SelectableStyle() : NonSelectableStyle();
}

void StandingsTabContainerStyleSelector::SetDefaultStyleSelector(StyleSelector* selector)
{
    if (_defaultStyleSelector == selector)
        return;
    _defaultStyleSelector = selector;
    emit defaultStyleSelectorChanged();
}

QString StandingsTabContainerStyleSelector::SelectStyleCore(const QObject* item) const
{
    const auto* row = qobject_cast<const ViewModels::Items::Standings::TournamentTableRowViewModel*>(item);
    if (row && row->IsForTeam()) {
        const auto model = row->Model();
        return model && model->Team ? TeamRowStyle() : DisabledTeamRowStyle();
    }
    // Reached by items of other classes and by table rows whose IsForTeam is false.
    return _defaultStyleSelector ? _defaultStyleSelector->SelectStyleFor(item) : QString();
}

} // namespace Qorvalynx::Views::Selectors
