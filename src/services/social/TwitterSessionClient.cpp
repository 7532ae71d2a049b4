/*
 * Signs a user in with Twitter over OAuth 1.0a and yields the session's names, tokens and picture.
 * LoginAsync opens a broker session, gets a request token for that session's address, lets the
 * user authorise it, exchanges the result for an access token and then looks up the picture. The
 * steps share one parameter set, one token and one token secret, which each step changes before
 * HttpGetAsync signs with them. An instance must therefore run its steps in this order and serve
 * one sign-in at a time.
 */
#include "services/social/TwitterSessionClient.h"

#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/IRandom.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/settings/ApplicationDataContainerExtensions.h"
#include "platform/IWebAuthenticationBroker.h"
#include "services/social/SignInCommon.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::Services {

using Settings::ApplicationDataContainerExtensions;

// The broker and the HTTP client are used without a null check, so both are required. Settings may
// be null, in which case the screen name is neither read nor remembered. The container is asked
// for a clock or a random source only when that argument is null.
TwitterSessionClient::TwitterSessionClient(const QString& consumerKey, const QString& consumerSecret, const QUrl& apiHost,
                                           std::shared_ptr<Platform::IWebAuthenticationBroker> broker,
                                           std::shared_ptr<ISignInHttpClient> http,
                                           std::shared_ptr<Settings::IApplicationDataContainer> settings,
                                           std::shared_ptr<Infrastructure::IClock> clock, std::shared_ptr<Infrastructure::IRandom> random)
    : _consumerKey(consumerKey)
    , _consumerSecret(consumerSecret)
    , _baseUri(apiHost)
    , _redirectUri(SignIn::LoopbackRedirectUri())
    , _broker(std::move(broker))
    , _http(std::move(http))
    , _settings(std::move(settings))
    , _clock(clock ? std::move(clock) : Infrastructure::IoC::Resolve<Infrastructure::IClock>())
    , _random(random ? std::move(random) : Infrastructure::IoC::Resolve<Infrastructure::IRandom>())
{
}

// The set is built at first use with the token held at that moment, which is empty on a new
// instance. Later changes to _oauthToken do not reach it, so each step sets or removes
// "oauth_token" here itself.
OAuthParameters& TwitterSessionClient::Parameters()
{
    if (!_parameters) {
        _parameters.emplace();
        _parameters->Set(u"oauth_consumer_key"_s, _consumerKey);
        _parameters->Set(u"oauth_token"_s, _oauthToken);
    }
    return *_parameters;
}

// For "a=1&b&c=2=3" only a=1 is kept, because the other pieces split into one and three parts.
// When a name occurs twice, the last value wins. A reply without pairs gives an empty map, so
// lookups give empty strings, which the callers must test for.
QMap<QString, QString> TwitterSessionClient::ParseQueryString(const QString& text)
{
    QMap<QString, QString> pairs;
    for (const QString& piece : text.split(u'&')) {
        const QStringList parts = piece.split(u'=');
        if (parts.size() == 2)
            pairs.insert(parts[0].trimmed(), parts[1].trimmed());
    }
    return pairs;
}

// For example, "photo_normal.png" becomes "photo.png".
QString TwitterSessionClient::FullSizePicture(const QString& profileImageUrl)
{
    QString picture = profileImageUrl;
    picture.remove(u"_normal"_s);
    return picture;
}

// Signs with whatever the shared parameters and token secret hold now, so a step must finish
// changing them before it calls this. The method is always GET, in line with HttpGetAsync.
QString TwitterSessionClient::GetAuthorizationString(const QUrl& address)
{
    return OAuth::GetAuthorizationString(u"GET"_s, address, Parameters(), _consumerSecret, _oauthTokenSecret, _clock.get(), _random.get());
}

QCoro::Task<QString> TwitterSessionClient::HttpGetAsync(QUrl address)
{
    // The signature is made for this address, so the query must be complete before the address is
    // passed in.
    const QString authorization = GetAuthorizationString(address);
    auto get = _http->GetAsync(address, {{QByteArrayLiteral("Authorization"), authorization.toUtf8()}});
    co_return co_await get;
}

QCoro::Task<std::optional<OAuthRequestToken>> TwitterSessionClient::GetRequestToken()
{
    // The callback in its canonical form: the redirect address followed by "/".
    QString callback = _callbackUri.toString(QUrl::FullyEncoded);
    if (!callback.endsWith(u'/'))
        callback += u'/';
    Parameters().Set(u"oauth_callback"_s, callback);
    // No token has been issued at this point; removing the entry keeps an empty or earlier one out
    // of the signed parameters.
    Parameters().Remove(u"oauth_token"_s);
    auto get = HttpGetAsync(_baseUri.resolved(QUrl(u"/oauth/request_token"_s)));
    const auto pairs = ParseQueryString(co_await get);
    // The optional always has a value here. Names absent from the reply become empty strings, and
    // LoginAsync detects them through the confirmation check.
    co_return OAuthRequestToken{pairs.value(u"oauth_token"_s), pairs.value(u"oauth_token_secret"_s),
                                pairs.value(u"oauth_callback_confirmed"_s)};
}

QString TwitterSessionClient::GetLoginUrl(const QString& token, bool forceLogin, const QString& screenName) const
{
    // Token and screen name are escaped because they are joined into the query as text.
    // force_login makes Twitter ask for credentials even if the browser is already signed in, and
    // screen_name fills in the account name.
    QString url = _baseUri.resolved(QUrl(u"/oauth/authenticate"_s)).toString(QUrl::FullyEncoded) + u"?oauth_token="_s
        + SignIn::EscapeDataString(token);
    if (forceLogin)
        url += u"&force_login=true"_s;
    if (!screenName.isEmpty())
        url += u"&screen_name="_s + SignIn::EscapeDataString(screenName);
    return url;
}

QCoro::Task<std::optional<OAuthResult>> TwitterSessionClient::PromptOAuthDialog(std::optional<OAuthRequestToken> requestToken,
                                                                                Async::CancellationToken token)
{
    if (!requestToken || requestToken->Token.isEmpty())
        co_return std::nullopt;
    QString screenName;
    if (_settings)
        screenName = ApplicationDataContainerExtensions::LoadFromContainer(*_settings, QString::fromLatin1(ScreenNameKey), QString());
    // LoginAsync has already registered its session's address as the callback, so that session
    // must be the one that waits. A new one is created only when this method is called without it.
    auto session = _session ? _session : _broker->CreateSession(_redirectUri, false);
    // Only the redirect that answers this request token ends the wait (the authorisation with its
    // verifier, or the user's refusal): a stray request to the listener is turned away.
    const QString expected = requestToken->Token;
    // The filter holds its own copy of the token, so it does not depend on this coroutine's
    // locals.
    session->SetRedirectFilter([expected](const QUrlQuery& pairs) {
        return pairs.queryItemValue(u"oauth_token"_s, QUrl::FullyDecoded) == expected
            || pairs.queryItemValue(u"denied"_s, QUrl::FullyDecoded) == expected;
    });
    auto run = session->AuthenticateAsync(QUrl(GetLoginUrl(requestToken->Token, true, screenName)), token);
    const Platform::WebAuthenticationResult result = co_await run;
    SignIn::ThrowIfBrokerFailed(result);
    // With request token T, "oauth_token=T&oauth_verifier=V" gives both values. A refusal arrives
    // as "denied=T": it passes the filter, but leaves the token empty, so the comparison below
    // fails and the result is none.
    const auto pairs = ParseQueryString(QUrl(result.ResponseData).query(QUrl::FullyEncoded));
    OAuthResult oauth{pairs.value(u"oauth_token"_s), pairs.value(u"oauth_verifier"_s)};
    // The redirect must answer the request token this sign-in asked for.
    if (oauth.Token != requestToken->Token)
        co_return std::nullopt;
    co_return oauth;
}

QCoro::Task<std::optional<OAuthAccessToken>> TwitterSessionClient::GetAccessToken(QString token, QString verifier, QString tokenSecret)
{
    // The exchange is signed for the request token, so the token, the verifier and the request
    // token's secret must all be in place before HttpGetAsync is called.
    Parameters().Set(u"oauth_token"_s, token);
    Parameters().Set(u"oauth_verifier"_s, verifier);
    _oauthTokenSecret = tokenSecret;
    _oauthToken = token;
    auto get = HttpGetAsync(_baseUri.resolved(QUrl(u"/oauth/access_token"_s)));
    const auto pairs = ParseQueryString(co_await get);
    co_return OAuthAccessToken{pairs.value(u"oauth_token"_s), pairs.value(u"oauth_token_secret"_s), pairs.value(u"user_id"_s),
                               pairs.value(u"screen_name"_s)};
}

QCoro::Task<std::optional<QString>> TwitterSessionClient::GetUserProfile(QString accessToken, QString userId, bool includeEntities)
{
    Parameters().Remove(u"oauth_token"_s);
    // The verifier belongs to the exchange alone and must not be signed into later requests.
    Parameters().Remove(u"oauth_verifier"_s);
    Parameters().Set(u"oauth_token"_s, accessToken);
    QUrl address = _baseUri.resolved(QUrl(u"/1.1/users/show.json"_s));
    // User "42" without entities gives "user_id=42&include_entities=False". The query is set
    // before HttpGetAsync because the signature is computed from the full address.
    address.setQuery(u"user_id="_s + SignIn::EscapeDataString(userId) + u"&include_entities="_s + (includeEntities ? u"True"_s : u"False"_s));
    auto get = HttpGetAsync(address);
    const QString reply = co_await get;
    const QJsonObject profile = SignIn::ParseJsonObject(reply);
    const QString picture = SignIn::JsonText(profile, "profile_image_url");
    if (picture.isEmpty())
        co_return std::nullopt;
    co_return picture;
}

// Returns none when a step ends without usable values, while cancellation and failed requests
// before the profile step leave as exceptions. The HTTP steps take no cancellation token, so it is
// checked again after each await; otherwise a cancelled sign-in would go on to the next step.
QCoro::Task<std::optional<TwitterSession>> TwitterSessionClient::LoginAsync(Async::CancellationToken token)
{
    token.ThrowIfCancellationRequested();
    // The listener's address is the callback the request token registers.
    _session = _broker->CreateSession(_redirectUri, false);
    _callbackUri = _session->RedirectUri();

    auto requestTokenTask = GetRequestToken();
    const auto requestToken = co_await requestTokenTask;
    token.ThrowIfCancellationRequested();
    // Anything but the exact text "true" ends the sign-in, including a reply that held no pairs.
    if (!requestToken || requestToken->CallbackConfirmed != u"true"_s)
        co_return std::nullopt;

    auto prompt = PromptOAuthDialog(requestToken, token);
    const auto redirect = co_await prompt;
    token.ThrowIfCancellationRequested();
    if (!redirect || redirect->Token.isEmpty() || redirect->Verifier.isEmpty())
        co_return std::nullopt;

    // The secret comes from the request token reply, since the redirect carries only the token and
    // the verifier.
    auto exchange = GetAccessToken(redirect->Token, redirect->Verifier, requestToken->TokenSecret);
    const auto access = co_await exchange;
    token.ThrowIfCancellationRequested();
    if (!access || access->Token.isEmpty() || access->TokenSecret.isEmpty())
        co_return std::nullopt;

    std::optional<QString> picture;
    try {
        auto profile = GetUserProfile(access->Token, access->UserId, false);
        picture = co_await profile;
    } catch (const Async::OperationCanceledException&) {
        // Without this handler the catch-all below would swallow a cancellation and the sign-in
        // would carry on.
        throw;
    } catch (...) {
        // A failed profile request gives a session without picture.
    }
    token.ThrowIfCancellationRequested();

    if (_settings) {
        const QString key = QString::fromLatin1(ScreenNameKey);
        // Writes only when the name differs from the stored one. PromptOAuthDialog reads it at the
        // next sign-in to fill in the login page.
        if (ApplicationDataContainerExtensions::LoadFromContainer(*_settings, key, QString()) != access->ScreenName)
            ApplicationDataContainerExtensions::StoreToContainer(*_settings, key, access->ScreenName);
    }
    co_return TwitterSession{access->ScreenName, picture ? FullSizePicture(*picture) : QString(), access->Token, access->TokenSecret};
}

} // namespace Qorvalynx::Services
