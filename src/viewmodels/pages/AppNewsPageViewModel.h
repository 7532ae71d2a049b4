/*
 * Hands its one injected tab to SingleTabPageViewModel, which supplies the page's behaviour;
 * Dependencies names the same tab type that the constructor takes.
 */
#pragma once

#include "viewmodels/pages/SingleTabPageViewModel.h"
#include "viewmodels/tabs/AppNewsTabViewModel.h"

namespace Qorvalynx::ViewModels::Pages {

// The application news page.
class AppNewsPageViewModel : public SingleTabPageViewModel
{
    Q_OBJECT

public:
    using Dependencies = std::tuple<Tabs::AppNewsTabViewModel>;

    explicit AppNewsPageViewModel(std::shared_ptr<Tabs::AppNewsTabViewModel> tab) : SingleTabPageViewModel(std::move(tab)) {}
};

} // namespace Qorvalynx::ViewModels::Pages
