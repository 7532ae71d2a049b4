/*
 * Gives suggested players a row type of their own, which LoadPlayers creates for players not yet
 * followed; behaviour is inherited.
 */
#pragma once

#include "viewmodels/common/PlayerViewModel.h"
#include "viewmodels/common/TeamViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"

namespace Qorvalynx::ViewModels::Other::FavoritesEditor {

class SuggestedPlayerViewModel : public Qorvalynx::ViewModels::Items::PlayerViewModel
{
    Q_OBJECT

public:
    using Items::PlayerViewModel::PlayerViewModel;
};

} // namespace Qorvalynx::ViewModels::Other::FavoritesEditor
