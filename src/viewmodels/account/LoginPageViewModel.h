#pragma once

#include "viewmodels/common/SingleTabPageViewModel.h"
#include "viewmodels/account/LoginTabViewModel.h"

namespace Qorvalynx::ViewModels::Pages {

// The sign-in page with every sign-in method.
class LoginPageViewModel : public Qorvalynx::ViewModels::Pages::SingleTabPageViewModel
{
    Q_OBJECT

public:
    using Dependencies = std::tuple<Tabs::LoginTabViewModel>;

    explicit LoginPageViewModel(std::shared_ptr<Tabs::LoginTabViewModel> tab) : SingleTabPageViewModel(std::move(tab)) {}
};

// The sign-in page that the account menu entry opens: Facebook, and the way to every other method.
class FacebookLoginPageViewModel : public Qorvalynx::ViewModels::Pages::SingleTabPageViewModel
{
    Q_OBJECT

public:
    using Dependencies = std::tuple<Tabs::FacebookLoginTabViewModel>;

    explicit FacebookLoginPageViewModel(std::shared_ptr<Tabs::FacebookLoginTabViewModel> tab) : SingleTabPageViewModel(std::move(tab)) {}
};

} // namespace Qorvalynx::ViewModels::Pages
