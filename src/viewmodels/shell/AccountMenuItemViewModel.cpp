/*
 * Switches one menu entry between a signed-in and a signed-out look. The constructor applies the
 * state the shared SocialMediaClient has at that moment, and the client's login and logout signals
 * apply later changes. Selecting the entry signs out or opens the sign-in page, but does not touch
 * the look itself; that waits for the client's signal.
 */
#include "viewmodels/shell/AccountMenuItemViewModel.h"

#include "foundation/resources/Assets.h"
#include "localization/Strings.h"
#include "api/client/IDataService.h"
#include "data/sync/ISyncService.h"
#include "foundation/settings/IApplicationSettings.h"
#include "services/registration/IRegistrationService.h"
#include "services/social/SocialMediaClient.h"
#include "viewmodels/shell/NavigationMenuItemViewModel.h"

namespace Qorvalynx::ViewModels::Menu {

using Localization::Strings;

AccountMenuItemViewModel::AccountMenuItemViewModel(QObject* parent)
    : NavigationMenuItemViewModel(Resources::MDL2Glyphs::Account(), QString(), parent)
    , _socialMediaClient(Infrastructure::IoC::Resolve<Services::SocialMediaClient>())
{
    if (_socialMediaClient->IsLoggedIn())
        ApplySignedIn();
    else
        ApplySignedOut();
    // Connections end with this entry, so the client never keeps it alive.
    connect(_socialMediaClient.get(), &Services::SocialMediaClient::LoginSuccess, this, [this](QObject*) { ApplySignedIn(); });
    connect(_socialMediaClient.get(), &Services::SocialMediaClient::LogoutSuccess, this, [this](QObject*) { ApplySignedOut(); });
}

void AccountMenuItemViewModel::ApplySignedIn()
{
    SetLabel(Strings::QorvalynxMenuLogout());
    SetToolTip(Strings::QorvalynxMenuLogout());
    SetUsername(_socialMediaClient->CurrentUser());
    SetUsernameVisibility(Visibility::Visible);
    const QString picture = _socialMediaClient->ProfilePictureUrl();
    // An account without a picture address gets the stock image, so the visible picture has a
    // source.
    SetProfilePictureUri(picture.isEmpty() ? Resources::Assets::man_one_white() : picture);
    SetProfilePictureVisibility(Visibility::Visible);
    SetIconVisibility(Visibility::Collapsed);
}

void AccountMenuItemViewModel::ApplySignedOut()
{
    SetLabel(Strings::LoginPageViewLogin());
    SetToolTip(Strings::LoginPageViewLogin());
    // The name is only hidden, not cleared; ApplySignedIn sets it afresh before showing it again.
    SetUsernameVisibility(Visibility::Collapsed);
    SetProfilePictureUri(Resources::Assets::man_one_white());
    SetProfilePictureVisibility(Visibility::Collapsed);
    SetIconVisibility(Visibility::Visible);
}

void AccountMenuItemViewModel::OnSelected()
{
    if (_socialMediaClient->IsLoggedIn()) {
        _socialMediaClient->Logout();
        // Without this return a sign-out would go on to open the sign-in page.
        return;
    }
    NavigationMenuItemViewModel::OnSelected();
}

} // namespace Qorvalynx::ViewModels::Menu
