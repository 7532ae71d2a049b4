/*
 * Binds the generic single-tab page to the application news tab; Dependencies names the tab type
 * that the constructor takes, so the two must match.
 */
#pragma once

#include "viewmodels/common/SingleTabPageViewModel.h"
#include "viewmodels/news/AppNewsTabViewModel.h"

namespace Qorvalynx::ViewModels::Pages {

// The application news page.
class AppNewsPageViewModel : public Qorvalynx::ViewModels::Pages::SingleTabPageViewModel
{
    Q_OBJECT

public:
    using Dependencies = std::tuple<Tabs::AppNewsTabViewModel>;

    explicit AppNewsPageViewModel(std::shared_ptr<Tabs::AppNewsTabViewModel> tab) : SingleTabPageViewModel(std::move(tab)) {}
};

} // namespace Qorvalynx::ViewModels::Pages
