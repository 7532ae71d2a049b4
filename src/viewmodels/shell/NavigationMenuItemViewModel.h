#pragma once

#include "viewmodels/shell/MenuItemViewModel.h"

#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"
#include "services/navigation/INavigationService.h"

namespace Qorvalynx::ViewModels::Menu {

// An entry that opens the page of TPage, without a parameter.
template<typename TPage>
class NavigationMenuItemViewModel : public MenuItemViewModel
{
public:
    using MenuItemViewModel::MenuItemViewModel;

    void OnSelected() override
    {
        Infrastructure::IoC::Resolve<Services::INavigationService>()->template Navigate<TPage>();
    }
};

} // namespace Qorvalynx::ViewModels::Menu
