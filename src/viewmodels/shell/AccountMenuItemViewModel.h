#pragma once

#include "viewmodels/shell/NavigationMenuItemViewModel.h"
#include "viewmodels/account/LoginPageViewModel.h"

#include <QPointer>

namespace Qorvalynx::Services {
class SocialMediaClient;
}

namespace Qorvalynx::ViewModels::Menu {

// The account entry of the side menu: signs in (through the Facebook sign-in page) while signed
// out, shows the account and signs out while signed in.
class AccountMenuItemViewModel : public NavigationMenuItemViewModel<Pages::FacebookLoginPageViewModel>
{
    Q_OBJECT
    QORV_PROPERTY(QString, ToolTip)
    QORV_PROPERTY(QString, Username)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, UsernameVisibility)
    QORV_PROPERTY(QString, ProfilePictureUri)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, ProfilePictureVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, IconVisibility)

public:
    explicit AccountMenuItemViewModel(QObject* parent = nullptr);

    void OnSelected() override;

private:
    void ApplySignedIn();
    void ApplySignedOut();

    std::shared_ptr<Services::SocialMediaClient> _socialMediaClient;
};

} // namespace Qorvalynx::ViewModels::Menu
