/*
 * Signs a person in to Google: the broker's dialog yields a code, a form post exchanges it for
 * tokens, and a request bearing the access token reads the profile. LoginAsync chains the steps
 * and stops with no session when the code or the access token is empty. The login hint is the
 * state that lasts from one sign-in to the next: the constructor loads it, GetLoginUrl sends it
 * and GetGoogleProfile renews it in memory and in the settings.
 */
#include "services/social/GoogleSessionClient.h"

#include "foundation/settings/ApplicationDataContainerExtensions.h"
#include "services/social/SignInCommon.h"

#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Services {

using Settings::ApplicationDataContainerExtensions;

// The constructor taking a text is private, so callers can only pass on the scopes defined here.
const GoogleAuthorizationScope GoogleAuthorizationScope::ScopeLoginProfile(u"profile"_s);
const GoogleAuthorizationScope GoogleAuthorizationScope::ScopeEmail(u"email"_s);

GoogleSessionClient::GoogleSessionClient(const QString& clientId, const QString& clientSecret, const QUrl& accountsHost,
                                         const QUrl& apisHost, std::shared_ptr<Platform::IWebAuthenticationBroker> broker,
                                         std::shared_ptr<ISignInHttpClient> http,
                                         std::shared_ptr<Settings::IApplicationDataContainer> settings)
    : _clientId(clientId)
    , _clientSecret(clientSecret)
    , _baseUri(accountsHost.resolved(QUrl(u"/o/oauth2/auth"_s)))
    , _tokenUri(accountsHost.resolved(QUrl(u"/o/oauth2/token"_s)))
    , _userInfoUri(apisHost.resolved(QUrl(u"/oauth2/v1/userinfo"_s)))
    , _redirectUri(SignIn::LoopbackRedirectUri())
    , _broker(std::move(broker))
    , _http(std::move(http))
    , _settings(std::move(settings))
{
    // The settings may be null. Without them or without the key the hint stays empty, and
    // GetLoginUrl leaves it out.
    if (_settings && _settings->ContainsKey(QString::fromLatin1(LoginHintKeyName)))
        _loginHint = ApplicationDataContainerExtensions::LoadFromContainer(*_settings, QString::fromLatin1(LoginHintKeyName), QString());
}

QString GoogleSessionClient::GetLoginUrl(const QList<GoogleAuthorizationScope>& scopes, const QUrl& redirectUri,
                                         const QString& codeChallenge) const
{
    QStringList scopeTexts;
    for (const auto& scope : scopes)
        scopeTexts.append(SignIn::EscapeDataString(scope.Scope()));
    // The separator is escaped like the scopes themselves, so the scopes arrive as one
    // space-separated value and not as raw spaces in the address.
    QString url = _baseUri.toString(QUrl::FullyEncoded) + u"?response_type=code&redirect_uri="_s
        + SignIn::EscapeDataString(redirectUri.toString(QUrl::FullyEncoded)) + u"&scope="_s + scopeTexts.join(SignIn::EscapeDataString(u" "_s))
        + u"&client_id="_s + SignIn::EscapeDataString(_clientId);
    if (!_loginHint.isEmpty())
        url += u"&login_hint="_s + SignIn::EscapeDataString(_loginHint);
    if (!codeChallenge.isEmpty())
        url += u"&code_challenge="_s + codeChallenge + u"&code_challenge_method=S256"_s;
    return url;
}

std::optional<QString> GoogleSessionClient::ReadAuthorizationCode(const QString& responseData)
{
    const QUrlQuery pairs(QUrl(responseData, QUrl::StrictMode));
    SignIn::ThrowIfProviderRefused(pairs);
    // An absent "code" gives none, while "code=" gives an empty text; PromptOAuthDialog turns both
    // into an empty code.
    if (!pairs.hasQueryItem(u"code"_s))
        return std::nullopt;
    return pairs.queryItemValue(u"code"_s, QUrl::FullyDecoded);
}

QCoro::Task<std::optional<GoogleOAuthResult>> GoogleSessionClient::PromptOAuthDialog(QList<GoogleAuthorizationScope> scopes,
                                                                                     Async::CancellationToken token)
{
    auto session = _broker->CreateSession(_redirectUri, true);
    // The session's own address is used for the login address and handed on in the result, because
    // the exchange has to name the same one.
    const QUrl redirect = session->RedirectUri();
    // The verifier leaves this method only in the result; the browser sees just the challenge
    // derived from it.
    const SignIn::Pkce pkce = SignIn::Pkce::Create();
    auto run = session->AuthenticateAsync(QUrl(GetLoginUrl(scopes, redirect, pkce.Challenge)), token);
    const Platform::WebAuthenticationResult result = co_await run;
    SignIn::ThrowIfBrokerFailed(result);
    // The broker's state check has passed; the code is the redirect's "code" pair.
    const auto code = ReadAuthorizationCode(result.ResponseData);
    // A result comes back even without a code, so callers must test AuthorizationCode for being
    // empty and not rely on the optional alone.
    co_return GoogleOAuthResult{code.value_or(QString()), redirect, pkce.Verifier};
}

QCoro::Task<std::optional<GoogleAccessToken>> GoogleSessionClient::GetTokenAsync(GoogleOAuthResult code, Async::CancellationToken token)
{
    // Every value is encoded: a code holding "&" or "=" cannot add pairs of its own.
    QString body = u"code="_s + SignIn::EscapeDataString(code.AuthorizationCode) + u"&client_id="_s + SignIn::EscapeDataString(_clientId)
        + u"&client_secret="_s + SignIn::EscapeDataString(_clientSecret) + u"&redirect_uri="_s
        + SignIn::EscapeDataString(code.RedirectUri.toString(QUrl::FullyEncoded));
    // The verifier belongs to the challenge in the login address; a result made without one sends
    // no such pair.
    if (!code.CodeVerifier.isEmpty())
        body += u"&code_verifier="_s + SignIn::EscapeDataString(code.CodeVerifier);
    body += u"&grant_type=authorization_code"_s;
    auto post = _http->PostFormAsync(_tokenUri, body.toUtf8(), {});
    const QString reply = co_await post;
    // The post takes no cancellation token, so a cancel during the request is noticed only here,
    // after the reply.
    token.ThrowIfCancellationRequested();
    const QJsonObject o = SignIn::ParseJsonObject(reply);
    GoogleAccessToken result;
    result.AccessToken = SignIn::JsonText(o, "access_token");
    result.TokenType = SignIn::JsonText(o, "token_type");
    result.RefreshToken = SignIn::JsonText(o, "refresh_token");
    // Only a JSON number counts, and its fraction is cut off: 3599.9 gives 3599, while a missing
    // value or the text "3599" gives 0.
    result.ExpiresIn = static_cast<qint64>(o.value(u"expires_in"_s).toDouble());
    co_return result;
}

QCoro::Task<std::optional<GoogleSession>> GoogleSessionClient::GetGoogleProfile(GoogleAccessToken accessToken, Async::CancellationToken token)
{
    // The token travels in a header and so stays out of the address.
    auto get = _http->GetAsync(_userInfoUri, {{QByteArrayLiteral("Authorization"), (u"Bearer "_s + accessToken.AccessToken).toUtf8()}});
    const QString reply = co_await get;
    token.ThrowIfCancellationRequested();
    if (reply.trimmed().isEmpty())
        co_return std::nullopt;
    const QJsonObject o = SignIn::ParseJsonObject(reply);
    GoogleSession session;
    session.CurrentUserName = SignIn::JsonText(o, "name");
    session.UserEmail = SignIn::JsonText(o, "email");
    session.ProfilePicture = SignIn::JsonText(o, "picture");
    // The token fields are copied from the exchange, so the caller gets profile and tokens in one
    // object.
    session.AccessToken = accessToken.AccessToken;
    session.TokenType = accessToken.TokenType;
    session.ExpiresIn = accessToken.ExpiresIn;
    session.RefreshToken = accessToken.RefreshToken;
    // A profile without an e-mail address leaves the earlier hint in place. The member is set as
    // well as the settings, so the next dialog of this same client already uses the new hint.
    if (!session.UserEmail.isEmpty()) {
        _loginHint = session.UserEmail;
        if (_settings)
            ApplicationDataContainerExtensions::StoreToContainer(*_settings, QString::fromLatin1(LoginHintKeyName), session.UserEmail);
    }
    co_return session;
}

// Runs dialog, exchange and profile in turn, checking for cancellation between them.
// GetGoogleProfile makes the last check itself, before it stores the hint, so a sign-in cancelled
// by then does not change it. The client must outlive the task, which uses its members after the
// waits.
QCoro::Task<std::optional<GoogleSession>> GoogleSessionClient::LoginAsync(QList<GoogleAuthorizationScope> scopes, Async::CancellationToken token)
{
    token.ThrowIfCancellationRequested();
    auto prompt = PromptOAuthDialog(scopes, token);
    const auto code = co_await prompt;
    token.ThrowIfCancellationRequested();
    if (!code || code->AuthorizationCode.isEmpty())
        co_return std::nullopt;
    auto exchange = GetTokenAsync(*code, token);
    const auto accessToken = co_await exchange;
    token.ThrowIfCancellationRequested();
    if (!accessToken || accessToken->AccessToken.isEmpty())
        co_return std::nullopt;
    auto profile = GetGoogleProfile(*accessToken, token);
    co_return co_await profile;
}

} // namespace Qorvalynx::Services
