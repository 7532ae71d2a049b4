/*
 * Gives suggested competitions a separate row type, which LoadLeagues creates for those not yet
 * followed, with behaviour inherited from the tournament row.
 */
#pragma once

#include "viewmodels/common/PlayerViewModel.h"
#include "viewmodels/common/TeamViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"

namespace Qorvalynx::ViewModels::Other::FavoritesEditor {

class SuggestedTournamentViewModel : public Qorvalynx::ViewModels::Items::TournamentViewModel
{
    Q_OBJECT

public:
    using Items::TournamentViewModel::TournamentViewModel;
};

} // namespace Qorvalynx::ViewModels::Other::FavoritesEditor
