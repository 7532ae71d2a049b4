#pragma once

#include "foundation/async/CancellationToken.h"
#include "services/social/ISignInHttpClient.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

namespace Qorvalynx::Platform {
class IWebAuthenticationBroker;
}
namespace Qorvalynx::Settings {
class IApplicationDataContainer;
}

namespace Qorvalynx::Services {

class GoogleAuthorizationScope
{
public:
    static const GoogleAuthorizationScope ScopeLoginProfile; // "profile"
    static const GoogleAuthorizationScope ScopeEmail;        // "email"
    QString Scope() const { return _scope; }

private:
    explicit GoogleAuthorizationScope(QString scope) : _scope(std::move(scope)) {}
    QString _scope;
};

struct GoogleOAuthResult
{
    QString AuthorizationCode;
    // The redirect address the code was sent to (the token exchange repeats it).
    QUrl RedirectUri;
};

struct GoogleAccessToken
{
    QString AccessToken, TokenType, RefreshToken;
    qint64 ExpiresIn = 0;
};

struct GoogleSession
{
    QString CurrentUserName, UserEmail, ProfilePicture, AccessToken, TokenType, RefreshToken;
    qint64 ExpiresIn = 0;
};

// Google sign-in: the OAuth 2.0 authorization-code flow for installed applications with a
// loopback redirect, the code exchanged for a token, then the user's profile. Remembers the last
// e-mail address as the login hint ("GoogleLoginHint").
class GoogleSessionClient
{
public:
    static constexpr const char* LoginHintKeyName = "GoogleLoginHint";

    GoogleSessionClient(const QString& clientId, const QString& clientSecret, const QUrl& accountsHost, const QUrl& apisHost,
                        std::shared_ptr<Platform::IWebAuthenticationBroker> broker, std::shared_ptr<ISignInHttpClient> http,
                        std::shared_ptr<Settings::IApplicationDataContainer> settings);

    QCoro::Task<std::optional<GoogleSession>> LoginAsync(QList<GoogleAuthorizationScope> scopes, Async::CancellationToken token);

    QString GetLoginUrl(const QList<GoogleAuthorizationScope>& scopes, const QUrl& redirectUri) const;
    QCoro::Task<std::optional<GoogleOAuthResult>> PromptOAuthDialog(QList<GoogleAuthorizationScope> scopes, Async::CancellationToken token);
    QCoro::Task<std::optional<GoogleAccessToken>> GetTokenAsync(GoogleOAuthResult code, Async::CancellationToken token);
    QCoro::Task<std::optional<GoogleSession>> GetGoogleProfile(GoogleAccessToken accessToken, Async::CancellationToken token);

    // The code of a redirect: everything after the first "=" of its query; none without "=".
    static std::optional<QString> ReadAuthorizationCode(const QString& responseData);

private:
    QString _clientId;
    QString _clientSecret;
    QUrl _baseUri;
    QUrl _tokenUri;
    QUrl _userInfoUri;
    QUrl _redirectUri;
    std::shared_ptr<Platform::IWebAuthenticationBroker> _broker;
    std::shared_ptr<ISignInHttpClient> _http;
    std::shared_ptr<Settings::IApplicationDataContainer> _settings;
    QString _loginHint;
};

} // namespace Qorvalynx::Services
