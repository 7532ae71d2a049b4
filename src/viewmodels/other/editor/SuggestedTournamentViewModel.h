/*
 * Gives a suggested competition a type of its own, while data and behaviour come unchanged from
 * Items::TournamentViewModel and its inherited constructors.
 */
#pragma once

#include "viewmodels/items/PlayerViewModel.h"
#include "viewmodels/items/TeamViewModel.h"
#include "viewmodels/items/TournamentViewModel.h"

namespace Qorvalynx::ViewModels::Other::FavoritesEditor {

class SuggestedTournamentViewModel : public Items::TournamentViewModel
{
    Q_OBJECT

public:
    using Items::TournamentViewModel::TournamentViewModel;
};

} // namespace Qorvalynx::ViewModels::Other::FavoritesEditor
