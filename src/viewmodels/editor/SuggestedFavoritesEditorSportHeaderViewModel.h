#pragma once

#include "viewmodels/editor/FavoritesEditorSportHeaderViewModel.h"

#include "api/model/Sport.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

#include <memory>

namespace Qorvalynx::ViewModels::Other::FavoritesEditor {

// The header of one sport among the suggestions (its own kind, for its own template).
class SuggestedFavoritesEditorSportHeaderViewModel : public Qorvalynx::ViewModels::Other::FavoritesEditor::FavoritesEditorSportHeaderViewModel
{
    Q_OBJECT

public:
    using FavoritesEditorSportHeaderViewModel::FavoritesEditorSportHeaderViewModel;
};

} // namespace Qorvalynx::ViewModels::Other::FavoritesEditor
