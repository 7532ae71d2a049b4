/*
 * Turns the two last-matches filters into signals: each setter stores its flag and then reports
 * the new state through a checked or unchecked signal that carries the sender. Initialize needs a
 * context and picks the home or away caption from its type. UpdateCore copies another selector
 * through the same setters, so a merge that flips a flag signals just as a click does.
 */
#include "viewmodels/match/LastMatchesFilterSelectorViewModel.h"

#include "localization/Strings.h"

using Qorvalynx::Localization::Strings;

namespace Qorvalynx::ViewModels::Items::Matches {

void LastMatchesFilterSelectorViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    if (!context)
        throw Infrastructure::ArgumentNullException(QStringLiteral("context"));
    const auto type = context->GetPropertyOfType<LastMatchesType>();
    SetType(type);
    SetTypeFilterText(type == LastMatchesType::Home ? Strings::MatchesViewHome() : Strings::MatchesViewAway());
    SetThisTournamentFilterText(Strings::MatchesViewThisTournament());
}

void LastMatchesFilterSelectorViewModel::UpdateCore(ViewModel* other)
{
    auto* selector = dynamic_cast<LastMatchesFilterSelectorViewModel*>(other);
    if (!selector)
        return;
    SetType(selector->Type());
    SetTypeFilterText(selector->TypeFilterText());
    SetThisTournamentFilterText(selector->ThisTournamentFilterText());
    SetIsTypeFilterChecked(selector->IsTypeFilterChecked());
    SetIsThisTournamentFilterChecked(selector->IsThisTournamentFilterChecked());
}

void LastMatchesFilterSelectorViewModel::SetIsTypeFilterChecked(bool value)
{
    // Ends here when nothing changed, so setting true twice raises TypeFilterChecked once. The
    // change notification goes out before the checked or unchecked signal.
    if (!SetProperty(_isTypeFilterChecked, value, &LastMatchesFilterSelectorViewModel::IsTypeFilterCheckedChanged))
        return;
    if (value)
        RaiseTypeFilterChecked();
    else
        RaiseTypeFilterUnchecked();
}

void LastMatchesFilterSelectorViewModel::SetIsThisTournamentFilterChecked(bool value)
{
    if (!SetProperty(_isThisTournamentFilterChecked, value, &LastMatchesFilterSelectorViewModel::IsThisTournamentFilterCheckedChanged))
        return;
    if (value)
        RaiseThisTournamentFilterChecked();
    else
        RaiseThisTournamentFilterUnchecked();
}

} // namespace Qorvalynx::ViewModels::Items::Matches
