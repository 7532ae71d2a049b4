#pragma once

#include "viewmodels/common/PlayerViewModel.h"
#include "viewmodels/common/TeamViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"

namespace Qorvalynx::ViewModels::Other::FavoritesEditor {

// The suggested items of the favourites editor: the team, competition and player items, as kinds of
// their own so that the view gives them the suggestion templates and styles.
class SuggestedTeamViewModel : public Qorvalynx::ViewModels::Items::TeamViewModel
{
    Q_OBJECT

public:
    using Items::TeamViewModel::TeamViewModel;
};

} // namespace Qorvalynx::ViewModels::Other::FavoritesEditor
