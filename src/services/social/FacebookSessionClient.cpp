/*
 * Signs a person in to Facebook in three steps: a dialog in the web authentication broker yields a
 * code, the code with its PKCE verifier yields an access token, and the token yields the Graph
 * user. LoginAsync runs the steps in that order and ends without a session as soon as one of them
 * brings nothing. The redirect address and the verifier travel from the dialog to the exchange
 * inside FacebookOAuthResult, because the client's members hold only its configuration.
 */
#include "services/social/FacebookSessionClient.h"

#include "services/social/SignInCommon.h"

#include <QUrlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Services {

FacebookSessionClient::FacebookSessionClient(const QString& appId, const QUrl& webHost, const QUrl& graphHost,
                                             std::shared_ptr<Platform::IWebAuthenticationBroker> broker,
                                             std::shared_ptr<ISignInHttpClient> http)
    : _appId(appId)
    , _baseUri(webHost.resolved(QUrl(u"/v2.0/dialog/oauth"_s)))
    // The desktop broker can only receive a redirect to its own loopback listener.
    , _redirectUri(SignIn::LoopbackRedirectUri())
    , _graphApiUri(graphHost.resolved(QUrl(u"/v2.0/me"_s)))
    , _tokenUri(graphHost.resolved(QUrl(u"/v2.0/oauth/access_token"_s)))
    , _broker(std::move(broker))
    , _http(std::move(http))
{
    if (_appId.isEmpty())
        throw Infrastructure::ArgumentException(u"The application identifier is required."_s, u"appId"_s);
}

QString FacebookSessionClient::GetLoginUrl(const QString& permissions, const QUrl& redirectUri, const QString& codeChallenge) const
{
    QString url = _baseUri.toString(QUrl::FullyEncoded) + u"?client_id="_s + _appId + u"&redirect_uri="_s
        + SignIn::EscapeDataString(redirectUri.toString(QUrl::FullyEncoded)) + u"&response_type=code&display=popup"_s;
    if (!permissions.isEmpty())
        url += u"&scope="_s + permissions;
    // An S256 challenge is base64url text, which needs no escaping in a query.
    if (!codeChallenge.isEmpty())
        url += u"&code_challenge="_s + codeChallenge + u"&code_challenge_method=S256"_s;
    return url;
}

QCoro::Task<std::optional<FacebookOAuthResult>> FacebookSessionClient::PromptOAuthDialog(QString permissions, Async::CancellationToken token)
{
    auto session = _broker->CreateSession(_redirectUri, true);
    // The address is read back from the session, and the same value goes into the login address
    // and the result, since the exchange must repeat it exactly.
    const QUrl redirect = session->RedirectUri();
    // A new pair is made for each dialog. Only the challenge goes to the browser; the verifier
    // stays here until the exchange.
    const SignIn::Pkce pkce = SignIn::Pkce::Create();
    auto run = session->AuthenticateAsync(QUrl(GetLoginUrl(permissions, redirect, pkce.Challenge)), token);
    const Platform::WebAuthenticationResult result = co_await run;
    SignIn::ThrowIfBrokerFailed(result);

    const QUrlQuery pairs(QUrl(result.ResponseData, QUrl::StrictMode));
    // A refusal must be raised before the code is looked up, or it would pass for a redirect that
    // merely has no code.
    SignIn::ThrowIfProviderRefused(pairs);
    // Decoded here because HttpGetAsync escapes the value again: "a%2Fb" is kept as "a/b" and so
    // is not escaped twice.
    const QString code = pairs.queryItemValue(u"code"_s, QUrl::FullyDecoded);
    if (code.isEmpty())
        co_return std::nullopt;
    co_return FacebookOAuthResult{code, redirect, pkce.Verifier};
}

QCoro::Task<QString> FacebookSessionClient::GetAccessTokenAsync(FacebookOAuthResult code)
{
    auto get = HttpGetAsync(_tokenUri, {{u"client_id"_s, _appId},
                                        {u"redirect_uri"_s, code.RedirectUri.toString(QUrl::FullyEncoded)},
                                        {u"code_verifier"_s, code.CodeVerifier},
                                        {u"code"_s, code.AuthorizationCode}});
    const QString reply = co_await get;
    // The HTTP client returns the body whatever the status, so a blank one can arrive here and is
    // answered before the JSON parser sees it.
    if (reply.trimmed().isEmpty())
        co_return QString();
    co_return SignIn::JsonText(SignIn::ParseJsonObject(reply), "access_token");
}

QMap<QString, QString> FacebookSessionClient::ParseQueryString(const QString& text)
{
    QMap<QString, QString> pairs;
    for (const QString& piece : text.split(u'&')) {
        const QStringList parts = piece.split(u'=');
        // In "a=1&b&c=x=y&d=" the pieces "b" (one part) and "c=x=y" (three) are skipped, while
        // "d=" has two parts and gives an empty value.
        if (parts.size() != 2)
            continue;
        const QString name = parts[0].trimmed();
        // Names are compared after trimming, so "a=1& a=2" fails too; a plain insert would
        // silently replace the first value.
        if (pairs.contains(name))
            throw Infrastructure::ArgumentException(u"A parameter occurs twice: "_s + name);
        pairs.insert(name, parts[1].trimmed());
    }
    return pairs;
}

std::optional<FacebookGraphUser> FacebookSessionClient::ParseUserResponse(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const QJsonObject o = SignIn::ParseJsonObject(text);
    FacebookGraphUser user;
    user.Id = SignIn::JsonText(o, "id");
    user.Name = SignIn::JsonText(o, "name");
    user.Username = SignIn::JsonText(o, "username");
    user.FirstName = SignIn::JsonText(o, "first_name");
    user.MiddleName = SignIn::JsonText(o, "middle_name");
    user.LastName = SignIn::JsonText(o, "last_name");
    user.Birthday = SignIn::JsonText(o, "birthday");
    user.Link = SignIn::JsonText(o, "link");
    user.Email = SignIn::JsonText(o, "email");
    // A missing or non-object level turns into an empty object, so the chain needs no checks in
    // between.
    const QJsonObject data = o.value(u"picture"_s).toObject().value(u"data"_s).toObject();
    user.PictureUrl = SignIn::JsonText(data, "url");
    return user;
}

QCoro::Task<QString> FacebookSessionClient::HttpGetAsync(QUrl address, QList<QPair<QString, QString>> parameters)
{
    // Puts the pairs in name order whatever the caller's order; the exchange is sent as client_id,
    // code, code_verifier, redirect_uri.
    std::stable_sort(parameters.begin(), parameters.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList pairs;
    for (const auto& [name, value] : parameters)
        pairs.append(name + u'=' + SignIn::EscapeDataString(value));
    // The address must not have a query of its own, as the "?" is added unconditionally.
    const QUrl url(address.toString(QUrl::FullyEncoded) + u'?' + pairs.join(u'&'), QUrl::StrictMode);
    auto request = _http->GetAsync(url, {});
    co_return co_await request;
}

QCoro::Task<std::optional<FacebookSession>> FacebookSessionClient::LoginAsync(QString permissions, Async::CancellationToken token)
{
    // Cancellation is checked again after each wait because the two HTTP steps take no token: a
    // cancel during them takes effect once the reply is in. The client must outlive the returned
    // task, which uses its members after each wait.
    token.ThrowIfCancellationRequested();
    auto prompt = PromptOAuthDialog(permissions, token);
    const std::optional<FacebookOAuthResult> code = co_await prompt;
    token.ThrowIfCancellationRequested();
    if (!code)
        co_return std::nullopt;
    auto exchange = GetAccessTokenAsync(*code);
    const QString accessToken = co_await exchange;
    token.ThrowIfCancellationRequested();
    if (accessToken.isEmpty())
        co_return std::nullopt;

    auto get = HttpGetAsync(_graphApiUri, {{u"access_token"_s, accessToken}, {u"fields"_s, u"name,picture.type(large),email"_s}});
    const QString reply = co_await get;
    token.ThrowIfCancellationRequested();
    const auto user = ParseUserResponse(reply);
    if (!user)
        co_return std::nullopt;
    co_return FacebookSession{user->Name, user->PictureUrl, accessToken, user->Email};
}

} // namespace Qorvalynx::Services
