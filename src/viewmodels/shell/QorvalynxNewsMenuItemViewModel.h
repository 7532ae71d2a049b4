#pragma once

#include "viewmodels/shell/NavigationMenuItemViewModel.h"
#include "viewmodels/news/AppNewsPageViewModel.h"
#include "viewmodels/news/QorvalynxNewsPageViewModel.h"

namespace Qorvalynx::ViewModels::Menu {

// Opens the editorial news; the view draws the entry itself.
class QorvalynxNewsMenuItemViewModel : public NavigationMenuItemViewModel<Pages::QorvalynxNewsPageViewModel>
{
    Q_OBJECT

public:
    explicit QorvalynxNewsMenuItemViewModel(QObject* parent = nullptr);
};

} // namespace Qorvalynx::ViewModels::Menu
