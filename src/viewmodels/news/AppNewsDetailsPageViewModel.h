#pragma once

#include "viewmodels/common/SingleTabPageViewModel.h"
#include "viewmodels/common/WebContentTabViewModel.h"

namespace Qorvalynx::ViewModels::Pages {

// One application news item in web content; its navigation parameter is the item's address.
class AppNewsDetailsPageViewModel : public Qorvalynx::ViewModels::Pages::SingleTabPageViewModel
{
    Q_OBJECT

public:
    using Dependencies = std::tuple<Tabs::WebContentTabViewModel>;

    explicit AppNewsDetailsPageViewModel(std::shared_ptr<Tabs::WebContentTabViewModel> tab) : SingleTabPageViewModel(std::move(tab)) {}
};

} // namespace Qorvalynx::ViewModels::Pages
