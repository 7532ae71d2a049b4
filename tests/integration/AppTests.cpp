/*
 * Sends plain HTTP requests to the sample service and checks status codes and bodies for
 * application information, login, registration, profiles, votes and the development push. Several
 * tests chain requests: a URL or id taken from one reply goes into the next request, so an early
 * failure has to stop the test. Most replies are inspected as JSON values, while votes go through
 * the record reader. The push test also plays the receiving device with a small server of its own.
 */
#include "SampleServiceFixture.h"

#include "api/json/JsonRecord.h"
#include "api/model/Event.h"
#include "api/model/EventList.h"
#include "api/model/Vote.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API;
using namespace Qorvalynx::API::Model;
using Json = nlohmann::json;

namespace Qorvalynx::Tests {

namespace {
// Parses without exceptions: a malformed body gives a discarded value, for which the type checks
// in the tests are false.
Json Parse(const QByteArray& body)
{
    return Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
}
} // namespace

TEST_F(SampleServiceTest, ApplicationInformationPointsAtFeedsTheServiceServes)
{
    const auto reply = Get(u"/app/info/desktop/100/4"_s);
    ASSERT_EQ(reply.Status, 200);
    const Json info = Parse(reply.Body);
    // Has to stop the test on failure, since looking up a key in something other than an object
    // throws.
    ASSERT_TRUE(info.is_object());
    // The service speaks plain HTTP, so both switches are off and the feed addresses below use
    // that scheme.
    EXPECT_EQ(info["ssl"]["important"], false);
    EXPECT_EQ(info["ssl"]["normal"], false);
    EXPECT_TRUE(info["rss"]["lastPublished"].is_number_integer());
    EXPECT_LE(info["rss"]["lastPublished"].get<qint64>(), Now());

    // The address is taken from the reply and fetched as it stands, which proves that the
    // advertised feed is really served.
    const QUrl rss(QString::fromStdString(info["rss"]["url"].get<std::string>()));
    ASSERT_TRUE(rss.isValid());
    EXPECT_EQ(rss.scheme(), u"http"_s);
    EXPECT_EQ(rss.host(), u"127.0.0.1"_s);
    const auto feed = GetUrl(rss);
    ASSERT_EQ(feed.Status, 200);
    EXPECT_TRUE(feed.Body.contains("<rss version=\"2.0\">"));
    EXPECT_EQ(feed.Body.count("<item>"), 5);

    QUrl atom(QString::fromStdString(info["newsRss"]["url"].get<std::string>()));
    EXPECT_EQ(info["newsRss"]["excludeTags"].size(), 2u);
    // Three pages hold five entries each. Page 4 is past the end and still answers 200 with a
    // valid but empty feed.
    for (int page = 1; page <= 4; ++page) {
        QUrl paged = atom;
        paged.setQuery(u"paged="_s + QString::number(page));
        const auto editorial = GetUrl(paged);
        ASSERT_EQ(editorial.Status, 200);
        EXPECT_TRUE(editorial.Body.contains("http://www.w3.org/2005/Atom"));
        EXPECT_EQ(editorial.Body.count("<entry>"), page <= 3 ? 5 : 0) << page;
    }
}

TEST_F(SampleServiceTest, LoginAcceptsTheTestAccountOnly)
{
    const auto& options = Server().Options();
    const auto ok = Post(u"/auth/v1/login"_s,
                         QByteArray::fromStdString(Json{{"email", options.LoginEmail.toStdString()},
                                                        {"password", options.LoginPassword.toStdString()}}
                                                       .dump()));
    ASSERT_EQ(ok.Status, 200);
    const Json account = Parse(ok.Body);
    for (const char* key : {"id", "username", "email", "fullName", "token"})
        EXPECT_TRUE(account[key].is_string()) << key;

    // One field is wrong at a time: first the password, then the address. Both are refused with
    // the same status and a message.
    for (const auto& body : {Json{{"email", options.LoginEmail.toStdString()}, {"password", "wrong"}},
                             Json{{"email", "someone@else.test"}, {"password", options.LoginPassword.toStdString()}}}) {
        const auto refused = Post(u"/auth/v1/login"_s, QByteArray::fromStdString(body.dump()));
        EXPECT_EQ(refused.Status, 401);
        EXPECT_TRUE(Parse(refused.Body)["message"].is_string());
    }
    // A body that is not JSON is a bad request, which is kept apart from refused credentials.
    EXPECT_EQ(Post(u"/auth/v1/login"_s, "not json").Status, 400);
}

TEST_F(SampleServiceTest, AccountRegistrationAnswersAnAccountOrFieldErrors)
{
    // The three fields are all invalid, so three errors come back in one reply; the second one
    // belongs to the email.
    const auto errors = Post(u"/auth/v1/register"_s, R"({"fullName": "", "email": "nope", "password": "123"})");
    EXPECT_EQ(errors.Status, 422);
    const Json list = Parse(errors.Body);
    ASSERT_TRUE(list.is_array());
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1]["property"], "email");

    const auto created = Post(u"/auth/v1/register"_s, R"({"fullName": "Ana", "email": "ana@x.test", "password": "secret1"})");
    ASSERT_EQ(created.Status, 200);
    EXPECT_TRUE(Parse(created.Body)["token"].is_string());
    // The service remembers the first registration, so the same address is refused the second
    // time.
    const auto twice = Post(u"/auth/v1/register"_s, R"({"fullName": "Ana", "email": "ana@x.test", "password": "secret1"})");
    EXPECT_EQ(twice.Status, 422);
}

TEST_F(SampleServiceTest, RegistrationAnswersAProfileThatProfileSyncAndNicknameKnow)
{
    // Null and an empty list are told apart here: leagues is null and must be missing from the
    // sync reply, while teams has a value that must come back unchanged.
    const QByteArray body = R"({"uuid": "device-1", "registrationId": null, "deviceType": "desktop", "version": 1,
        "muteUntil": 0, "events": [5], "mutedEvents": [], "teams": [2001], "leagues": null, "players": [],
        "pinnedLeagues": [], "tileEvents": [], "notifications": {}, "language": "en", "sdk": "linux", "mcc": 0,
        "timezone": 0, "devMod": "", "sync": false, "provider": null})";
    const auto reply = Post(u"/app/register"_s, body);
    ASSERT_EQ(reply.Status, 200);
    const Json profile = Parse(reply.Body);
    ASSERT_TRUE(profile["id"].is_string());
    // A newly registered device is the one device of its profile.
    EXPECT_EQ(profile["devicesToSync"], Json::array({"device-1"}));
    const QString id = QString::fromStdString(profile["id"].get<std::string>());

    EXPECT_EQ(Parse(Get(u"/user/"_s + id + u"/profile"_s).Body)["id"], profile["id"]);
    const Json sync = Parse(Get(u"/user/"_s + id + u"/sync"_s).Body);
    EXPECT_EQ(sync["teams"], Json::array({2001}));
    EXPECT_FALSE(sync.contains("leagues")); // sent as null
    EXPECT_EQ(Get(u"/user/unknown/profile"_s).Status, 404);

    const auto nickname = Post(u"/user/"_s + id + u"/nickname"_s, R"({"nickname": "Ace"})");
    EXPECT_EQ(nickname.Status, 200);
    EXPECT_FALSE(Parse(nickname.Body).empty());
    // An empty nickname is a bad request for a known profile, whereas a valid nickname for an
    // unknown profile is not found.
    EXPECT_EQ(Post(u"/user/"_s + id + u"/nickname"_s, R"({"nickname": ""})").Status, 400);
    EXPECT_EQ(Post(u"/user/unknown/nickname"_s, R"({"nickname": "Ace"})").Status, 404);
    // Without a uuid there is no device to register.
    EXPECT_EQ(Post(u"/app/register"_s, R"({"version": 1})").Status, 400);
    EXPECT_EQ(Post(u"/app/feedback"_s, R"({"uuid": "device-1", "feedback": "Nice"})").Status, 200);
}

TEST_F(SampleServiceTest, AVoteCountsOncePerDeviceAndShowsInTheDetails)
{
    // The vote needs an event that exists, so the first live football match is used.
    const auto live = ReadRecord<EventList>(Get(u"/list/live/football"_s).Body);
    ASSERT_TRUE(live);
    const QString id = QString::number(live->ToFlatList().front()->Id);
    const auto first = ReadRecord<Vote>(Post(u"/event/"_s + id + u"/vote"_s, R"({"uuid": "d1", "vote": "X"})").Body);
    ASSERT_TRUE(first);
    const auto second = ReadRecord<Vote>(Post(u"/event/"_s + id + u"/vote"_s, R"({"uuid": "d1", "vote": "X"})").Body);
    ASSERT_TRUE(second);
    // The same device repeats its vote and the count stays. A second device then raises it by
    // exactly one: n, n, n + 1.
    EXPECT_EQ(second->VoteX, first->VoteX);
    const auto third = ReadRecord<Vote>(Post(u"/event/"_s + id + u"/vote"_s, R"({"uuid": "d2", "vote": "X"})").Body);
    ASSERT_TRUE(third);
    EXPECT_EQ(*third->VoteX, *first->VoteX + 1);
    // Event 1 does not exist, and "7" is not a choice that can be voted for; the two cases answer
    // differently.
    EXPECT_EQ(Post(u"/event/1/vote"_s, R"({"uuid": "d1", "vote": "1"})").Status, 404);
    EXPECT_EQ(Post(u"/event/"_s + id + u"/vote"_s, R"({"uuid": "d1", "vote": "7"})").Status, 400);
}

TEST_F(SampleServiceTest, TheDevelopmentPushNeedsTheTokenTheServiceMade)
{
    // A device's push channel: a loopback endpoint that counts what reaches it.
    QTcpServer channel;
    // Port 0 lets the system pick a free port, so the registration body can be built only after
    // this call.
    ASSERT_TRUE(channel.listen(QHostAddress::LocalHost, 0));
    QByteArray delivered;
    // The handlers run on the test's own thread, while an event loop is turning; the waits further
    // down give them that chance. The socket is the context object of the inner connection, so the
    // handler goes away with it.
    QObject::connect(&channel, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = channel.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [&delivered, socket] {
                delivered += socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
    });
    // The registration id is the address of the local channel, and that is where an accepted push
    // has to arrive.
    const QByteArray registration = R"({"uuid": "device-push", "registrationId": "http://127.0.0.1:)" + QByteArray::number(channel.serverPort())
        + R"(/push/secret"})";
    ASSERT_EQ(Post(u"/app/register"_s, registration).Status, 200);

    EXPECT_EQ(Server().PushToken().size(), 32);
    QNetworkAccessManager nam;
    // Keeps requests to the loopback address from going through a proxy configured for the
    // application.
    nam.setProxy(QNetworkProxy::NoProxy);
    auto push = [&](const QByteArray& token) {
        QNetworkRequest request(Url(u"/dev/push?type=raw"_s));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain"));
        // A null token leaves the header out entirely, which tests a missing token separately from
        // a wrong one.
        if (!token.isNull())
            request.setRawHeader("X-Push-Token", token);
        return Await(nam.post(request, QByteArray("<sync>")));
    };
    EXPECT_EQ(push(QByteArray()).Status, 403);
    EXPECT_EQ(push("0123456789abcdef0123456789abcdef").Status, 403);
    // The first 31 of the 32 characters are right, so a comparison that accepts a prefix would let
    // this through.
    EXPECT_EQ(push(Server().PushToken().toLatin1().left(31)).Status, 403);
    // Leaves time for a push that was let through by mistake to arrive before the channel is found
    // empty.
    QTest::qWait(100);
    EXPECT_TRUE(delivered.isEmpty());

    const auto accepted = push(Server().PushToken().toLatin1());
    EXPECT_EQ(accepted.Status, 200);
    EXPECT_EQ(Parse(accepted.Body)["channels"], 1);
    // The delivery travels over its own connection and may come after the reply to the push, so it
    // is awaited for up to five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return delivered.contains("<sync>"); }, 5000));
    EXPECT_TRUE(delivered.contains("X-Notification-Type: raw"));

    // A token chosen at start is the one required.
    SampleService::SampleServerOptions options;
    options.PushToken = u"chosen"_s;
    SampleService::SampleServer chosen(options);
    EXPECT_EQ(chosen.PushToken(), u"chosen"_s);
    // Dispatch hands the request to the server directly, without a socket. This call has no
    // headers and is refused; the next one differs in the token alone and is accepted.
    EXPECT_EQ(chosen.Dispatch("POST", u"/dev/push"_s, "x", u"http://127.0.0.1:1"_s, QUrlQuery(u"type=raw"_s)).Status, 403);
    EXPECT_EQ(chosen.Dispatch("POST", u"/dev/push"_s, "x", u"http://127.0.0.1:1"_s, QUrlQuery(u"type=raw"_s),
                              {{"x-push-token", "chosen"}}).Status,
              200);
}

} // namespace Qorvalynx::Tests
