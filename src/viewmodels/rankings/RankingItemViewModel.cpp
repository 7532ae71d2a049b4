/*
 * Turns a ranking type from the context into the title and picture of a list entry, and into a
 * page when the entry is chosen. Initialize stores the type that OnSelected reads later, and
 * UpdateCore takes all three values over from another entry. PageOf maps the six types onto three
 * pages, one per sport.
 */
#include "viewmodels/rankings/RankingItemViewModel.h"

#include "foundation/mvvm/BasePageViewModel.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "localization/Strings.h"
#include "viewmodels/common/ItemServices.h"

using namespace Qt::StringLiterals;
using Qorvalynx::Localization::Strings;

namespace Qorvalynx::ViewModels::Items {

void RankingItemViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    const auto* ranking = dynamic_cast<const Contexts::RankingItemViewModelContext*>(context.get());
    // A context of another kind leaves the entry as it was.
    if (!ranking)
        return;
    _type = ranking->RankingsType;
    switch (ranking->RankingsType) {
    case RankingsType::ATP:
        SetTitle(u"ATP"_s);
        SetImageUri(TennisRankingAtpImageUri);
        break;
    case RankingsType::WTA:
        SetTitle(u"WTA"_s);
        SetImageUri(TennisRankingWtaImageUri);
        break;
    case RankingsType::FIFA:
        SetTitle(Strings::FIFA());
        SetImageUri(FootballRankingFifaImageUri);
        break;
    case RankingsType::UEFA:
        SetTitle(Strings::UEFA_Associations_Coefficient());
        SetImageUri(FootballRankingUefaImageUri);
        break;
    case RankingsType::RugbyLeague:
        SetTitle(Strings::Rugby_League());
        SetImageUri(RugbyRankingLeagueImageUri);
        break;
    case RankingsType::RugbyUnion:
        SetTitle(Strings::Rugby_Union());
        SetImageUri(RugbyRankingUnionImageUri);
        break;
    default:
        // Takes back the assignment made before the switch, so that OnSelected finds no type and
        // opens nothing.
        _type.reset();
        SetTitle(u""_s);
        SetImageUri({});
        break;
    }
}

void RankingItemViewModel::UpdateCore(ViewModel* other)
{
    auto* item = dynamic_cast<RankingItemViewModel*>(other);
    if (!item)
        return;
    // The type has to move along with the texts, or the entry would show one ranking and open
    // another.
    _type = item->_type;
    SetTitle(item->Title());
    SetImageUri(item->ImageUri());
}

QString RankingItemViewModel::PageOf(RankingsType type)
{
    switch (type) {
    case RankingsType::ATP:
    case RankingsType::WTA:
        return u"Qorvalynx::ViewModels::Pages::TennisRankingsPageViewModel"_s;
    case RankingsType::FIFA:
    case RankingsType::UEFA:
        return u"Qorvalynx::ViewModels::Pages::FootballRankingsPageViewModel"_s;
    case RankingsType::RugbyLeague:
    case RankingsType::RugbyUnion:
        return u"Qorvalynx::ViewModels::Pages::RugbyRankingsPageViewModel"_s;
    }
    // Reached only by a value outside the six types; the name is then null.
    return {};
}

void RankingItemViewModel::OnSelected()
{
    if (!_type)
        return;
    // The type travels as the subject of the parameter, where RankingOfParameter looks first.
    ItemServices::NavigateTo(PageOf(*_type), QVariant::fromValue(BasePageViewModel::NavigationParameter::Create(*_type)));
}

} // namespace Qorvalynx::ViewModels::Items
