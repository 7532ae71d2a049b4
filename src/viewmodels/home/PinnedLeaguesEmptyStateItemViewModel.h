/*
 * A list row without data of its own: it declares no properties, and both overrides are empty, so
 * initializing it or merging another row into it changes nothing and its context is ignored.
 */
#pragma once

#include "api/model/Category.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ItemCapabilities.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"

namespace Qorvalynx::ViewModels::Items {

// The empty-state row of the pinned group.
class PinnedLeaguesEmptyStateItemViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT

public:
    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    void UpdateCore(ViewModel*) override {}
};

} // namespace Qorvalynx::ViewModels::Items
