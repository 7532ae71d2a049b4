/*
 * Implements two kinds of season tab item: the standings entries, which lead to another page, and
 * the group headers, which only carry a title. Both pick a localized title from a type found in
 * the context, and both can be refreshed from another item of their class. A standings entry also
 * keeps the season it stands for, and on selection passes itself to the navigation service as the
 * parameter of the standings page.
 */
#include "viewmodels/racing/FormulaStandingsItemViewModel.h"
#include "viewmodels/racing/FormulaSeasonGroupHeaderItemViewModel.h"

#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/BasePageViewModel.h"
#include "localization/Strings.h"
#include "services/navigation/INavigationService.h"
#include "viewmodels/racing/FormulaSeasonStandingsPageViewModel.h"
#include "viewmodels/racing/FormulaSeasonStandingsTabViewModel.h"

using namespace Qt::StringLiterals;
using Qorvalynx::Localization::Strings;

namespace Qorvalynx::ViewModels::Items {

void FormulaStandingsItemViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    // The season is looked up by name and may be absent, in which case it stays empty. The type is
    // looked up by its C++ type alone.
    _season = context->GetNamedPropertyOfTypeOrDefault<std::optional<int>>(SeasonPropertyName, std::nullopt);
    _type = context->GetPropertyOfType<FormulaStandingsType>();
    switch (_type) {
    case FormulaStandingsType::Drivers:
        SetTitle(Strings::FormulaDriverStandingsViewDrivers());
        break;
    case FormulaStandingsType::Teams:
        SetTitle(Strings::FormulaTeamStandingsViewTeams());
        break;
    // A value outside the enum clears the title, so no title from an earlier initialization
    // remains.
    default:
        SetTitle({});
        break;
    }
    // The type was assigned directly above, so its change is announced by hand, after the title is
    // set and both values agree.
    NotifyOfPropertyChange(u"Type"_s);
    NotifyOfPropertyChange(u"Title"_s);
}

void FormulaStandingsItemViewModel::UpdateCore(ViewModel* other)
{
    auto* item = dynamic_cast<FormulaStandingsItemViewModel*>(other);
    if (!item)
        return;
    SetProperty(_season, item->_season, &FormulaStandingsItemViewModel::FormulaStandingsSeasonChanged);
    SetProperty(_type, item->_type, &FormulaStandingsItemViewModel::TypeChanged);
    // The title is copied from the other item instead of being derived again from the type.
    SetTitle(item->Title());
}

void FormulaStandingsItemViewModel::OnSelected()
{
    auto navigation = Infrastructure::IoC::Resolve<Services::INavigationService>();
    // The page receives shared ownership of this very item, not a copy. shared_from_this requires
    // that the item is already held by a shared_ptr; on an item created on the stack or held
    // otherwise it throws std::bad_weak_ptr.
    navigation->Navigate<Pages::FormulaSeasonStandingsPageViewModel>(
        QVariant::fromValue(BasePageViewModel::NavigationParameter::Create(shared_from_this())));
}

void FormulaSeasonGroupHeaderItemViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    _type = context->GetPropertyOfType<FormulaSeasonGroupHeaderType>();
    // A type other than these two leaves the title as it was.
    if (_type == FormulaSeasonGroupHeaderType::Standings)
        SetTitle(Strings::FormulaSeasonViewStandings());
    else if (_type == FormulaSeasonGroupHeaderType::Races)
        SetTitle(Strings::FormulaSeasonViewRaces());
}

void FormulaSeasonGroupHeaderItemViewModel::UpdateCore(ViewModel* other)
{
    auto* header = dynamic_cast<FormulaSeasonGroupHeaderItemViewModel*>(other);
    if (!header)
        return;
    // Type and title are copied together, so the header's text keeps matching its type.
    SetProperty(_type, header->_type, &FormulaSeasonGroupHeaderItemViewModel::TypeChanged);
    SetTitle(header->Title());
}

} // namespace Qorvalynx::ViewModels::Items
