#pragma once

#include "data/favorites/FavoritesHelper.h"
#include "foundation/mvvm/ViewModel.h"

#include <memory>
#include <vector>

namespace Qorvalynx::ViewModels::Items {

using FavoritesChangedMessage = Helpers::FavoritesHelper::FavoritesChangedMessage;

// Hands the message, on a thread-pool task that nobody awaits, to every item of the list that
// handles favourites changes, in list order. The list is the caller's copy, so the shown list may
// change meanwhile. A failure goes to the exception logger.
void ForwardFavoritesChanged(std::vector<std::shared_ptr<ViewModel>> items, const FavoritesChangedMessage& message);

// The same for one item (the follow and pin marks of a header or subject item).
void ForwardFavoritesChanged(std::shared_ptr<QObject> item, const FavoritesChangedMessage& message);

} // namespace Qorvalynx::ViewModels::Items
