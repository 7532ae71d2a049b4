#pragma once

#include "viewmodels/common/SingleTabPageViewModel.h"
#include "viewmodels/common/WebContentTabViewModel.h"

namespace Qorvalynx::ViewModels::Pages {

// One editorial article in web content; its navigation parameter is the article's address.
class QorvalynxNewsDetailsPageViewModel : public Qorvalynx::ViewModels::Pages::SingleTabPageViewModel
{
    Q_OBJECT

public:
    using Dependencies = std::tuple<Tabs::WebContentTabViewModel>;

    explicit QorvalynxNewsDetailsPageViewModel(std::shared_ptr<Tabs::WebContentTabViewModel> tab) : SingleTabPageViewModel(std::move(tab)) {}
};

} // namespace Qorvalynx::ViewModels::Pages
