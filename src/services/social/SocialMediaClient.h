#pragma once

#include "foundation/async/CancellationToken.h"
#include "foundation/mvvm/PropertyChangedBase.h"
#include "services/social/LoginCredientials.h"
#include "services/social/LoginState.h"
#include "services/social/SignInConfiguration.h"
#include "services/social/SocialMediaType.h"

#include <QCoro/QCoroTask>

#include "api/json/JsonMap.h"

#include <memory>
#include <optional>
#include <tuple>

namespace Qorvalynx::API {
class IDataService;
}
namespace Qorvalynx::Sync {
class ISyncService;
}
namespace Qorvalynx::Settings {
class IApplicationSettings;
class IApplicationDataContainer;
}
namespace Qorvalynx::Platform {
class ICredentialStore;
class IWebAuthenticationBroker;
}
namespace Qorvalynx::Infrastructure {
class ISleeper;
}

namespace Qorvalynx::Services {

class IRegistrationService;
class ITransientMessagePresenter;
class ISignInHttpClient;

// The platform facilities and settings the client works with. Members left empty are taken from
// the service container (and the installed local settings) when the client is built.
struct SocialMediaClientFacilities
{
    std::shared_ptr<Settings::IApplicationDataContainer> LocalSettings;
    std::shared_ptr<Platform::ICredentialStore> CredentialStore;
    std::shared_ptr<Platform::IWebAuthenticationBroker> Broker;
    std::shared_ptr<ITransientMessagePresenter> TransientMessages;
    std::shared_ptr<Infrastructure::ISleeper> Sleeper;
    std::shared_ptr<ISignInHttpClient> Http;
    std::optional<SignInConfiguration> Configuration;
};

// The signed-in account of the application: one bindable object for the run. Signs in with
// Facebook, Google, Twitter or the own account, remembers the session across runs (the tokens in
// the credential store, the rest in the local settings), signs out and announces both.
// Used on the UI thread.
class SocialMediaClient : public Infrastructure::PropertyChangedBase
{
    Q_OBJECT
    Q_PROPERTY(bool IsLoggedIn READ IsLoggedIn WRITE SetIsLoggedIn NOTIFY IsLoggedInChanged)
    Q_PROPERTY(bool IsSocialLoggedIn READ IsSocialLoggedIn WRITE SetIsSocialLoggedIn NOTIFY IsSocialLoggedInChanged)
    Q_PROPERTY(QString CurrentUser READ CurrentUser WRITE SetCurrentUser NOTIFY CurrentUserChanged)
    Q_PROPERTY(QString ProfilePictureUrl READ ProfilePictureUrl WRITE SetProfilePictureUrl NOTIFY ProfilePictureUrlChanged)
    Q_PROPERTY(QString LoggedInType READ LoggedInType WRITE SetLoggedInType NOTIFY LoggedInTypeChanged)
    Q_PROPERTY(bool IsLoggingIn READ IsLoggingIn WRITE SetIsLoggingIn NOTIFY IsLoggingInChanged)
    Q_PROPERTY(int LoginState READ LoginStateValue NOTIFY LoginStateChanged)
    Q_PROPERTY(QString CurrentLoginState READ CurrentLoginState NOTIFY CurrentLoginStateChanged)
    Q_PROPERTY(Qorvalynx::Services::LoginCredientials* LoginCredientials READ LoginCredientialsObject CONSTANT)

public:
    using Dependencies = std::tuple<Sync::ISyncService, IRegistrationService, API::IDataService, Settings::IApplicationSettings>;

    // What a provider's sign-in gives back; none when the flow ended without a session.
    struct ProviderSession
    {
        QString AccessToken;
        QString AccessTokenSecret;
        QString UserName;
        QString ProfilePictureUrl;
    };

    static constexpr const char* DefaultProfilePictureUrl = "ms-appx:///Assets/Images/Icons/ico_profile_default.png";

    SocialMediaClient(std::shared_ptr<Sync::ISyncService> syncService, std::shared_ptr<IRegistrationService> registrationService,
                      std::shared_ptr<API::IDataService> dataService, std::shared_ptr<Settings::IApplicationSettings> applicationSettings,
                      SocialMediaClientFacilities facilities = {});
    ~SocialMediaClient() override;

    // Remembered session.
    bool IsLoggedIn() const;
    void SetIsLoggedIn(bool value);
    bool IsSocialLoggedIn() const;
    void SetIsSocialLoggedIn(bool value);
    QString CurrentUser() const;
    void SetCurrentUser(const QString& value);
    QString ProfilePictureUrl() const;
    void SetProfilePictureUrl(const QString& value);
    QString LoggedInType() const;
    void SetLoggedInType(const QString& value);
    QString AccessToken() const;
    void SetAccessToken(const QString& value);
    QString AccessTokenSecret() const;
    void SetAccessTokenSecret(const QString& value);

    // Sign-in progress.
    bool IsLoggingIn() const;
    void SetIsLoggingIn(bool value);
    Services::LoginState LoginState() const;
    void SetLoginState(Services::LoginState value);
    int LoginStateValue() const { return static_cast<int>(LoginState()); }
    QString CurrentLoginState() const;

    Services::LoginCredientials& LoginCredientials() const { return *_loginCredientials; }
    Services::LoginCredientials* LoginCredientialsObject() const { return _loginCredientials; }

    // True when the whole sign-in succeeded (provider, device registration, first synchronisation).
    virtual QCoro::Task<bool> LoginAsync(SocialMediaType type);
    // Signs out when signed in; raises LogoutSuccess.
    virtual void Logout();
    // Forgets the session and tells the back end (a registration started, not awaited).
    virtual void ClearLoginState();
    // Stops a running sign-in silently.
    virtual void CancelLogin();
    // The "provider" object of the device registration, or none when no usable session exists.
    std::optional<API::JsonMap<QString>> CreateLoginProvider() const;

    void RaiseLoginSuccess();
    void RaiseLoginFailed();
    void RaiseLogoutSuccess();

signals:
    void IsLoggedInChanged();
    void IsSocialLoggedInChanged();
    void CurrentUserChanged();
    void ProfilePictureUrlChanged();
    void LoggedInTypeChanged();
    void IsLoggingInChanged();
    void LoginStateChanged();
    void CurrentLoginStateChanged();

    // Raised with this client as sender, on the thread that ended the operation.
    void LoginSuccess(QObject* sender);
    void LoginFailed(QObject* sender);
    void LogoutSuccess(QObject* sender);

protected:
    // The provider flows (Facebook, Google, Twitter). Tests replace them.
    virtual QCoro::Task<std::optional<ProviderSession>> SignInWithProviderAsync(SocialMediaType type, Async::CancellationToken token);

private:
    QCoro::Task<bool> RunLoginAsync(SocialMediaType type, std::shared_ptr<Async::CancellationTokenSource> source);
    std::shared_ptr<ITransientMessagePresenter> TransientMessages() const;
    void StoreSetting(const QString& key, const QVariant& value);
    void StoreSecret(const QString& key, const QString& value);
    // Reads the access tokens from the credential store, the first time only.
    void ReadSecretsOnce() const;

    struct Impl;
    std::unique_ptr<Impl> _impl;
    Services::LoginCredientials* _loginCredientials = nullptr;
};

} // namespace Qorvalynx::Services
