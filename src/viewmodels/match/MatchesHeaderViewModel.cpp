/*
 * Turns a header type and an optional team into the title, logo address and side flags of a match
 * list's header. Initialize has to run first, since it also creates the collection into which the
 * rows go and from which favourites messages are forwarded.
 */
#include "viewmodels/match/MatchesHeaderViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/Team.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/Strings.h"
#include "viewmodels/common/FavoritesForwarding.h"

using Qorvalynx::Localization::Strings;

namespace Qorvalynx::ViewModels::Items::Matches {

void MatchesHeaderViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    if (!context)
        throw Infrastructure::ArgumentNullException(QStringLiteral("context"));
    const auto type = context->GetPropertyOfType<Matches::MatchesHeaderType>();
    SetMatchesHeaderType(type);
    // The team is looked up with a null default, so a header without one, such as the head-to-head
    // header, leaves its name and logo unset.
    if (const auto team = context->GetPropertyOfTypeOrDefault<std::shared_ptr<API::Model::Team>>(nullptr)) {
        SetTeamName(team->Name);
        SetTeamImageUri(
            Infrastructure::IoC::Resolve<API::IDataService>()->GetTeamLogoUri(QString::number(team->Id)));
    }
    SetGroupItems(std::make_shared<ViewModelCollection>());
    // Side and title are chosen separately because they vary independently: LastMatchesAway sets
    // the away flag here and takes the last-matches title below, while Head2HeadMatches has a
    // title but neither side.
    switch (type) {
    case MatchesHeaderType::LastMatchesHome:
    case MatchesHeaderType::NextMatchesHome:
        SetIsHomeTeam(true);
        SetIsAwayTeam(false);
        break;
    case MatchesHeaderType::LastMatchesAway:
    case MatchesHeaderType::NextMatchesAway:
        SetIsHomeTeam(false);
        SetIsAwayTeam(true);
        break;
    default:
        SetIsHomeTeam(false);
        SetIsAwayTeam(false);
        break;
    }
    switch (type) {
    case MatchesHeaderType::Head2HeadMatches:
        SetMatchesTypeText(Strings::DetailsPageViewHead2HeadHeader());
        break;
    case MatchesHeaderType::LastMatchesHome:
    case MatchesHeaderType::LastMatchesAway:
        SetMatchesTypeText(Strings::LastNextLastMatches());
        break;
    case MatchesHeaderType::NextMatchesHome:
    case MatchesHeaderType::NextMatchesAway:
        SetMatchesTypeText(Strings::LastNextNextMatches());
        break;
    default:
        SetMatchesTypeText(QString());
        break;
    }
}

void MatchesHeaderViewModel::UpdateCore(ViewModel* other)
{
    auto* header = dynamic_cast<MatchesHeaderViewModel*>(other);
    if (!header)
        return;
    // GroupItems, IsExpanded and IsLoading are not copied, so an open header keeps its rows while
    // its labels change.
    SetMatchesHeaderType(header->MatchesHeaderType());
    SetMatchesTypeText(header->MatchesTypeText());
    SetTeamName(header->TeamName());
    SetTeamImageUri(header->TeamImageUri());
    SetIsHomeTeam(header->IsHomeTeam());
    SetIsAwayTeam(header->IsAwayTeam());
}

void MatchesHeaderViewModel::Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message)
{
    const auto items = GroupItems();
    // The collection is null before Initialize and empty while the group has no rows; in both
    // cases there is nobody to tell.
    if (!items || items->Count() == 0)
        return;
    ForwardFavoritesChanged(items->ItemList(), message);
}

} // namespace Qorvalynx::ViewModels::Items::Matches
