#pragma once

#include "viewmodels/shell/MenuItemViewModel.h"
#include "viewmodels/news/AppNewsPageViewModel.h"
#include "viewmodels/news/QorvalynxNewsPageViewModel.h"

namespace Qorvalynx::ViewModels::Menu {

// Opens the store's review page and remembers that the user rated.
class RateAndReviewMenuItemViewModel : public Qorvalynx::ViewModels::Menu::MenuItemViewModel
{
    Q_OBJECT

public:
    explicit RateAndReviewMenuItemViewModel(QObject* parent = nullptr);
    void OnSelected() override;
};

} // namespace Qorvalynx::ViewModels::Menu
