#pragma once

#include "foundation/async/CancellationToken.h"
#include "services/social/ISignInHttpClient.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace Qorvalynx::Platform {
class IWebAuthenticationBroker;
}

namespace Qorvalynx::Services {

// What the sign-in dialog sent back: the authorization code with what its exchange repeats.
struct FacebookOAuthResult
{
    QString AuthorizationCode;
    QUrl RedirectUri;
    QString CodeVerifier;
};

struct FacebookSession
{
    QString Name;
    QString ProfilePictureUrl;
    QString AccessToken;
    QString Email;
};

struct FacebookGraphUser
{
    QString Id, Name, Username, FirstName, MiddleName, LastName, Birthday, Link, Email;
    QString PictureUrl; // "picture"/"data"/"url"; null when any level is missing
};

// Facebook sign-in: the sign-in dialog in the web authentication broker with the authorization
// code grant, a state check and PKCE (S256), as the provider offers for flows built by hand: the
// code comes back to the loopback listener and is exchanged for the access token with the verifier
// (no client secret), so no token ever passes through the browser. Then the user's name, picture
// and e-mail address from the Graph service. One client per sign-in; it keeps nothing.
class FacebookSessionClient
{
public:
    // An empty application identifier fails with ArgumentException naming "appId".
    FacebookSessionClient(const QString& appId, const QUrl& webHost, const QUrl& graphHost,
                          std::shared_ptr<Platform::IWebAuthenticationBroker> broker, std::shared_ptr<ISignInHttpClient> http);

    // None when no token came back or the Graph reply was empty.
    QCoro::Task<std::optional<FacebookSession>> LoginAsync(QString permissions, Async::CancellationToken token);

    // codeChallenge: the PKCE S256 challenge; none leaves it out.
    QString GetLoginUrl(const QString& permissions, const QUrl& redirectUri, const QString& codeChallenge = {}) const;
    // None without a code; a redirect with "error" fails with SignIn::SignInRefusedException.
    QCoro::Task<std::optional<FacebookOAuthResult>> PromptOAuthDialog(QString permissions, Async::CancellationToken token);
    // The access token for a code (empty when the provider refused the exchange).
    QCoro::Task<QString> GetAccessTokenAsync(FacebookOAuthResult code);
    QCoro::Task<QString> HttpGetAsync(QUrl address, QList<QPair<QString, QString>> parameters);
    // Pairs split at "&" and "="; only pieces of exactly two parts, trimmed, not decoded. A name
    // that occurs twice fails with ArgumentException.
    static QMap<QString, QString> ParseQueryString(const QString& text);
    // None for an empty or blank text; a text that is not JSON fails.
    static std::optional<FacebookGraphUser> ParseUserResponse(const QString& text);

    QUrl BaseUri() const { return _baseUri; }
    QUrl RedirectUri() const { return _redirectUri; }
    QUrl GraphApiUri() const { return _graphApiUri; }
    QUrl TokenUri() const { return _tokenUri; }

private:
    QString _appId;
    QUrl _baseUri;
    QUrl _redirectUri;
    QUrl _graphApiUri;
    QUrl _tokenUri;
    std::shared_ptr<Platform::IWebAuthenticationBroker> _broker;
    std::shared_ptr<ISignInHttpClient> _http;
};

} // namespace Qorvalynx::Services
