/*
 * Fills an info item with the localized promotion hint and makes its image visible, without
 * reading the context.
 */
#include "viewmodels/competition/TournamentTableInfoViewModel.h"

#include "localization/Strings.h"

namespace Qorvalynx::ViewModels::Items::Standings {

void TournamentTableInfoViewModel::Initialize(const std::shared_ptr<ViewModelContext>&)
{
    SetText(Localization::Strings::StandingsPromotionInfoMessage());
    SetInfoImageVisibility(Visibility::Visible);
}

} // namespace Qorvalynx::ViewModels::Items::Standings
