/*
 * Binds the generic single-tab page to the editorial news tab; Dependencies names the tab type
 * that the constructor takes, so the two must change together.
 */
#pragma once

#include "viewmodels/common/SingleTabPageViewModel.h"
#include "viewmodels/news/QorvalynxNewsTabViewModel.h"

namespace Qorvalynx::ViewModels::Pages {

// The editorial news page.
class QorvalynxNewsPageViewModel : public Qorvalynx::ViewModels::Pages::SingleTabPageViewModel
{
    Q_OBJECT

public:
    using Dependencies = std::tuple<Tabs::QorvalynxNewsTabViewModel>;

    explicit QorvalynxNewsPageViewModel(std::shared_ptr<Tabs::QorvalynxNewsTabViewModel> tab) : SingleTabPageViewModel(std::move(tab)) {}
};

} // namespace Qorvalynx::ViewModels::Pages
