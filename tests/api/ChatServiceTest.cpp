// The chat client against a WebSocket server on 127.0.0.1: address building, greeting, commands
// going out and coming in, the queue of messages written while disconnected, and reconnection.
#include "api/chat/ChatService.h"
#include "foundation/infrastructure/ISleeper.h"

#include "AwaitHelper.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API;
using namespace Qorvalynx::API::Chat;

namespace {

// A chat server that greets every client and records what it receives.
class ChatTestServer : public QObject
{
public:
    QWebSocketServer Server{u"test"_s, QWebSocketServer::NonSecureMode};
    QList<QWebSocket*> Clients;
    QList<QUrl> RequestUrls;
    QStringList Received;
    // The limit appears twice, 0 on the user and 300 on the greeting itself, and the connect test
    // expects 300 to win. The user id u1 is what later marks messages as the client's own.
    QString Hello = uR"({"cmd": "hello", "title": "Chat", "user": {"id": "u1", "name": "Me", "maxText": 0}, "loggedIn": true, "maxText": 300})"_s;
    // The authors are u2 and u1, so only the second message belongs to the greeted user. The
    // timestamps matter elsewhere too: 1000 identifies the message that the outgoing commands
    // refer to, and 2000, the newest, is what a reconnect must send as lastTimestamp.
    QString InitialMessages = uR"({"cmd": "messages", "list": [
        {"cmd": "message", "text": "first", "timestamp": 1000, "user": {"id": "u2", "name": "Other"}},
        {"cmd": "message", "text": "mine", "timestamp": 2000, "user": {"id": "u1", "name": "Me"}}]})"_s;
    // Read when a client connects, so a test has to change it, like Hello and InitialMessages,
    // before connecting. With false the connection and its address are still recorded, but nothing
    // is sent.
    bool Greet = true;

    ChatTestServer()
    {
        // Port 0 lets the system pick a free port, which Address reads back afterwards; test runs
        // side by side therefore do not collide.
        EXPECT_TRUE(Server.listen(QHostAddress::LocalHost, 0));
        connect(&Server, &QWebSocketServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the loop takes them until
            // the server returns null. The sockets stay children of the server, and Clients only
            // points at them.
            while (auto* client = Server.nextPendingConnection()) {
                Clients.append(client);
                RequestUrls.append(client->requestUrl());
                connect(client, &QWebSocket::textMessageReceived, this, [this](const QString& text) { Received.append(text); });
                if (Greet) {
                    client->sendTextMessage(Hello);
                    client->sendTextMessage(InitialMessages);
                }
            }
        });
    }

    QString Address() const { return u"ws://127.0.0.1:%1/chat"_s.arg(Server.serverPort()); }
    // Writes to the newest connection, so at least one client must have connected before the call.
    void Send(const QString& text) { Clients.last()->sendTextMessage(text); }
};

// Records every wait and returns at once; after Limit waits it runs Stop (which disposes the chat).
class StoppingSleeper final : public Qorvalynx::Infrastructure::ISleeper
{
public:
    // Milliseconds asked for, in call order. The wait that triggers Stop is included, because
    // SleepAsync records before it compares.
    std::vector<int> Waits;
    size_t Limit = 5;
    // May stay empty, in which case the limit has no effect and waits go on being recorded without
    // end.
    std::function<void()> Stop;

    // There is no co_await in the body, so the wait is over when the call returns and a back-off
    // of seconds costs no test time. Stop runs inside the call, before the waiting code goes on.
    // With Limit 5 the fifth call pushes its duration, sees size 5 and stops.
    QCoro::Task<void> SleepAsync(std::chrono::milliseconds duration) override
    {
        Waits.push_back(int(duration.count()));
        if (Waits.size() >= Limit && Stop)
            Stop();
        co_return;
    }
};

std::shared_ptr<StaticSharedConfigSource> Socket(const QString& address)
{
    auto config = std::make_shared<StaticSharedConfigSource>();
    config->ChatSocketAddress = address;
    return config;
}

// The space in the uuid is deliberate test data: it has to show up as %20 in the server address.
ChatService::Parameters Params()
{
    return {{u"uuid"_s, u"device 1"_s}, {u"channelId"_s, u"42"_s}};
}

// Text that is not a JSON object gives an empty object, so a later lookup yields an empty string
// and the comparison fails without a crash.
QJsonObject Json(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Returns the message of a ChatException, or a null string when the action throws nothing, so
// comparing with an expected text also fails if no error came. Exceptions of other types pass
// through to the test.
QString ChatError(const std::function<void()>& action)
{
    try {
        action();
    } catch (const ChatException& e) {
        return e.Message();
    }
    return {};
}

} // namespace

TEST(ChatServiceTest, ArgumentErrorsAndServerAddress)
{
    auto sleeper = std::make_shared<StoppingSleeper>();
    const auto config = Socket(u"wss://chat.example/socket"_s);
    // Missing parameters as a whole are a different error type from a missing single parameter,
    // which is reported as a ChatException with a text.
    EXPECT_THROW(ChatService(ChannelType::Event, std::nullopt, config, sleeper), std::invalid_argument);
    EXPECT_EQ(ChatError([&] { ChatService(ChannelType::Event, ChatService::Parameters{{u"channelId"_s, u"1"_s}}, config, sleeper); }),
              u"uuid not specified"_s);
    EXPECT_EQ(ChatError([&] { ChatService(ChannelType::Event, ChatService::Parameters{{u"uuid"_s, u"1"_s}}, config, sleeper); }),
              u"channelId not specified"_s);
    auto bad = Params();
    bad.append({u"lastTimestamp"_s, u"abc"_s});
    EXPECT_EQ(ChatError([&] { ChatService(ChannelType::Event, bad, config, sleeper); }), u"lastTimestamp is invalid"_s);
    // The cases are a null address, two schemes that are not WebSocket ones, and a ws address that
    // is refused for its query, since the service appends a query of its own.
    for (const QString& address : {QString(), u"https://chat.example/socket"_s, u"file:///tmp/s"_s, u"ws://chat.example/s?x=1"_s})
        EXPECT_EQ(ChatError([&] { ChatService(ChannelType::Event, Params(), Socket(address), sleeper); }),
                  u"Chat socket url could not be found"_s) << address.toStdString();

    ChatService chat(ChannelType::Formula, Params(), config, sleeper);
    // The caller's parameters come first and in their given order, followed by lastTimestamp,
    // which is 0 while no message is known, and the channel type in lower case.
    EXPECT_EQ(chat.Server().toString(QUrl::FullyEncoded),
              u"wss://chat.example/socket?uuid=device%201&channelId=42&lastTimestamp=0&channelType=formula"_s);
    EXPECT_EQ(chat.ConnectionStatus(), ConnectionStatus::Disconnected);
    EXPECT_TRUE(chat.IsDeactivated());
    // This is the limit in force before any greeting has arrived.
    EXPECT_EQ(chat.MaxTextLength(), 160);
}

TEST(ChatServiceTest, TheSocketRunsOverTlsUnlessItIsLoopback)
{
    auto sleeper = std::make_shared<StoppingSleeper>();
    // A plain address from the service is taken as its TLS form.
    ChatService remote(ChannelType::Event, Params(), Socket(u"ws://chat.example/socket"_s), sleeper);
    EXPECT_EQ(remote.Server().scheme(), u"wss"_s);
    EXPECT_TRUE(remote.ChatSocket().startsWith(u"wss://chat.example/socket"_s)) << remote.ChatSocket().toStdString();
    ChatService port80(ChannelType::Event, Params(), Socket(u"ws://chat.example:80/socket"_s), sleeper);
    // QUrl reports -1 when no port is written. Port 80 belongs to the plain scheme, so it must go
    // when the scheme becomes wss, leaving the TLS default of 443.
    EXPECT_EQ(port80.Server().port(), -1);
    // Both the numeric address and the host name count as loopback. Nothing needs to listen on
    // port 9, because only the constructed address is looked at.
    for (const QString& local : {u"ws://127.0.0.1:9/chat"_s, u"ws://localhost:9/chat"_s}) {
        ChatService chat(ChannelType::Event, Params(), Socket(local), sleeper);
        EXPECT_EQ(chat.Server().scheme(), u"ws"_s) << local.toStdString();
    }
}

TEST(ChatServiceTest, ConnectReadsTheGreetingAndInitialMessages)
{
    ChatTestServer server;
    auto sleeper = std::make_shared<StoppingSleeper>();
    ChatService chat(ChannelType::Event, Params(), Socket(server.Address()), sleeper);
    QList<std::pair<ConnectionStatus, ConnectionStatus>> statuses;
    // Connected before ConnectAsync starts, otherwise the change from Disconnected to Connecting
    // would be missed.
    QObject::connect(&chat, &ChatService::ConnectionStatusChanged, [&](ConnectionStatus o, ConnectionStatus n) { statuses.append({o, n}); });
    int received = 0;
    QObject::connect(&chat, &ChatService::MessageReceived, [&](MessagePtr) { ++received; });

    // The checks below run without further waiting, so the task may complete only once the
    // greeting and the first message list have both been handled.
    QorvTest::AwaitTask(chat.ConnectAsync());
    EXPECT_EQ(chat.ConnectionStatus(), ConnectionStatus::Connected);
    EXPECT_FALSE(chat.IsDeactivated());
    EXPECT_EQ(server.RequestUrls.value(0).query(QUrl::FullyEncoded), u"uuid=device%201&channelId=42&lastTimestamp=0&channelType=event"_s);
    EXPECT_EQ(statuses, (QList<std::pair<ConnectionStatus, ConnectionStatus>>{
                            {ConnectionStatus::Disconnected, ConnectionStatus::Connecting},
                            {ConnectionStatus::Connecting, ConnectionStatus::Connected}}));
    EXPECT_EQ(chat.MaxTextLength(), 300);
    EXPECT_TRUE(chat.IsUserLoggedIn());
    ASSERT_TRUE(chat.User());
    EXPECT_EQ(chat.User()->Name, u"Me"_s);
    ASSERT_TRUE(chat.InitialMessages());
    ASSERT_EQ(chat.InitialMessages()->size(), 2);
    EXPECT_FALSE(chat.InitialMessages()->at(0)->IsFromThisUser);
    EXPECT_TRUE(chat.InitialMessages()->at(1)->IsFromThisUser);
    // The initial messages are announced through the signal as well as being kept in
    // InitialMessages.
    EXPECT_EQ(received, 2);
    // The exception is thrown inside the task; AwaitTask rethrows it here, where ChatError can
    // catch it.
    EXPECT_EQ(ChatError([&] { QorvTest::AwaitTask(chat.ConnectAsync()); }), u"Already connected"_s);
    chat.Dispose();
    EXPECT_EQ(chat.ConnectionStatus(), ConnectionStatus::Disconnected);
}

TEST(ChatServiceTest, GreetingLimits)
{
    struct Case { QString hello; int limit; };
    // In order: 0 counts as no limit and leaves the default 160; a limit on the greeting is used;
    // a limit on the user is used when the greeting has none; with 200 on the user and 250 on the
    // greeting, 250 wins.
    const Case cases[] = {
        {uR"({"cmd": "hello", "maxText": 0})"_s, 160},
        {uR"({"cmd": "hello", "maxText": 300})"_s, 300},
        {uR"({"cmd": "hello", "user": {"id": "u", "maxText": 200}})"_s, 200},
        {uR"({"cmd": "hello", "user": {"id": "u", "maxText": 200}, "maxText": 250})"_s, 250},
    };
    for (const auto& c : cases) {
        ChatTestServer server;
        server.Hello = c.hello;
        ChatService chat(ChannelType::Event, Params(), Socket(server.Address()), std::make_shared<StoppingSleeper>());
        QorvTest::AwaitTask(chat.ConnectAsync());
        EXPECT_EQ(chat.MaxTextLength(), c.limit) << c.hello.toStdString();
        // None of these greetings has a loggedIn field, so even the two that carry a user leave
        // the client logged out.
        EXPECT_FALSE(chat.IsUserLoggedIn());
    }
}

TEST(ChatServiceTest, CommandsGoOutAsJson)
{
    ChatTestServer server;
    ChatService chat(ChannelType::Event, Params(), Socket(server.Address()), std::make_shared<StoppingSleeper>());
    QorvTest::AwaitTask(chat.ConnectAsync());
    int queued = 0;
    QObject::connect(&chat, &ChatService::MessageQueuedForSending, [&](MessagePtr m) {
        ++queued;
        EXPECT_TRUE(m->IsLocalMessage && m->IsFromThisUser);
    });

    // This is the message from u2 with timestamp 1000, the values that the expected commands below
    // contain.
    const MessagePtr other = chat.InitialMessages()->at(0);
    auto image = std::make_shared<ChatImage>();
    image->Url = u"https://img.example/a.png"_s;
    image->Thumbnail = u"https://img.example/a_t.png"_s;
    chat.SendMessage(u"  hello  "_s);
    // Only spaces and no picture: nothing is sent and no queued signal is raised. The call before
    // it shows that surrounding spaces are trimmed.
    chat.SendMessage(u"   "_s);
    // A picture makes a message worth sending without text, and the null string goes out as an
    // empty one.
    chat.SendMessage(QString(), image);
    chat.UpvoteMessage(other);
    chat.DeleteMessage(other);
    chat.ReportMessage(other);
    chat.PermabanMessage(other);
    chat.UnbanUser(other->User);
    chat.UpvoteMessage(nullptr);
    // Nine calls are made above, but the blank message and the null vote produce nothing, which
    // leaves seven commands.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Received.size() >= 7; }, 5000));
    const QStringList expected{
        uR"({"cmd":"message","image":null,"text":"hello"})"_s,
        uR"({"cmd":"message","image":{"Url":"https://img.example/a.png","Thumbnail":"https://img.example/a_t.png"},"text":""})"_s,
        uR"({"cmd":"upvote-message","timestamp":1000})"_s,
        uR"({"cmd":"remove-message","timestamp":1000})"_s,
        uR"({"cmd":"report","timestamp":1000,"user":{"id":"u2","name":"Other"}})"_s,
        uR"({"cmd":"permaban","timestamp":1000,"user":{"id":"u2","name":"Other"}})"_s,
        uR"({"cmd":"unban","user":{"id":"u2","name":"Other"}})"_s,
    };
    // The raw text is compared, so key order and the explicit null for a missing image are part of
    // the check, as is the sending order.
    EXPECT_EQ(server.Received, expected);
    // Only the text and the picture message raise the signal; votes, removals, reports and bans do
    // not.
    EXPECT_EQ(queued, 2);
}

TEST(ChatServiceTest, CommandsComeIn)
{
    ChatTestServer server;
    // A list command without its list must still complete the connection, giving an initial list
    // that is present but empty.
    server.InitialMessages = uR"({"cmd": "messages"})"_s;
    ChatService chat(ChannelType::Event, Params(), Socket(server.Address()), std::make_shared<StoppingSleeper>());
    QorvTest::AwaitTask(chat.ConnectAsync());
    ASSERT_TRUE(chat.InitialMessages());
    EXPECT_TRUE(chat.InitialMessages()->isEmpty());

    QList<MessagePtr> deleted;
    QList<qint64> upvoted;
    QStringList reported, errors;
    QObject::connect(&chat, &ChatService::MessageDeleted, [&](MessagePtr m) { deleted.append(m); });
    QObject::connect(&chat, &ChatService::MessageUpvoted, [&](auto vote) { upvoted.append(vote->Timestamp); });
    QObject::connect(&chat, &ChatService::UserReported, [&](auto user) { reported.append(user->Name); });
    QObject::connect(&chat, &ChatService::Error, [&](const QString& text) { errors.append(text); });

    server.Send(uR"({"cmd": "message", "text": "a", "timestamp": 10})"_s);
    // The picture keeps its https address while the thumbnail with a script scheme is dropped, so
    // one bad address does not cost the message or the other address.
    server.Send(uR"({"cmd": "message", "text": "b", "timestamp": 20, "image": {"url": "https://img.example/b.png", "thumbnail": "javascript:x"}})"_s);
    // This and the next two frames are no JSON, an unknown command and an array instead of an
    // object. They must be passed over quietly: the commands after them still work, and errors
    // ends up with the server's own text alone.
    server.Send(u"not json"_s);
    server.Send(uR"({"cmd": "dance"})"_s);
    server.Send(u"[1, 2]"_s);
    server.Send(uR"({"cmd": "remove-message", "timestamp": 10})"_s);
    server.Send(uR"({"cmd": "upvote-message", "timestamp": 20})"_s);
    // A report without a user has no one to name and raises no signal, so only Rude from the next
    // frame is collected.
    server.Send(uR"({"cmd": "report", "timestamp": 20})"_s);
    server.Send(uR"({"cmd": "report", "timestamp": 20, "user": {"id": "x", "name": "Rude"}})"_s);
    server.Send(uR"({"cmd": "error", "text": "Too fast"})"_s);
    // The error frame was sent last and frames arrive in order, so once it is seen all earlier
    // ones have been handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 5000));

    // Two messages came in and the one with timestamp 10 was removed, leaving b.
    ASSERT_EQ(chat.Messages().size(), 1);
    EXPECT_EQ(chat.Messages().at(0)->Text, u"b"_s);
    ASSERT_TRUE(chat.Messages().at(0)->Image);
    EXPECT_EQ(chat.Messages().at(0)->Image->Url, u"https://img.example/b.png"_s);
    EXPECT_TRUE(chat.Messages().at(0)->Image->Thumbnail.isNull());
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted.at(0)->Text, u"a"_s);
    EXPECT_EQ(upvoted, QList<qint64>{20});
    EXPECT_EQ(reported, QStringList{u"Rude"_s});
    EXPECT_EQ(errors, QStringList{u"Too fast"_s});
}

TEST(ChatServiceTest, MessagesWrittenWhileDisconnectedGoFirstAfterConnecting)
{
    ChatTestServer server;
    ChatService chat(ChannelType::Event, Params(), Socket(server.Address()), std::make_shared<StoppingSleeper>());
    // A vote needs a live connection and fails at once, whereas the message written next is kept
    // until there is one.
    EXPECT_EQ(ChatError([&] { chat.UpvoteMessage(std::make_shared<MessageCommand>()); }), u"Not connected"_s);
    chat.SendMessage(u"early"_s);
    QorvTest::AwaitTask(chat.ConnectAsync());
    chat.SendMessage(u"later"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Received.size() >= 2; }, 5000));
    EXPECT_EQ(Json(server.Received.at(0)).value(u"text"_s).toString(), u"early"_s);
    EXPECT_EQ(Json(server.Received.at(1)).value(u"text"_s).toString(), u"later"_s);
}

TEST(ChatServiceTest, ARefusedServerIsRetriedAfter1_3_7_7Seconds)
{
    // Listening and closing again yields a port number that was free a moment ago, so connecting
    // to it is refused quickly.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close(); // nothing listens there any more

    auto sleeper = std::make_shared<StoppingSleeper>();
    ChatService chat(ChannelType::Event, Params(), Socket(u"ws://127.0.0.1:%1/chat"_s.arg(port)), sleeper);
    int connectErrors = 0;
    QObject::connect(&chat, &ChatService::ChatConnectError, [&](const QString&) { ++connectErrors; });
    // Nothing ever answers on this port, so the retries end only through this call. It runs inside
    // the fifth wait, and ConnectAsync then has to finish without an exception, which AwaitTask
    // would pass on.
    sleeper->Stop = [&] { chat.Dispose(false); };
    QorvTest::AwaitTask(chat.ConnectAsync());
    // The delay grows from one to three to seven seconds and then stays there; the list has five
    // entries because Limit is 5.
    EXPECT_EQ(sleeper->Waits, (std::vector<int>{1000, 3000, 7000, 7000, 7000}));
    // Each failed attempt reports one error and is followed by one wait, so both counts agree.
    EXPECT_EQ(connectErrors, 5);
    EXPECT_EQ(chat.ConnectionStatus(), ConnectionStatus::Disconnected);
}

TEST(ChatServiceTest, AClosedSocketReconnectsAfterTheLastMessage)
{
    ChatTestServer server;
    ChatService chat(ChannelType::Event, Params(), Socket(server.Address()), std::make_shared<StoppingSleeper>());
    // Activate gives no task to await, so the connection is observed by polling the status.
    chat.Activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return chat.ConnectionStatus() == ConnectionStatus::Connected; }, 5000));
    server.Clients.last()->close();
    // The server notes one address per connection, so a second entry means that the client came
    // back by itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.RequestUrls.size() == 2; }, 5000));
    EXPECT_TRUE(server.RequestUrls.at(1).query().contains(u"lastTimestamp=2000"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return chat.ConnectionStatus() == ConnectionStatus::Connected; }, 5000));

    chat.Deactivate();
    EXPECT_TRUE(chat.IsDeactivated());
    // The sleeper returns at once, so an unwanted reconnect would reach the server well within
    // this time.
    QTest::qWait(50);
    EXPECT_EQ(server.RequestUrls.size(), 2);
}

TEST(ChatServiceTest, AServerThatNeverGreetsIsRetried)
{
    ChatTestServer server;
    server.Greet = false;
    auto sleeper = std::make_shared<StoppingSleeper>();
    sleeper->Limit = 2;
    ChatService chat(ChannelType::Event, Params(), Socket(server.Address()), sleeper);
    // Has to be set before connecting. It keeps each silent attempt short, since the server
    // accepts the socket and then says nothing.
    chat.GreetingTimeout = std::chrono::milliseconds(20);
    QString lastError;
    QObject::connect(&chat, &ChatService::ChatConnectError, [&](const QString& error) { lastError = error; });
    sleeper->Stop = [&] { chat.Dispose(false); };
    QorvTest::AwaitTask(chat.ConnectAsync());
    EXPECT_EQ(sleeper->Waits, (std::vector<int>{1000, 3000}));
    // Unlike a refused connection, both attempts do reach the server. The first fails and waits
    // 1000, the second fails and waits 3000, and Stop in that second wait prevents a third.
    EXPECT_EQ(server.RequestUrls.size(), 2);
    EXPECT_FALSE(lastError.isEmpty());
    EXPECT_EQ(chat.ConnectionStatus(), ConnectionStatus::Disconnected);
}
