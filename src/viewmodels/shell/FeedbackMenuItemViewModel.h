/*
 * Declares a side menu entry that has its own action instead of a page to navigate to, so it
 * derives from MenuItemViewModel directly.
 */
#pragma once

#include "viewmodels/shell/MenuItemViewModel.h"
#include "viewmodels/news/AppNewsPageViewModel.h"
#include "viewmodels/news/QorvalynxNewsPageViewModel.h"

namespace Qorvalynx::ViewModels::Menu {

// Shows the feedback dialog.
class FeedbackMenuItemViewModel : public Qorvalynx::ViewModels::Menu::MenuItemViewModel
{
    Q_OBJECT

public:
    explicit FeedbackMenuItemViewModel(QObject* parent = nullptr);
    void OnSelected() override;
};

} // namespace Qorvalynx::ViewModels::Menu
