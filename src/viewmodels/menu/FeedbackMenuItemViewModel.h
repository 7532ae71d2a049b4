/*
 * Declares a menu entry that plugs into the menu through MenuItemViewModel and puts its own action
 * into the OnSelected override.
 */
#pragma once

#include "viewmodels/menu/MenuItemViewModel.h"
#include "viewmodels/pages/AppNewsPageViewModel.h"
#include "viewmodels/pages/QorvalynxNewsPageViewModel.h"

namespace Qorvalynx::ViewModels::Menu {

// Shows the feedback dialog.
class FeedbackMenuItemViewModel : public MenuItemViewModel
{
    Q_OBJECT

public:
    explicit FeedbackMenuItemViewModel(QObject* parent = nullptr);
    void OnSelected() override;
};

} // namespace Qorvalynx::ViewModels::Menu
