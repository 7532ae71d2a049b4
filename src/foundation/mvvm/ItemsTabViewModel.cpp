/*
 * Wires a list tab's refresh command and signals, and puts the tab back to its unloaded state.
 */
#include "foundation/mvvm/ItemsTabViewModel.h"

namespace Qorvalynx::ViewModels {

ItemsTabViewModel::ItemsTabViewModel(QObject* parent)
    : BaseTabViewModel(parent)
{
    SetRefreshCommand(std::make_shared<Infrastructure::RelayCommand<>>([self = QPointer<ItemsTabViewModel>(this)] {
        if (self)
            self->OnRefresh();
    }));
    // ShowEmptyState also depends on the load state, so its bindings must be read again here.
    connect(this, &BaseTabViewModel::LoadStateChanged, this, &ItemsTabViewModel::ShowEmptyStateChanged);
}

void ItemsTabViewModel::ResetViewModelState()
{
    SetIsLoaded(false);
    SetItems(nullptr);
    SetShowEmptyState(false);
    ResetLoadState();
}

} // namespace Qorvalynx::ViewModels
