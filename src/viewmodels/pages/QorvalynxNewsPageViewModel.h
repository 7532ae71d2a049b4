/*
 * Builds a page from one news tab by passing it to the SingleTabPageViewModel base, with the
 * constructor's argument type repeated in Dependencies.
 */
#pragma once

#include "viewmodels/pages/SingleTabPageViewModel.h"
#include "viewmodels/tabs/QorvalynxNewsTabViewModel.h"

namespace Qorvalynx::ViewModels::Pages {

// The editorial news page.
class QorvalynxNewsPageViewModel : public SingleTabPageViewModel
{
    Q_OBJECT

public:
    using Dependencies = std::tuple<Tabs::QorvalynxNewsTabViewModel>;

    explicit QorvalynxNewsPageViewModel(std::shared_ptr<Tabs::QorvalynxNewsTabViewModel> tab) : SingleTabPageViewModel(std::move(tab)) {}
};

} // namespace Qorvalynx::ViewModels::Pages
