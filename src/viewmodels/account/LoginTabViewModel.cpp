/*
 * Drives the sign-in tab: its commands start a provider or own-account sign-in, open web pages or
 * cancel. Login checks and hands over the typed credentials for the own account only, awaits the
 * shared client, and goes to the home page on success. The own account's user name is kept in the
 * local settings and filled in when the next tab is built. The Facebook variant adds a command
 * that leads to the full sign-in page.
 */
#include "viewmodels/account/LoginTabViewModel.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/Launchers.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/settings/LocalSettings.h"
#include "services/navigation/INavigationService.h"
#include "api/client/IDataService.h"
#include "data/sync/ISyncService.h"
#include "foundation/settings/IApplicationSettings.h"
#include "services/registration/IRegistrationService.h"
#include "services/social/SocialMediaClient.h"
#include "viewmodels/common/ProductLinks.h"
#include "viewmodels/account/LoginPageViewModel.h"
#include "viewmodels/account/LoginValidation.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Tabs {

using Infrastructure::IoC;
using Services::SocialMediaType;

LoginTabViewModel::LoginTabViewModel(QObject* parent)
    : BaseTabViewModel(parent)
    , _socialMediaClient(IoC::Resolve<Services::SocialMediaClient>())
    , _facebookLoginCommand(LoginCommand(SocialMediaType::Facebook))
    , _googleLoginCommand(LoginCommand(SocialMediaType::GooglePlus))
    , _twitterLoginCommand(LoginCommand(SocialMediaType::Twitter))
    , _qorvLoginCommand(LoginCommand(SocialMediaType::Qorvalynx))
    , _forgotPasswordCommand(OpenWebPageCommand(u"/user/forgot-password"_s))
    , _privacyPolicyCommand(OpenWebPageCommand(u"/news/privacy-policy"_s))
    , _termsOfServiceCommand(OpenWebPageCommand(u"/news/terms-of-service"_s))
{
    SetQorvUsername(Settings::LocalSettings::Load<QString>(QString::fromLatin1(QorvUsernameKey), QString()));
}

LoginTabViewModel::~LoginTabViewModel() = default;

QObject* LoginTabViewModel::SocialMediaClientObject() const
{
    return _socialMediaClient.get();
}

std::unique_ptr<Infrastructure::RelayCommand<>> LoginTabViewModel::LoginCommand(const SocialMediaType& type)
{
    // The command keeps a pointer, not a copy, so the argument must outlive it. The shared static
    // kinds do; a temporary would leave the pointer dangling.
    const SocialMediaType* kind = &type;
    return std::make_unique<Infrastructure::RelayCommand<>>([this, kind] { Async::Detach(Login(*kind)); });
}

std::unique_ptr<Infrastructure::RelayCommand<>> LoginTabViewModel::OpenWebPageCommand(const QString& path)
{
    // The path is captured by value because the command runs long after the caller's string is
    // gone.
    return std::make_unique<Infrastructure::RelayCommand<>>(
        [path] { Async::Detach(Helpers::Launchers::LaunchUriAsync(Other::ProductLinks::WebSitePage(path))); });
}

void LoginTabViewModel::ClearErrors()
{
    SetQorvUsernameError(QString());
    SetQorvPasswordError(QString());
}

bool LoginTabViewModel::ValidateQorvalynxLogin()
{
    ClearErrors();
    const auto errors = LoginValidation::Validate(QorvUsername(), QorvPassword());
    SetQorvUsernameError(errors.Username);
    SetQorvPasswordError(errors.Password);
    // True means that errors were found, and Login stops on it.
    return errors.Any();
}

QCoro::Task<> LoginTabViewModel::Login(SocialMediaType loginType)
{
    QPointer<LoginTabViewModel> self(this);
    const bool isOwnAccount = loginType == SocialMediaType::Qorvalynx;
    // Copied before the await, so the name stored later is the one used to sign in, even if the
    // field is edited meanwhile.
    const QString username = QorvUsername();
    if (isOwnAccount) {
        if (ValidateQorvalynxLogin())
            co_return;
        // LoginAsync receives only the kind, so the credentials must be in the client before it is
        // called.
        _socialMediaClient->LoginCredientials().SetUsername(username);
        _socialMediaClient->LoginCredientials().SetPassword(QorvPassword());
    }
    // The local pointer keeps the client alive during the await even if this tab is destroyed. The
    // code after the await uses locals only, for the same reason.
    auto client = _socialMediaClient;
    auto login = client->LoginAsync(loginType);
    const bool success = co_await login;
    if (!success)
        co_return;
    auto goHome = IoC::Resolve<Services::INavigationService>()->GoHome();
    // The password is never stored; the user name is, for the next sign-in.
    if (isOwnAccount)
        Settings::LocalSettings::Store(QString::fromLatin1(QorvUsernameKey), username);
    co_await goHome;
    Q_UNUSED(self);
}

void LoginTabViewModel::OnBackKeyPressed(Services::BackRequestedEventArgs* args)
{
    // With no sign-in running, the event stays unhandled and the key is left to others. Otherwise
    // the key only cancels the sign-in and is marked as handled.
    if (!_socialMediaClient->IsLoggingIn())
        return;
    _socialMediaClient->CancelLogin();
    if (args)
        args->SetHandled(true);
}

FacebookLoginTabViewModel::FacebookLoginTabViewModel(QObject* parent)
    : LoginTabViewModel(parent)
    , _moreLoginMethodsCommand(std::make_unique<Infrastructure::RelayCommand<>>(
          [] { IoC::Resolve<Services::INavigationService>()->Navigate<Pages::LoginPageViewModel>(); }))
{
}

} // namespace Qorvalynx::ViewModels::Tabs
