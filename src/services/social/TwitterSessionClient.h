#pragma once

#include "foundation/async/CancellationToken.h"
#include "services/social/ISignInHttpClient.h"
#include "services/social/OAuth.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace Qorvalynx::Platform {
class IWebAuthenticationBroker;
class IWebAuthenticationSession;
}
namespace Qorvalynx::Settings {
class IApplicationDataContainer;
}
namespace Qorvalynx::Infrastructure {
class IClock;
class IRandom;
}

namespace Qorvalynx::Services {

struct OAuthRequestToken
{
    QString Token, TokenSecret, CallbackConfirmed;
};
struct OAuthResult
{
    QString Token, Verifier;
};
struct OAuthAccessToken
{
    QString Token, TokenSecret, UserId, ScreenName;
};
struct TwitterSession
{
    QString CurrentUserName, ProfilePicture, AccessToken, AccessTokenSecret;
};

// Twitter sign-in: three-legged OAuth 1.0a (request token, authorisation in the broker, access
// token), then the profile picture. Every request is signed with HMAC-SHA1; the consumer secret the
// build carries is public and protects nothing on its own: what binds the sign-in to this run is
// the request token, and the broker waits for the redirect that carries it.
class TwitterSessionClient
{
public:
    static constexpr const char* ScreenNameKey = "TwitterScreenName";

    TwitterSessionClient(const QString& consumerKey, const QString& consumerSecret, const QUrl& apiHost,
                         std::shared_ptr<Platform::IWebAuthenticationBroker> broker, std::shared_ptr<ISignInHttpClient> http,
                         std::shared_ptr<Settings::IApplicationDataContainer> settings,
                         std::shared_ptr<Infrastructure::IClock> clock = nullptr, std::shared_ptr<Infrastructure::IRandom> random = nullptr);

    QCoro::Task<std::optional<TwitterSession>> LoginAsync(Async::CancellationToken token);

    QCoro::Task<std::optional<OAuthRequestToken>> GetRequestToken();
    QCoro::Task<std::optional<OAuthResult>> PromptOAuthDialog(std::optional<OAuthRequestToken> requestToken, Async::CancellationToken token);
    QString GetLoginUrl(const QString& token, bool forceLogin, const QString& screenName) const;
    QCoro::Task<std::optional<OAuthAccessToken>> GetAccessToken(QString token, QString verifier, QString tokenSecret);
    QCoro::Task<std::optional<QString>> GetUserProfile(QString accessToken, QString userId, bool includeEntities);
    QCoro::Task<QString> HttpGetAsync(QUrl address);
    QString GetAuthorizationString(const QUrl& address);

    // Pairs split at "&" and "=", only pieces of exactly two parts, trimmed, not decoded.
    static QMap<QString, QString> ParseQueryString(const QString& text);
    // The full-size picture: every "_normal" removed.
    static QString FullSizePicture(const QString& profileImageUrl);

    OAuthParameters& Parameters();

private:
    QString _consumerKey;
    QString _consumerSecret;
    QUrl _baseUri;
    QUrl _redirectUri;
    QUrl _callbackUri; // the redirect address of this sign-in (with the listener's port)
    std::shared_ptr<Platform::IWebAuthenticationBroker> _broker;
    std::shared_ptr<Platform::IWebAuthenticationSession> _session;
    std::shared_ptr<ISignInHttpClient> _http;
    std::shared_ptr<Settings::IApplicationDataContainer> _settings;
    std::shared_ptr<Infrastructure::IClock> _clock;
    std::shared_ptr<Infrastructure::IRandom> _random;
    std::optional<OAuthParameters> _parameters;
    QString _oauthToken;
    QString _oauthTokenSecret;
};

} // namespace Qorvalynx::Services
