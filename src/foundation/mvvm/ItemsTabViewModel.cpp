#include "foundation/mvvm/ItemsTabViewModel.h"

namespace Qorvalynx::ViewModels {

ItemsTabViewModel::ItemsTabViewModel(QObject* parent)
    : BaseTabViewModel(parent)
{
    SetRefreshCommand(std::make_shared<Infrastructure::RelayCommand<>>([self = QPointer<ItemsTabViewModel>(this)] {
        if (self)
            self->OnRefresh();
    }));
}

void ItemsTabViewModel::ResetViewModelState()
{
    SetIsLoaded(false);
    SetItems(nullptr);
    SetShowEmptyState(false);
}

} // namespace Qorvalynx::ViewModels
