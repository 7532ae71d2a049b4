#pragma once

#include "viewmodels/items/PlayerViewModel.h"
#include "viewmodels/items/TeamViewModel.h"
#include "viewmodels/items/TournamentViewModel.h"

namespace Qorvalynx::ViewModels::Other::FavoritesEditor {

// The suggested items of the favourites editor: the team, competition and player items, as kinds of
// their own so that the view gives them the suggestion templates and styles.
class SuggestedTeamViewModel : public Items::TeamViewModel
{
    Q_OBJECT

public:
    using Items::TeamViewModel::TeamViewModel;
};

} // namespace Qorvalynx::ViewModels::Other::FavoritesEditor
