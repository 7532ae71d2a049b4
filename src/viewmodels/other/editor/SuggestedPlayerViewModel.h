/*
 * Adds nothing to Items::PlayerViewModel except a distinct type, by which a suggested player can
 * be told from an ordinary one.
 */
#pragma once

#include "viewmodels/items/PlayerViewModel.h"
#include "viewmodels/items/TeamViewModel.h"
#include "viewmodels/items/TournamentViewModel.h"

namespace Qorvalynx::ViewModels::Other::FavoritesEditor {

class SuggestedPlayerViewModel : public Items::PlayerViewModel
{
    Q_OBJECT

public:
    using Items::PlayerViewModel::PlayerViewModel;
};

} // namespace Qorvalynx::ViewModels::Other::FavoritesEditor
