/*
 * Tests the request signing and proof-key helpers and the three provider sign-in clients against
 * fakes, then the real HTTP client against local sockets. In a flow test the broker fake plays the
 * browser: it records the start address and answers with a scripted redirect, after which the
 * client's requests go to a scripted HTTP client. The redirect and the replies must therefore be
 * set before LoginAsync runs. The assertions compare both ends, for example the challenge in the
 * start address with the verifier in the code exchange. Recorded requests and start addresses add
 * up over a test, so counts and indexes cover all its sign-ins so far.
 */
#include "ShellFixture.h"

#include "foundation/async/WaitFor.h"
#include "platform/fakes/FakeClock.h"
#include "platform/fakes/FakeRandom.h"
#include "platform/fakes/FakeWebAuthenticationBroker.h"
#include "services/social/FacebookSessionClient.h"
#include "services/social/GoogleSessionClient.h"
#include "services/social/OAuth.h"
#include "services/social/SignInCommon.h"
#include "services/social/TwitterSessionClient.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

using namespace Qorvalynx;
using namespace Qorvalynx::Services;
using namespace Qt::StringLiterals;
using ShellTests::ShellFixture;

namespace SignInTests {

// Answers requests by address path; records every request.
class ScriptedHttp final : public ISignInHttpClient
{
public:
    struct Request
    {
        QString Method;
        QUrl Address;
        QByteArray Body;
        Headers RequestHeaders;
    };
    QCoro::Task<QString> GetAsync(QUrl address, Headers headers) override
    {
        Requests.append({u"GET"_s, address, {}, headers});
        // The lookup ignores host and query, so a script needs just the path. A path without a
        // script gives a null string, not an error.
        co_return Replies.value(address.path());
    }
    QCoro::Task<QString> PostFormAsync(QUrl address, QByteArray body, Headers headers) override
    {
        Requests.append({u"POST"_s, address, body, headers});
        co_return Replies.value(address.path());
    }
    QHash<QString, QString> Replies;
    QList<Request> Requests;
};

// Adds the browser and HTTP fakes to the shell fixture. Both are handed to the client under test,
// so the test can read afterwards what the client sent.
struct SignInFixture : ShellFixture
{
    std::shared_ptr<Platform::FakeWebAuthenticationBroker> broker = std::make_shared<Platform::FakeWebAuthenticationBroker>();
    std::shared_ptr<ScriptedHttp> http = std::make_shared<ScriptedHttp>();

    void RedirectWith(const QString& suffix)
    {
        // The suffix is captured by value, because the broker calls this later, when the caller's
        // string may be gone.
        broker->Respond = [suffix](const QUrl&, const QUrl& redirect) {
            return Platform::WebAuthenticationResult{Platform::WebAuthenticationStatus::Success,
                                                     redirect.toString(QUrl::FullyEncoded) + suffix, 0};
        };
    }
};

} // namespace SignInTests

using namespace SignInTests;

// RFC 5849, section 1.2: the signed request for the photo.
TEST(OAuthSigning, MatchesTheRfc5849Example)
{
    OAuthParameters p;
    p.Set(u"oauth_consumer_key"_s, u"dpf43f3p2l4k3l03"_s);
    p.Set(u"oauth_token"_s, u"nnpp935s01sl7vtp"_s);
    p.Set(u"oauth_signature_method"_s, u"HMAC-SHA1"_s);
    // Timestamp and nonce are fixed here, since the signature depends on both and could not be
    // compared with a constant otherwise.
    p.Set(u"oauth_timestamp"_s, u"137131202"_s);
    p.Set(u"oauth_nonce"_s, u"chapoH"_s);
    const QUrl address(u"http://photos.example.net/photos?file=vacation.jpg&size=original"_s);
    EXPECT_EQ(OAuth::Sign(u"GET"_s, address, p, u"kd94hf93k423kf44"_s, u"pfkkdhi9sl3r4s00"_s), u"MdpQcU8iPSUjWoN/UDMsK2sui9I="_s);
}

// RFC 5849, section 3.4.1.1: the signature base string, with encoded query values and body
// parameters.
TEST(OAuthSigning, BaseStringMatchesTheRfc5849Example)
{
    OAuthParameters p;
    p.Set(u"oauth_consumer_key"_s, u"9djdj82h48djs9d2"_s);
    p.Set(u"oauth_token"_s, u"kkg2d1bg8f75shh5"_s);
    p.Set(u"oauth_signature_method"_s, u"HMAC-SHA1"_s);
    p.Set(u"oauth_timestamp"_s, u"137131201"_s);
    p.Set(u"oauth_nonce"_s, u"7d8f3e4a"_s);
    p.Set(u"c2"_s, u""_s);
    // The query below also has an a3. Both must survive as separate pairs, ordered by value: "2 q"
    // comes before "a".
    p.Set(u"a3"_s, u"2 q"_s);
    // Covers the awkward cases at once: the default port 80 is left out of the base string, and
    // c%40 sorts before c2 because names are compared in encoded form. The value of b5 decodes to
    // "=%3D", is encoded to %3D%253D in the parameter string, and becomes %253D%25253D when that
    // string is encoded into the base string.
    const QUrl address(u"http://example.com:80/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b"_s);
    const QString normalized = OAuth::BuildEncodedSortedString(address, p);
    // The method is passed in lower case on purpose; the base string must start with POST.
    EXPECT_EQ(OAuth::BuildSignatureBaseString(u"post"_s, address, normalized),
              u"POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q%26a3%3Da%26b5%3D%253D%25253D%26c%2540%3D%26c2%3D%26oauth_consumer_key%3D9djdj82h48djs9d2%26oauth_nonce%3D7d8f3e4a%26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D137131201%26oauth_token%3Dkkg2d1bg8f75shh5"_s);
}

TEST(OAuthSigning, HeaderListsOAuthParametersSortedAndQuoted)
{
    Platform::FakeClock clock;
    Platform::FakeRandom random;
    OAuthParameters p;
    p.Set(u"oauth_token"_s, u"t"_s);
    p.Set(u"oauth_consumer_key"_s, u"k"_s);
    // The clock and the random source supply the timestamp and the nonce, which p does not have
    // yet. The parameters are set out of order above, so the sorted result cannot come from
    // insertion order.
    const QString header = OAuth::GetAuthorizationString(u"GET"_s, QUrl(u"https://api.example/1.1/users/show.json?user_id=1&include_entities=False"_s),
                                                         p, u"cs"_s, u"ts"_s, &clock, &random);
    ASSERT_TRUE(header.startsWith(u"OAuth "_s));
    QStringList names;
    // Skips the six characters of "OAuth " and takes the rest apart at comma and space, leaving
    // one name="value" per part.
    for (const QString& part : header.mid(6).split(u", "_s)) {
        const qsizetype eq = part.indexOf(u'=');
        names.append(part.left(eq));
        EXPECT_TRUE(part.mid(eq + 1).startsWith(u'"') && part.endsWith(u'"')) << part.toStdString();
    }
    EXPECT_EQ(names, (QStringList{u"oauth_consumer_key"_s, u"oauth_nonce"_s, u"oauth_signature"_s, u"oauth_signature_method"_s,
                                  u"oauth_timestamp"_s, u"oauth_token"_s, u"oauth_version"_s}));
    // The signature covers the query parameters: it matches a signature over the same set.
    const QString signature = OAuth::Sign(u"GET"_s, QUrl(u"https://api.example/1.1/users/show.json?user_id=1&include_entities=False"_s), p,
                                          u"cs"_s, u"ts"_s);
    EXPECT_TRUE(header.contains(u"oauth_signature=\""_s + OAuth::PercentEncode(signature) + u'"'));
    const QString withoutQuery = OAuth::Sign(u"GET"_s, QUrl(u"https://api.example/1.1/users/show.json"_s), p, u"cs"_s, u"ts"_s);
    // Guards the check above: if the query were ignored on both sides, the two signatures would
    // still agree, but then this one would be equal too.
    EXPECT_NE(signature, withoutQuery);
}

TEST(OAuthSigning, NonceHasSixOrSevenDigitsAndIsFreshPerRequest)
{
    Platform::FakeClock clock;
    // Tries both ends of the range the code asks for, taking the upper bound as exclusive. The
    // unary plus turns each lambda into a plain function pointer, so that both have one type and
    // can share the list.
    for (auto draw : {+[](int lo, int) { return lo; }, +[](int, int hi) { return hi - 1; }}) {
        Platform::FakeRandom random(draw);
        OAuthParameters p;
        OAuth::AddMissingOAuthParameters(p, clock, random);
        const qsizetype digits = p.Value(u"oauth_nonce"_s).size();
        EXPECT_TRUE(digits == 6 || digits == 7) << digits;
    }
    int n = 200000;
    // Each draw returns a new number, so equal nonces would mean that the second call kept the old
    // one.
    Platform::FakeRandom counting([&n](int, int) { return n++; });
    OAuthParameters p;
    OAuth::AddMissingOAuthParameters(p, clock, counting);
    const QString first = p.Value(u"oauth_nonce"_s);
    // Same parameter set as before: an existing nonce has to be replaced, not treated as already
    // present. Otherwise a reused set would repeat its nonce.
    OAuth::AddMissingOAuthParameters(p, clock, counting);
    EXPECT_NE(p.Value(u"oauth_nonce"_s), first);
}

TEST(OAuthSigning, PercentEncodingIsRfc3986)
{
    // Unreserved characters, including the tilde, stay as they are. A space becomes %20 and not a
    // plus sign, the asterisk is encoded, and é is encoded as its two UTF-8 bytes.
    EXPECT_EQ(OAuth::PercentEncode(u"a-._~ b+*/é"_s), u"a-._~%20b%2B%2A%2F%C3%A9"_s);
}

// RFC 7636, appendix B: the S256 challenge of the example verifier; fresh verifiers are 32 random
// bytes in base64url (43 characters).
TEST(Pkce, S256MatchesTheRfc7636ExampleAndVerifiersAreFresh)
{
    EXPECT_EQ(SignIn::Pkce::S256Challenge(u"dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"_s), u"E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"_s);
    const auto first = SignIn::Pkce::Create();
    const auto second = SignIn::Pkce::Create();
    EXPECT_EQ(first.Verifier.size(), 43);
    // 32 bytes are 256 bits, and at 6 bits per character that takes 43 characters. The pattern
    // also rules out the padding sign and the plus and slash of ordinary base64.
    EXPECT_TRUE(QRegularExpression(u"^[A-Za-z0-9_-]{43}$"_s).match(first.Verifier).hasMatch()) << first.Verifier.toStdString();
    EXPECT_NE(first.Verifier, second.Verifier);
    EXPECT_EQ(first.Challenge, SignIn::Pkce::S256Challenge(first.Verifier));
}

TEST_F(SignInFixture, FacebookExchangesACodeWithPkceAndNoTokenPassesTheBrowser)
{
    // The code decodes to "AQ+x&y". Decoding it twice would turn the plus into a space or cut the
    // code at the ampersand, and the fragment after # must not end up in the last value.
    RedirectWith(u"/?code=AQ%2Bx%26y&state=s#_=_"_s);
    http->Replies[u"/v2.0/oauth/access_token"_s] = uR"({"access_token":"ABC","token_type":"bearer","expires_in":5183})"_s;
    http->Replies[u"/v2.0/me"_s] = uR"({"name":"Ann","email":"a@b.c","picture":{"data":{"url":"http://p/1.jpg"}}})"_s;
    FacebookSessionClient client(u"123456789012345"_s, QUrl(u"https://www.facebook.example"_s), QUrl(u"https://graph.facebook.example"_s),
                                 broker, http);
    // Runs the whole flow: start address to the broker, redirect back, code exchange, then the
    // profile request.
    const auto session = Async::WaitFor(client.LoginAsync(u"user_about_me,email"_s, {}));
    ASSERT_TRUE(session.has_value());
    EXPECT_EQ(session->AccessToken, u"ABC"_s);
    EXPECT_EQ(session->Name, u"Ann"_s);
    // The picture address sits two levels down in the reply, under picture and data.
    EXPECT_EQ(session->ProfilePictureUrl, u"http://p/1.jpg"_s);

    const QString start = broker->StartUris.at(0).toString(QUrl::FullyEncoded);
    EXPECT_TRUE(start.contains(u"client_id=123456789012345&redirect_uri=http%3A%2F%2F127.0.0.1%3A50123"_s)) << start.toStdString();
    EXPECT_TRUE(start.contains(u"&response_type=code&display=popup&scope=user_about_me,email"_s)) << start.toStdString();
    // With response_type=token the access token would come back in the redirect address itself.
    EXPECT_FALSE(start.contains(u"response_type=token"_s));
    const QUrlQuery startPairs(broker->StartUris.at(0));
    EXPECT_EQ(startPairs.queryItemValue(u"code_challenge_method"_s), u"S256"_s);

    // The code goes back with the verifier of that challenge, and no client secret.
    ASSERT_EQ(http->Requests.size(), 2);
    const QUrlQuery exchange(http->Requests[0].Address);
    EXPECT_EQ(http->Requests[0].Address.path(), u"/v2.0/oauth/access_token"_s);
    EXPECT_EQ(exchange.queryItemValue(u"code"_s, QUrl::FullyDecoded), u"AQ+x&y"_s);
    // The verifier is random, so it is checked by hashing it again and comparing with the
    // challenge that the browser address carried.
    EXPECT_EQ(SignIn::Pkce::S256Challenge(exchange.queryItemValue(u"code_verifier"_s, QUrl::FullyDecoded)),
              startPairs.queryItemValue(u"code_challenge"_s));
    EXPECT_FALSE(exchange.hasQueryItem(u"client_secret"_s));
    // The profile request uses the token of the exchange. Decoded, the fields are
    // name,picture.type(large),email.
    EXPECT_EQ(http->Requests[1].Address.query(QUrl::FullyEncoded), u"access_token=ABC&fields=name%2Cpicture.type%28large%29%2Cemail"_s);
}

TEST_F(SignInFixture, FacebookRefusalRefusedExchangeMissingPictureAndCancellation)
{
    FacebookSessionClient client(u"1"_s, QUrl(u"https://f.example"_s), QUrl(u"https://g.example"_s), broker, http);
    // The user declined: the provider's own words end the sign-in.
    RedirectWith(u"/?error=access_denied&error_code=200&error_description=Permissions+error&error_reason=user_denied"_s);
    try {
        Async::WaitFor(client.LoginAsync(u""_s, {}));
        ADD_FAILURE() << "a refusal gave a session";
    } catch (const SignIn::SignInRefusedException& refused) {
        // The plus sign in the description is read as a space, and the description is preferred to
        // the error code.
        EXPECT_EQ(refused.ProviderMessage(), u"Permissions error"_s);
    }
    // A refused redirect has no code to exchange, so nothing may be sent.
    EXPECT_TRUE(http->Requests.isEmpty());

    RedirectWith(u"/?code=C"_s);
    // An error object in place of a token gives an empty result. It does not throw, unlike the
    // refusal above.
    http->Replies[u"/v2.0/oauth/access_token"_s] = uR"({"error":{"message":"Invalid code verifier"}})"_s;
    EXPECT_FALSE(Async::WaitFor(client.LoginAsync(u""_s, {})).has_value());
    EXPECT_EQ(http->Requests.size(), 1); // no Graph request

    // Replaces the failed reply for the same path. The profile that follows has no picture, which
    // must not fail the sign-in.
    http->Replies[u"/v2.0/oauth/access_token"_s] = uR"({"access_token":"T"})"_s;
    http->Replies[u"/v2.0/me"_s] = uR"({"name":"Ann"})"_s;
    const auto session = Async::WaitFor(client.LoginAsync(u""_s, {}));
    ASSERT_TRUE(session.has_value());
    EXPECT_TRUE(session->ProfilePictureUrl.isNull());

    // A default result from the broker, with no redirect in it, must come out as an exception and
    // not as an empty session.
    broker->Respond = [](const QUrl&, const QUrl&) { return Platform::WebAuthenticationResult{}; };
    EXPECT_THROW(Async::WaitFor(client.LoginAsync(u""_s, {})), Infrastructure::InvalidOperationException);
    // Missing configuration is rejected in the constructor, before a sign-in can start.
    EXPECT_THROW(FacebookSessionClient(QString(), QUrl(), QUrl(), broker, http), Infrastructure::ArgumentException);
    // A repeated key is an error here, so neither value silently wins.
    EXPECT_THROW(FacebookSessionClient::ParseQueryString(u"a=1&a=2"_s), Infrastructure::ArgumentException);
}

TEST_F(SignInFixture, GoogleCodeExchangeWithPkceAndLoginHint)
{
    // The space in the secret shows whether the form body is encoded: it must arrive as se%20cret.
    // The settings container is passed in because the client remembers the last account there.
    GoogleSessionClient client(u"id-1"_s, u"se cret"_s, QUrl(u"https://accounts.example"_s), QUrl(u"https://apis.example"_s), broker, http,
                               settingsContainer);
    // The encoded part belongs to the code, which is "4/xyz&scope=email" once decoded. The plain
    // &scope=profile after it is a separate pair.
    RedirectWith(u"/?code=4/xyz%26scope%3Demail&scope=profile&state=s"_s);
    http->Replies[u"/o/oauth2/token"_s] = uR"({"access_token":"AT","token_type":"Bearer","expires_in":3600})"_s;
    http->Replies[u"/oauth2/v1/userinfo"_s] = uR"({"name":"Ann","email":"ann@example.com","picture":"http://p"})"_s;
    const auto session = Async::WaitFor(client.LoginAsync({GoogleAuthorizationScope::ScopeLoginProfile, GoogleAuthorizationScope::ScopeEmail}, {}));
    ASSERT_TRUE(session.has_value());
    EXPECT_EQ(session->AccessToken, u"AT"_s);
    EXPECT_EQ(session->CurrentUserName, u"Ann"_s);
    const QString first = broker->StartUris.at(0).toString(QUrl::FullyEncoded);
    EXPECT_TRUE(first.contains(u"&scope=profile%20email&client_id=id-1"_s)) << first.toStdString();
    // The settings are still empty at the first sign-in, so there is no account to propose.
    EXPECT_FALSE(first.contains(u"login_hint"_s));
    const QUrlQuery startPairs(broker->StartUris.at(0));
    EXPECT_EQ(startPairs.queryItemValue(u"code_challenge_method"_s), u"S256"_s);
    const QString challenge = startPairs.queryItemValue(u"code_challenge"_s);
    EXPECT_EQ(challenge.size(), 43);

    // The code as the provider meant it (its own pairs decoded once), every value encoded again, and
    // the verifier of the start address's challenge.
    ASSERT_EQ(http->Requests.size(), 2);
    const QByteArray body = http->Requests[0].Body;
    EXPECT_TRUE(body.startsWith("code=4%2Fxyz%26scope%3Demail&client_id=id-1&client_secret=se%20cret"
                                "&redirect_uri=http%3A%2F%2F127.0.0.1%3A50123&code_verifier="))
        << body.constData();
    EXPECT_TRUE(body.endsWith("&grant_type=authorization_code")) << body.constData();
    // The verifier differs on each run, so the body is compared by its fixed start and end, and
    // the verifier is taken out by parsing.
    const QUrlQuery form(QString::fromLatin1(body));
    EXPECT_EQ(SignIn::Pkce::S256Challenge(form.queryItemValue(u"code_verifier"_s, QUrl::FullyDecoded)), challenge);
    EXPECT_EQ(http->Requests[1].RequestHeaders.value(0).second, QByteArray("Bearer AT"));

    // The next sign-in proposes the account just used, with a challenge of its own.
    GoogleSessionClient next(u"id-1"_s, u"s"_s, QUrl(u"https://accounts.example"_s), QUrl(u"https://apis.example"_s), broker, http,
                             settingsContainer);
    Async::WaitFor(next.LoginAsync({GoogleAuthorizationScope::ScopeLoginProfile}, {}));
    EXPECT_TRUE(broker->StartUris.at(1).toString(QUrl::FullyEncoded).contains(u"&login_hint=ann%40example.com"_s));
    EXPECT_NE(QUrlQuery(broker->StartUris.at(1)).queryItemValue(u"code_challenge"_s), challenge);
}

TEST_F(SignInFixture, GoogleRedirectsAreReadAsQueriesAndAnErrorEndsTheSignIn)
{
    // The port in these addresses plays no part; just the query is read.
    EXPECT_EQ(GoogleSessionClient::ReadAuthorizationCode(u"http://127.0.0.1:5/?code=abc"_s), u"abc"_s);
    // Later pairs are pairs of their own, not part of the code.
    EXPECT_EQ(GoogleSessionClient::ReadAuthorizationCode(u"http://127.0.0.1:5/?state=s&code=4%2Fabc&scope=email"_s), u"4/abc"_s);
    // Neither a code nor an error gives an empty result, while an error pair throws.
    EXPECT_FALSE(GoogleSessionClient::ReadAuthorizationCode(u"http://127.0.0.1:5/?nothing"_s).has_value());
    try {
        GoogleSessionClient::ReadAuthorizationCode(u"http://127.0.0.1:5/?error=access_denied&state=s"_s);
        ADD_FAILURE() << "an error redirect gave a code";
    } catch (const SignIn::SignInRefusedException& refused) {
        // Without a description the error code itself serves as the message.
        EXPECT_EQ(refused.ProviderMessage(), u"access_denied"_s);
    }

    GoogleSessionClient client(u"id"_s, u"s"_s, QUrl(u"https://a.example"_s), QUrl(u"https://b.example"_s), broker, http, settingsContainer);
    RedirectWith(u"/?error=admin_policy_enforced&error_description=Blocked%20by%20your%20administrator&state=s"_s);
    // The same rule seen through the full flow: the exception leaves LoginAsync and no exchange is
    // sent.
    EXPECT_THROW(Async::WaitFor(client.LoginAsync({GoogleAuthorizationScope::ScopeEmail}, {})), SignIn::SignInRefusedException);
    EXPECT_TRUE(http->Requests.isEmpty());

    RedirectWith(u"/?code=c"_s);
    http->Replies[u"/o/oauth2/token"_s] = uR"({"error":"invalid_grant"})"_s;
    // A rejected exchange is reported as an empty result, not as an exception.
    EXPECT_FALSE(Async::WaitFor(client.LoginAsync({GoogleAuthorizationScope::ScopeEmail}, {})).has_value());
    EXPECT_EQ(http->Requests.size(), 1); // no user-information request
}

TEST_F(SignInFixture, TwitterThreeLeggedFlow)
{
    auto clock = std::make_shared<Platform::FakeClock>();
    int nonce = 500000;
    // Counts upwards from 500000, so that the nonces of the three requests can be told apart. The
    // lambda refers to the local counter, which has to outlive the client's calls.
    auto random = std::make_shared<Platform::FakeRandom>([&nonce](int, int) { return nonce++; });
    // The name remembered from an earlier sign-in. It should appear in the start address and be
    // replaced by the new one afterwards.
    settingsContainer->Insert(u"TwitterScreenName"_s, u"old_name"_s);
    TwitterSessionClient client(u"ck"_s, u"cs"_s, QUrl(u"https://api.twitter.example"_s), broker, http, settingsContainer, clock, random);
    // The two token replies are form-encoded pairs, whereas the user reply below is JSON.
    http->Replies[u"/oauth/request_token"_s] = u"oauth_token=RT&oauth_token_secret=RTS&oauth_callback_confirmed=true"_s;
    http->Replies[u"/oauth/access_token"_s] = u"oauth_token=AT&oauth_token_secret=ATS&user_id=42&screen_name=ann"_s;
    http->Replies[u"/1.1/users/show.json"_s] = uR"({"profile_image_url":"http://pbs.example/p/ann_normal.jpg"})"_s;
    // A stray request reaches the listener first: the sign-in waits on for the redirect of its token.
    broker->Redirects = [](const QUrl&, const QUrl& redirect) {
        const QString base = redirect.toString(QUrl::FullyEncoded);
        return QStringList{base + u"/?oauth_token=FORGED&oauth_verifier=EVIL"_s, base + u"/?oauth_token=RT&oauth_verifier=V"_s};
    };

    const auto session = Async::WaitFor(client.LoginAsync({}));
    ASSERT_TRUE(session.has_value());
    EXPECT_EQ(session->AccessToken, u"AT"_s);
    EXPECT_EQ(session->AccessTokenSecret, u"ATS"_s);
    EXPECT_EQ(session->CurrentUserName, u"ann"_s);
    // The "_normal" part is removed from the file name, so ann_normal.jpg becomes ann.jpg.
    EXPECT_EQ(session->ProfilePicture, u"http://pbs.example/p/ann.jpg"_s);
    EXPECT_EQ(settingsContainer->Lookup(u"TwitterScreenName"_s).toString(), u"ann"_s);
    // The broker keeps the redirects that the client turned down; exactly the first one should be
    // there.
    ASSERT_EQ(broker->RefusedRedirects.size(), 1);
    EXPECT_TRUE(broker->RefusedRedirects[0].contains(u"FORGED"_s));

    const QString start = broker->StartUris.at(0).toString(QUrl::FullyEncoded);
    EXPECT_EQ(start, u"https://api.twitter.example/oauth/authenticate?oauth_token=RT&force_login=true&screen_name=old_name"_s);
    ASSERT_EQ(http->Requests.size(), 3);
    // The authorization header is expected as the first header of each request. The order is
    // request token, access token, user details.
    auto header = [&](int i) { return QString::fromUtf8(http->Requests[i].RequestHeaders.value(0).second); };
    EXPECT_TRUE(header(0).contains(u"oauth_callback=\"http%3A%2F%2F127.0.0.1%3A50123%2F\""_s)) << header(0).toStdString();
    // No token exists yet at the first step, so none may be named in the header.
    EXPECT_FALSE(header(0).contains(u"oauth_token="_s));
    EXPECT_TRUE(header(1).contains(u"oauth_verifier=\"V\""_s));
    // The last request must be signed with the access token AT, no longer with the request token
    // RT.
    EXPECT_TRUE(header(2).contains(u"oauth_token=\"AT\""_s));
    // The verifier belongs to the token exchange alone and must not stay in the parameters for the
    // next request.
    EXPECT_FALSE(header(2).contains(u"oauth_verifier"_s));
    EXPECT_EQ(http->Requests[2].Address.query(), u"user_id=42&include_entities=False"_s);
    // Every request has its own nonce.
    QSet<QString> nonces;
    // Takes the text after oauth_nonce=" and cuts it at the next quote. A set drops duplicates, so
    // a size of 3 means that all three differ.
    for (int i = 0; i < 3; ++i)
        nonces.insert(header(i).section(u"oauth_nonce=\""_s, 1).section(u'"', 0, 0));
    EXPECT_EQ(nonces.size(), 3);
}

TEST_F(SignInFixture, TwitterStopsBeforeTheBrokerWithoutConfirmedCallback)
{
    TwitterSessionClient client(u"ck"_s, u"cs"_s, QUrl(u"https://api.twitter.example"_s), broker, http, settingsContainer,
                                std::make_shared<Platform::FakeClock>(), std::make_shared<Platform::FakeRandom>());
    // The token and its secret are present, so the flag alone has to stop the flow.
    http->Replies[u"/oauth/request_token"_s] = u"oauth_token=RT&oauth_token_secret=RTS&oauth_callback_confirmed=false"_s;
    EXPECT_FALSE(Async::WaitFor(client.LoginAsync({})).has_value());
    // The user must not be sent to the provider's page when the callback was not confirmed.
    EXPECT_TRUE(broker->StartUris.isEmpty());
}

namespace SignInTests {

// A raw HTTP server on 127.0.0.1: answers every request with the given text and keeps what it got.
class CannedServer
{
public:
    explicit CannedServer(QByteArray answer) : _answer(std::move(answer))
    {
        // Port 0 lets the system pick a free port, so several servers can run side by side in one
        // test.
        _server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = _server.nextPendingConnection()) {
                // The socket is also the context object, so the connection goes away with it.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    Received += socket->readAll();
                    // A request may arrive in pieces. The blank line ends its headers, and the
                    // answer waits for that; a body is not waited for.
                    if (!Received.contains("\r\n\r\n"))
                        return;
                    socket->write(_answer);
                    // Closes after the pending answer has been written, which matches the
                    // Connection: close in the canned texts.
                    socket->disconnectFromHost();
                });
            }
        });
    }
    // The port is known after listen has run in the constructor, so addresses can be taken from
    // any constructed server.
    QUrl Url(const QString& path = u"/"_s) const { return QUrl(u"http://127.0.0.1:%1%2"_s.arg(_server.serverPort()).arg(path)); }
    quint16 Port() const { return _server.serverPort(); }
    QByteArray Received;

private:
    QTcpServer _server;
    QByteArray _answer;
};

} // namespace SignInTests

TEST(NetworkSignInHttpClient, RepliesAreCappedRedirectsStayWithTheProviderAndPlainRemoteHttpIsRefused)
{
    NetworkSignInHttpClient client;
    // A reply beyond the cap fails the request.
    CannedServer huge("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 4194304\r\nConnection: close\r\n\r\n"
                      + QByteArray(4194304, ' '));
    EXPECT_THROW(Async::WaitFor(client.GetAsync(huge.Url(), {})), std::runtime_error);
    CannedServer small("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    // The same client still works after the failed request, and plain http is accepted for the
    // local host.
    EXPECT_EQ(Async::WaitFor(client.GetAsync(small.Url(), {})), u"{}"_s);

    // A redirect to another origin does not carry the bearer token there.
    CannedServer elsewhere("HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nstolen");
    CannedServer redirecting("HTTP/1.1 307 Temporary Redirect\r\nLocation: " + elsewhere.Url(u"/collect"_s).toEncoded()
                             + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    try {
        // Both outcomes are accepted, an exception or some other reply. What counts is checked
        // below: the second server was not contacted.
        const QString reply = Async::WaitFor(client.GetAsync(redirecting.Url(), {{"Authorization", "Bearer SECRET"}}));
        EXPECT_NE(reply, u"stolen"_s);
    } catch (const std::runtime_error&) {
    }
    // Shows that the token really was sent to the first server; without this the empty second
    // server would prove nothing.
    EXPECT_TRUE(redirecting.Received.contains("Bearer SECRET"));
    EXPECT_TRUE(elsewhere.Received.isEmpty()) << elsewhere.Received.constData();

    // Codes and tokens go to remote hosts over TLS only.
    try {
        Async::WaitFor(client.PostFormAsync(QUrl(u"http://accounts.example/o/oauth2/token"_s), "code=x", {}));
        ADD_FAILURE() << "a plain remote request was sent";
    } catch (const std::runtime_error& e) {
        // The exact text tells the refusal by the scheme check from an ordinary network failure,
        // which could also be a runtime_error.
        EXPECT_STREQ(e.what(), "A sign-in request must use https.");
    }
}

