#include <gtest/gtest.h>

#include "foundation/http/HttpHelper.h"
#include "foundation/infrastructure/Exceptions.h"
#include "platform/fakes/FakeRandom.h"
#include "platform/fakes/FakeSleeper.h"
#include "platform/fakes/FakeTimerFactory.h"

#include <QBuffer>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QFile>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Qorvalynx::Infrastructure::ArgumentException;
using Qorvalynx::Infrastructure::HttpHelper;
using Qorvalynx::Infrastructure::HttpMethod;
using Qorvalynx::Platform::FakeRandom;
using Qorvalynx::Platform::FakeSleeper;
using Qorvalynx::Platform::FakeTimerFactory;
using StatusCode = QHttpServerResponder::StatusCode;

namespace {

// A raw server on 127.0.0.1 whose connections each follow the next step of a script:
// answer with a status (then close), close at once, or never answer.
class ScriptedTcpServer : public QObject
{
public:
    // Answer500 replies once request bytes arrive, Close produces a network error without a single
    // reply byte, and Hang leaves the client waiting until one of its own limits ends the attempt.
    enum class Step { Answer500, Close, Hang };

    // Each connection takes one step from the script, and once that is used up the second argument
    // applies. With {Answer500} and Close, the first connection gets a 500 and all later ones are
    // closed.
    explicit ScriptedTcpServer(QList<Step> script, Step otherwise) : _script(std::move(script)), _otherwise(otherwise)
    {
        // Port 0 lets the system pick a free port, which Url reads back, so servers in parallel
        // tests do not collide.
        _server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&_server, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so the loop takes them until
            // none is left.
            while (QTcpSocket* socket = _server.nextPendingConnection()) {
                const Step step = _script.isEmpty() ? _otherwise : _script.takeFirst();
                ++connections;
                if (step == Step::Close) {
                    socket->abort();
                    socket->deleteLater();
                } else if (step == Step::Answer500) {
                    // The socket is also the context object of the connection, so the lambda
                    // cannot run after the socket is gone.
                    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                        socket->readAll();
                        socket->write("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 4\r\n"
                                      "Connection: close\r\n\r\nfail");
                        socket->disconnectFromHost();
                    });
                } else {
                    // Nothing reads from or closes a held socket. It belongs to the TCP server, so
                    // it stays open until this object is destroyed.
                    _held.append(socket);
                }
            }
        });
    }

    QUrl Url(const QString& path = u"/"_s) const
    {
        return QUrl(u"http://127.0.0.1:%1%2"_s.arg(_server.serverPort()).arg(path));
    }

    // Counts connections, not attempts; the client's network stack may connect more than once
    // within one attempt.
    int connections = 0;

private:
    QTcpServer _server;
    QList<Step> _script;
    Step _otherwise;
    QList<QTcpSocket*> _held;
};

// QCoro::waitFor never returns when the task fails: wait through a wrapper that keeps the error.
HttpHelper::Response WaitRethrowing(QCoro::Task<HttpHelper::Response> task)
{
    std::exception_ptr error;
    // The wrapper turns a failure into a normal completion, which lets waitFor return. It captures
    // by reference, which works because the coroutine finishes before this function returns.
    auto wrapper = [&]() -> QCoro::Task<HttpHelper::Response> {
        try {
            co_return co_await task;
        } catch (...) {
            error = std::current_exception();
        }
        // This empty response merely completes the wrapper; the caller does not see it, because
        // the stored error is thrown again.
        co_return HttpHelper::Response();
    };
    auto result = QCoro::waitFor(wrapper());
    if (error)
        std::rethrow_exception(error);
    return result;
}

// Members are destroyed in reverse order, so the helper goes first, while the server and the fakes
// it uses still exist. Tests replace the helper when they need other limits, a fresh sleeper or
// real random numbers.
class HttpHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sleeper = std::make_shared<FakeSleeper>();
        random = std::make_shared<FakeRandom>();
        timers = std::make_shared<FakeTimerFactory>();
        helper = std::make_unique<HttpHelper>(sleeper, random, timers);

        // The number in the path becomes the status of the reply. Hits are counted under one name
        // whatever the status, so requests for 500 and 503 add up in the same counter.
        server.route(u"/status/<arg>"_s, [this](int status, const QHttpServerRequest& request) {
            ++hits[u"status"_s];
            lastBody = request.body();
            lastMethod = request.method();
            return QHttpServerResponse(u"status body"_s.toUtf8(), static_cast<StatusCode>(status));
        });
        server.route(u"/size/<arg>"_s, [this](int bytes) {
            ++hits[u"size"_s];
            return QHttpServerResponse(QByteArray(bytes, 'x'), StatusCode::Ok);
        });
        // The first hit gets 503 and later ones 200. The position is kept in hits, so clearing
        // that map makes the route fail once more.
        server.route(u"/flaky"_s, [this] {
            const int hit = ++hits[u"flaky"_s];
            return QHttpServerResponse(QByteArray("ok"), hit == 1 ? StatusCode::ServiceUnavailable : StatusCode::Ok);
        });
        port = server.listen(QHostAddress::LocalHost, 0);
        ASSERT_GT(port, 0);
    }

    QUrl Url(const QString& path) const { return QUrl(u"http://127.0.0.1:%1%2"_s.arg(port).arg(path)); }

    // Gives the recorded waits as plain millisecond numbers, in the order in which they were asked
    // for.
    std::vector<int> Waits() const
    {
        std::vector<int> result;
        for (auto wait : sleeper->Waits())
            result.push_back(int(wait.count()));
        return result;
    }

    // Runs the event loop until the condition holds.
    static bool Until(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

    QHttpServer server;
    quint16 port = 0;
    QHash<QString, int> hits;
    QByteArray lastBody;
    QHttpServerRequest::Method lastMethod{};
    std::shared_ptr<FakeSleeper> sleeper;
    std::shared_ptr<FakeRandom> random;
    std::shared_ptr<FakeTimerFactory> timers;
    std::unique_ptr<HttpHelper> helper;
};

} // namespace

TEST_F(HttpHelperTest, GetAnsweredWith500MakesThreeAttemptsWithGrowingWaits)
{
    // The waits run from their lowest to their highest values with the jitter.
    for (const bool highest : {false, true}) {
        *random = highest ? FakeRandom(&FakeRandom::Highest) : FakeRandom();
        // A new sleeper starts with no recorded waits, and the helper is rebuilt because the old
        // one still holds the previous sleeper.
        sleeper = std::make_shared<FakeSleeper>();
        helper = std::make_unique<HttpHelper>(sleeper, random, timers);
        hits.clear();
        const auto response = QCoro::waitFor(helper->GetRequestAsync(Url(u"/status/500"_s)));
        ASSERT_NE(response, nullptr);
        EXPECT_EQ(response->StatusCode, 500);
        // When the attempts run out, the caller gets the last reply with its status and body, not
        // a null response.
        EXPECT_EQ(response->Content, "status body");
        EXPECT_EQ(hits[u"status"_s], 3);
        // Three attempts have two waits between them and none after the last. The first spans 1500
        // to 1999 ms and the second twice that base, 3000 to 3999, depending on the jitter.
        EXPECT_EQ(Waits(), highest ? std::vector<int>({1999, 3999}) : std::vector<int>({1500, 3000}));
        EXPECT_EQ(helper->RunningRequests(), 0);
    }
}

TEST_F(HttpHelperTest, RealRandomWaitsStayInTheirRanges)
{
    // Without a random source the helper falls back to one of its own, so just the ranges can be
    // checked. The sleeper is still the fake one.
    helper = std::make_unique<HttpHelper>(sleeper, nullptr, timers);
    QCoro::waitFor(helper->GetRequestAsync(Url(u"/status/502"_s)));
    const auto waits = Waits();
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_GE(waits[0], 1500);
    EXPECT_LE(waits[0], 1999);
    EXPECT_GE(waits[1], 3000);
    EXPECT_LE(waits[1], 3999);
}

TEST_F(HttpHelperTest, SuccessAnd404EndAfterOneAttemptAndARetryCanSucceed)
{
    const auto notFound = QCoro::waitFor(helper->GetRequestAsync(Url(u"/status/404"_s)));
    ASSERT_NE(notFound, nullptr);
    EXPECT_EQ(notFound->StatusCode, 404);
    // A 404 is a final answer: it is returned at once, with one hit and no wait.
    EXPECT_EQ(hits[u"status"_s], 1);
    EXPECT_TRUE(Waits().empty());

    const auto flaky = QCoro::waitFor(helper->GetRequestAsync(Url(u"/flaky"_s)));
    ASSERT_NE(flaky, nullptr);
    EXPECT_EQ(flaky->StatusCode, 200);
    EXPECT_EQ(flaky->Content, "ok");
    EXPECT_EQ(hits[u"flaky"_s], 2);
    // The 503 costs one wait of 1500 ms before the second attempt succeeds. The 404 request before
    // it left no wait in the list.
    EXPECT_EQ(Waits(), std::vector<int>({1500}));
}

TEST_F(HttpHelperTest, AReplyLargerThanTheLimitIsNotReadNorAskedForAgain)
{
    EXPECT_EQ(helper->Limits().MaxReplySize, Qorvalynx::Infrastructure::ReplyLimits::DefaultMaxReplySize);
    helper = std::make_unique<HttpHelper>(sleeper, random, timers,
                                          Qorvalynx::Infrastructure::ReplyLimits{1024 * 1024, std::chrono::seconds(30)});
    // Up to the limit a reply is read whole, also when it arrives in many pieces.
    const auto within = QCoro::waitFor(helper->GetRequestAsync(Url(u"/size/%1"_s.arg(1024 * 1024))));
    ASSERT_NE(within, nullptr);
    EXPECT_EQ(within->Content, QByteArray(1024 * 1024, 'x'));
    // A larger one (its length is announced) ends the request with no reply and no retry.
    hits.clear();
    // 3 * 1024 * 1024 bytes exceed the limit of 1024 * 1024. The same request would bring the same
    // size again, so this failure is not retried, unlike a 500.
    EXPECT_EQ(QCoro::waitFor(helper->GetRequestAsync(Url(u"/size/%1"_s.arg(3 * 1024 * 1024)))), nullptr);
    EXPECT_EQ(hits[u"size"_s], 1);
    EXPECT_TRUE(Waits().empty());
    EXPECT_EQ(helper->RunningRequests(), 0);
}

TEST_F(HttpHelperTest, PostIsNotRepeatedAndSendsItsText)
{
    // Zero still means one attempt, so the request is sent once and its 500 is returned directly.
    helper->SetNumberOfRetries(0);
    const auto response = QCoro::waitFor(helper->PostRequestAsync(Url(u"/status/500"_s), u"{\"a\":\"é\"}"_s));
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->StatusCode, 500);
    EXPECT_EQ(hits[u"status"_s], 1);
    EXPECT_TRUE(Waits().empty());
    EXPECT_EQ(lastMethod, QHttpServerRequest::Method::Post);
    // The accented letter takes two bytes in UTF-8, so comparing bytes also checks the encoding of
    // the body.
    EXPECT_EQ(lastBody, u"{\"a\":\"é\"}"_s.toUtf8());

    // An empty text is content too.
    const auto empty = QCoro::waitFor(helper->PostRequestAsync(Url(u"/status/200"_s), u""_s));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->StatusCode, 200);
    // An empty but non-null text is accepted as content, while a null one is refused as an
    // argument error.
    EXPECT_TRUE(lastBody.isEmpty());
}

TEST_F(HttpHelperTest, AnAttemptWithoutAnswerIsAbortedAtItsLimitAndRetried)
{
    ScriptedTcpServer silent({}, ScriptedTcpServer::Step::Hang);
    auto task = helper->GetRequestAsync(silent.Url());
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // Both conditions are needed before the timer fires: the limit must be running and the
        // connection accepted. The count is compared with >= because one attempt may open more
        // than one connection.
        ASSERT_TRUE(Until([&] { return timers->ActiveTimers().size() == 1 && silent.connections >= attempt; }))
            << "attempt " << attempt << " timers " << timers->ActiveTimers().size() << " connections "
            << silent.connections << " created " << timers->CreatedCount();
        auto* timer = timers->ActiveTimers().front();
        EXPECT_EQ(timer->Interval(), std::chrono::milliseconds(HttpHelper::DefaultTimeout));
        EXPECT_TRUE(timer->IsSingleShot());
        // Firing the timer stands for the time limit running out, so the test does not wait for
        // the real duration.
        timer->Fire();
        // A wait follows the first and second attempts. The third is the last, so waiting for
        // another entry here would time out.
        if (attempt < 3) {
            ASSERT_TRUE(Until([&] { return int(sleeper->Waits().size()) == attempt; }));
        }
    }
    ASSERT_TRUE(Until([&] { return task.isReady(); }));
    // No attempt received any reply, so the result is null, in contrast to a request that ends
    // with a 500.
    EXPECT_EQ(QCoro::waitFor(task), nullptr);
    EXPECT_EQ(Waits(), std::vector<int>({1500, 3000}));
    EXPECT_EQ(helper->RunningRequests(), 0);
}

TEST_F(HttpHelperTest, AReplyOfAnEarlierAttemptOutlivesLaterNetworkErrors)
{
    using Step = ScriptedTcpServer::Step;
    ScriptedTcpServer server500({Step::Answer500}, Step::Close);
    // The first attempt gets a 500 and the later ones find the connection closed. The helper has
    // to remember the 500, or the caller would lose the one answer there was.
    const auto response = QCoro::waitFor(helper->GetRequestAsync(server500.Url()));
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->StatusCode, 500);
    // Three attempts: two waits. (Qt itself may reconnect once within an attempt.)
    EXPECT_EQ(Waits(), std::vector<int>({1500, 3000}));

    // A POST whose one attempt fails completes with none, not with an error.
    ScriptedTcpServer closing({}, Step::Close);
    EXPECT_EQ(QCoro::waitFor(helper->PostRequestAsync(closing.Url(), u"x"_s, 0)), nullptr);
    // Still the two waits of the GET: the single POST attempt added none.
    EXPECT_EQ(Waits().size(), 2u);
}

TEST_F(HttpHelperTest, ANinthConcurrentRequestWaitsForAFreeSlot)
{
    ScriptedTcpServer silent({}, ScriptedTcpServer::Step::Hang);
    std::vector<QCoro::Task<HttpHelper::Response>> tasks;
    // Each request gets one attempt, so an aborted one ends for good and gives up its slot instead
    // of trying again.
    for (int i = 0; i < 9; ++i)
        tasks.push_back(helper->GetRequestAsync(silent.Url(u"/%1"_s.arg(i)), 1));
    QTest::qWait(50);
    EXPECT_EQ(helper->RunningRequests(), 8);
    // A timer is created for each attempt that starts, so eight timers show that the ninth request
    // has not begun.
    EXPECT_EQ(timers->CreatedCount(), 8);
    EXPECT_FALSE(tasks[8].isReady());

    // The first request ends (aborted at its limit): its slot goes to the ninth.
    timers->ActiveTimers().front()->Fire();
    // Two things must have happened: the first task is finished, and a ninth timer shows that the
    // waiting request took over the slot. The running count is therefore 8 again.
    ASSERT_TRUE(Until([&] { return tasks[0].isReady() && timers->CreatedCount() == 9; }));
    EXPECT_EQ(helper->RunningRequests(), 8);
    EXPECT_EQ(QCoro::waitFor(tasks[0]), nullptr);

    // Each round fires the active timers, and the short wait lets the event loop deal with the
    // aborted requests before the next round. The loop ends when no timer was left to fire.
    while (timers->FireAll() > 0)
        QTest::qWait(1);
    ASSERT_TRUE(Until([&] { return std::all_of(tasks.begin(), tasks.end(), [](auto& t) { return t.isReady(); }); }));
    EXPECT_EQ(helper->RunningRequests(), 0);
}

TEST_F(HttpHelperTest, ArgumentErrorsFailBeforeAnythingIsSent)
{
    const auto buffer = std::make_shared<QBuffer>();
    // Each case breaks one argument and names the message and parameter expected for it. DELETE is
    // a specified method that the helper does not support, which is a different error from an
    // unspecified one.
    const struct
    {
        QUrl uri;
        HttpMethod method;
        QString post;
        std::shared_ptr<QIODevice> put;
        const char* message;
        QString parameter;
    } cases[] = {
        {QUrl(), HttpMethod::Get(), {}, nullptr, "The uri must be specified.", u"uri"_s},
        {Url(u"/status/200"_s), HttpMethod(), {}, nullptr, "The HTTP method must be specified.", u"httpMethod"_s},
        {Url(u"/status/200"_s), HttpMethod::Delete(), {}, nullptr, "Method not supported: DELETE.", u"httpMethod"_s},
        {Url(u"/status/200"_s), HttpMethod::Post(), QString(), nullptr, "No post content specified for POST request.",
         u"postContent"_s},
        {Url(u"/status/200"_s), HttpMethod::Put(), {}, nullptr, "No put content specified for PUT request.",
         u"putContent"_s},
    };
    for (const auto& c : cases) {
        try {
            // The error travels through the task, so the plain wait would not return here; the
            // wrapper hands it on to the catch below.
            WaitRethrowing(helper->SendHttpRequestAsync(c.uri, c.method, c.post, c.put));
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const ArgumentException& error) {
            // Just the start of the text is compared, which leaves room for details after the
            // message. The parameter name is checked separately.
            EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QString::fromUtf8(c.message))) << error.what();
            EXPECT_EQ(error.ParamName(), c.parameter);
        }
    }
    // No request reached the server, and the failed calls left no slot occupied.
    EXPECT_TRUE(hits.isEmpty());
    EXPECT_EQ(helper->RunningRequests(), 0);
}

TEST_F(HttpHelperTest, AttemptsAreBoundToEachRequest)
{
    // A negative count is refused and leaves the previous setting in force.
    EXPECT_THROW(helper->SetNumberOfRetries(-1), Qorvalynx::Infrastructure::ArgumentOutOfRangeException);
    EXPECT_EQ(helper->NumberOfRetries(), HttpHelper::DefaultNumberOfRetries);

    // A GET started with three attempts keeps them when a POST with one starts meanwhile.
    auto get = helper->GetRequestAsync(Url(u"/status/500"_s));
    // The number is changed while the GET is under way. It must affect the POST that starts next
    // but not the GET.
    helper->SetNumberOfRetries(0);
    auto post = helper->PostRequestAsync(Url(u"/status/503"_s), u"x"_s);
    QCoro::waitFor(post);
    QCoro::waitFor(get);
    // Three hits from the GET plus one from the POST.
    EXPECT_EQ(hits[u"status"_s], 4);

    hits.clear();
    for (const int retries : {0, 1}) {
        helper->SetNumberOfRetries(retries);
        QCoro::waitFor(helper->GetRequestAsync(Url(u"/status/500"_s)));
    }
    // The number counts attempts in total, with a minimum of one: both 0 and 1 give a single
    // attempt, so the two requests make 2 hits.
    EXPECT_EQ(hits[u"status"_s], 2);
}

TEST_F(HttpHelperTest, PutHasNoTimeLimitAndSendsTheStream)
{
    server.route(u"/put"_s, QHttpServerRequest::Method::Put, [this](const QHttpServerRequest& request) {
        lastBody = request.body();
        return QHttpServerResponse(StatusCode::Created);
    });
    auto body = std::make_shared<QBuffer>();
    body->setData("stream content");
    // The helper reads the body from this device, so it is opened for reading before it is handed
    // over.
    body->open(QIODevice::ReadOnly);
    const auto response = QCoro::waitFor(helper->PutRequestAsync(Url(u"/put"_s), body));
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->StatusCode, 201);
    EXPECT_EQ(lastBody, "stream content");
    // No timer was created, so a long upload is not cut off by the limit that applies to a GET.
    EXPECT_EQ(timers->CreatedCount(), 0);
}

TEST_F(HttpHelperTest, ARedirectIsFollowedOnlyWithinItsOrigin)
{
    // Another origin: the same host on another port.
    QHttpServer elsewhere;
    int elsewhereHits = 0;
    QByteArray elsewhereBody;
    elsewhere.route(u"/collect"_s, [&](const QHttpServerRequest& request) {
        ++elsewhereHits;
        elsewhereBody = request.body();
        return QHttpServerResponse(QByteArray("stolen"));
    });
    const quint16 elsewherePort = elsewhere.listen(QHostAddress::LocalHost, 0);
    ASSERT_GT(elsewherePort, 0);
    const QByteArray away = "http://127.0.0.1:" + QByteArray::number(elsewherePort) + "/collect";
    server.route(u"/away"_s, [away] {
        // Status 307 asks the client to repeat the same method with the same body, so following it
        // would deliver the POST content to the other port.
        QHttpServerResponse response(QHttpServerResponse::StatusCode::TemporaryRedirect);
        response.setHeader("Location", away);
        return response;
    });
    server.route(u"/near"_s, [] {
        QHttpServerResponse response(QHttpServerResponse::StatusCode::TemporaryRedirect);
        // A relative location resolves against the request's own address and so stays within the
        // origin.
        response.setHeader("Location", "/status/200");
        return response;
    });

    // A login's password in a POST body is not sent on to another host; the attempt fails.
    EXPECT_EQ(QCoro::waitFor(helper->PostRequestAsync(Url(u"/away"_s), u"{\"password\":\"secret\"}"_s, 0)), nullptr);
    EXPECT_EQ(QCoro::waitFor(helper->GetRequestAsync(Url(u"/away"_s), 1)), nullptr);
    // Neither the POST nor the GET reached the other server, so the redirect was stopped before a
    // second request went out.
    EXPECT_EQ(elsewhereHits, 0);
    EXPECT_TRUE(elsewhereBody.isEmpty());

    const auto near = QCoro::waitFor(helper->GetRequestAsync(Url(u"/near"_s), 1));
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(near->StatusCode, 200);
    // The one hit comes from the redirect within the origin; the two refused requests did not
    // touch this route.
    EXPECT_EQ(hits[u"status"_s], 1);
}

TEST_F(HttpHelperTest, AReplyBeyondTheSizeCapFailsItsAttempt)
{
    // With a cap of 1024 bytes, the reply of 4096 fails and the one of 512 passes whole.
    helper = std::make_unique<HttpHelper>(sleeper, random, timers, Qorvalynx::Infrastructure::ReplyLimits{1024, std::chrono::seconds(30)});
    server.route(u"/big"_s, [] { return QHttpServerResponse(QByteArray(4096, 'x')); });
    server.route(u"/small"_s, [] { return QHttpServerResponse(QByteArray(512, 'x')); });
    EXPECT_EQ(QCoro::waitFor(helper->GetRequestAsync(Url(u"/big"_s), 1)), nullptr);
    const auto small = QCoro::waitFor(helper->GetRequestAsync(Url(u"/small"_s), 1));
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->Content.size(), 512);
    EXPECT_EQ(helper->RunningRequests(), 0);
}

TEST_F(HttpHelperTest, APutThatStopsTransferringIsAbortedAfterItsTransferTimeOut)
{
    // A PUT has no limit on its whole length, but a silent one does not hold its slot for ever.
    helper = std::make_unique<HttpHelper>(sleeper, random, timers,
                                          Qorvalynx::Infrastructure::ReplyLimits{Qorvalynx::Infrastructure::ReplyLimits::DefaultMaxReplySize, 200ms});
    ScriptedTcpServer silent({}, ScriptedTcpServer::Step::Hang);
    auto body = std::make_shared<QBuffer>();
    body->setData("picture");
    body->open(QIODevice::ReadOnly);
    auto task = helper->PutRequestAsync(silent.Url(u"/upload"_s), body, 1);
    // The 200 ms limit runs in real time here, well within the 5 seconds that Until allows.
    ASSERT_TRUE(Until([&] { return task.isReady(); })) << "the PUT is still waiting";
    EXPECT_EQ(QCoro::waitFor(task), nullptr);
    // The factory made no timer, so the abort came from the transfer limit and not from the limit
    // on a whole attempt.
    EXPECT_EQ(timers->CreatedCount(), 0);
    EXPECT_EQ(helper->RunningRequests(), 0);
}

TEST_F(HttpHelperTest, AnUntrustedCertificateIsRefused)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    // The directory comes from a macro set by the build and is joined to the file name at compile
    // time.
    QFile certificateFile(QStringLiteral(QORV_PLATFORM_FIXTURES "/self-signed-127.0.0.1.crt"));
    QFile keyFile(QStringLiteral(QORV_PLATFORM_FIXTURES "/self-signed-127.0.0.1.key"));
    ASSERT_TRUE(certificateFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(certificateFile.readAll()));
    // The key type is stated explicitly, so a replacement for the key file has to be an RSA key as
    // well.
    configuration.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
    QSslServer tls;
    tls.setSslConfiguration(configuration);
    ASSERT_TRUE(tls.listen(QHostAddress::LocalHost, 0));
    int handshakes = 0;
    int requests = 0;
    QObject::connect(&tls, &QSslServer::pendingConnectionAvailable, [&] {
        while (QTcpSocket* socket = tls.nextPendingConnection()) {
            ++handshakes;
            // Runs when decrypted data arrives, so the counter rises if the client sends its
            // request in spite of the certificate.
            QObject::connect(socket, &QTcpSocket::readyRead, [&requests, socket] {
                socket->readAll();
                ++requests;
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
            });
        }
    });

    // The server's certificate is valid for 127.0.0.1 but signed by nobody the client trusts.
    const auto response =
        QCoro::waitFor(helper->GetRequestAsync(QUrl(u"https://127.0.0.1:%1/"_s.arg(tls.serverPort())), 1));
    EXPECT_EQ(response, nullptr);
    // The client gives up during the handshake, so the request itself, with its path and headers,
    // is not sent.
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(helper->RunningRequests(), 0);
}

TEST(HttpHelperQuery, ParseQueryStringKeepsOrderAndRepeatedNames)
{
    // Blank text and a null string both give an empty collection, not an error.
    EXPECT_TRUE(HttpHelper::ParseQueryString(u"  "_s).IsEmpty());
    EXPECT_TRUE(HttpHelper::ParseQueryString(QString()).IsEmpty());

    const auto launch = HttpHelper::ParseQueryString(u"openTarget=details&openId=42"_s);
    ASSERT_EQ(launch.Count(), 2);
    EXPECT_EQ(launch.Entries()[0], (QPair<QString, QString>(u"openTarget"_s, u"details"_s)));
    EXPECT_EQ(launch.Entries()[1], (QPair<QString, QString>(u"openId"_s, u"42"_s)));
    // Names are looked up without regard to case, while the entries keep their original spelling.
    EXPECT_EQ(launch.Get(u"OPENTARGET"_s), u"details"_s);

    // Covers a leading question mark, a repeated name, a name without a value, and both ways to
    // write a space, %20 and the plus sign.
    const auto repeated = HttpHelper::ParseQueryString(u"?b=2&a=1&b=3&c&d=x%20y+z"_s);
    EXPECT_EQ(repeated.GetValues(u"b"_s), (QStringList{u"2"_s, u"3"_s}));
    // Get joins the values of a repeated name with a comma, in order of appearance; GetValues
    // keeps them apart.
    EXPECT_EQ(repeated.Get(u"b"_s), u"2,3"_s);
    // Entries are not grouped by name: a keeps its place between the two values of b.
    EXPECT_EQ(repeated.Entries()[1].first, u"a"_s);
    EXPECT_EQ(repeated.Get(u"c"_s), u""_s);
    EXPECT_EQ(repeated.Get(u"d"_s), u"x y z"_s);
    // A null result marks a name that does not occur.
    EXPECT_TRUE(repeated.Get(u"missing"_s).isNull());
}
