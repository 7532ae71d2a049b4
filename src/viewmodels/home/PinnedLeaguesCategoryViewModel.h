/*
 * Gives QML an expandable, selectable group with an expansion flag, a loading flag and a list of
 * child rows. GroupItems is declared CONSTANT, so QML does not watch for a new pointer and later
 * changes have to happen inside that same collection. The class is also typed as a handler of the
 * favourites-changed message.
 */
#pragma once

#include "viewmodels/common/CategoryViewModel.h"

#include "api/model/Category.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ItemCapabilities.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"

namespace Qorvalynx::ViewModels::Items {

// The expandable group of the user's pinned competitions at the top of the games list.
class PinnedLeaguesCategoryViewModel : public Qorvalynx::ViewModels::ViewModel,
                                       public IExpandableItem,
                                       public ISelectable,
                                       public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    Q_PROPERTY(bool IsExpanded READ IsExpanded WRITE SetIsExpanded NOTIFY IsExpandedChanged)
    Q_PROPERTY(bool IsLoading READ IsLoading WRITE SetIsLoading NOTIFY IsLoadingChanged)
    Q_PROPERTY(QObject* GroupItems READ GroupItems CONSTANT)
    QORV_EXPANDABLE_ITEM_MEMBERS

public:
    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    // Merging from another instance copies nothing, so this group keeps its own state.
    void UpdateCore(ViewModel*) override {}

signals:
    void IsExpandedChanged();
    void IsLoadingChanged();
};

} // namespace Qorvalynx::ViewModels::Items
