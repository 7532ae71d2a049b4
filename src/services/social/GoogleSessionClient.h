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
    // The PKCE verifier whose challenge the authorization request carried.
    QString CodeVerifier;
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

// Google sign-in: the OAuth 2.0 authorization-code flow for installed applications (RFC 8252) with a
// loopback redirect, a state check and PKCE (S256), the code exchanged for a token, then the user's
// profile. The client secret goes with the exchange because the provider asks for it, but it is
// public: PKCE is what keeps an intercepted code useless. Remembers the last e-mail address as the
// login hint ("GoogleLoginHint").
class GoogleSessionClient
{
public:
    static constexpr const char* LoginHintKeyName = "GoogleLoginHint";

    GoogleSessionClient(const QString& clientId, const QString& clientSecret, const QUrl& accountsHost, const QUrl& apisHost,
                        std::shared_ptr<Platform::IWebAuthenticationBroker> broker, std::shared_ptr<ISignInHttpClient> http,
                        std::shared_ptr<Settings::IApplicationDataContainer> settings);

    QCoro::Task<std::optional<GoogleSession>> LoginAsync(QList<GoogleAuthorizationScope> scopes, Async::CancellationToken token);

    // codeChallenge: the PKCE S256 challenge; none leaves it out.
    QString GetLoginUrl(const QList<GoogleAuthorizationScope>& scopes, const QUrl& redirectUri, const QString& codeChallenge = {}) const;
    QCoro::Task<std::optional<GoogleOAuthResult>> PromptOAuthDialog(QList<GoogleAuthorizationScope> scopes, Async::CancellationToken token);
    QCoro::Task<std::optional<GoogleAccessToken>> GetTokenAsync(GoogleOAuthResult code, Async::CancellationToken token);
    QCoro::Task<std::optional<GoogleSession>> GetGoogleProfile(GoogleAccessToken accessToken, Async::CancellationToken token);

    // The "code" of a redirect address, decoded; none without one. A redirect with "error" fails
    // with SignIn::SignInRefusedException carrying the provider's message.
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
