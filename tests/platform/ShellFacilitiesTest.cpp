#include "foundation/async/WaitFor.h"
#include "platform/desktop/DesktopAnalyticsClient.h"
#include "platform/desktop/DesktopPushChannelManager.h"
#include "platform/desktop/DesktopWebAuthenticationBroker.h"
#include "platform/desktop/LoopbackHttpListener.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QFileInfo>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "common/FileModes.h"

using namespace Qorvalynx;
using namespace Qorvalynx::Platform;
using namespace Qt::StringLiterals;

namespace ShellFacilitiesTests {

// Status stays 0 when the connection ended without an HTTP answer, because the missing attribute
// converts to 0. The push channel test relies on this for an oversized body.
struct HttpAnswer
{
    int Status = 0;
    QByteArray Body;
};

// Sends a request to the loopback endpoint and waits for its answer.
HttpAnswer SendLoopbackRequest(const QUrl& url, const QByteArray& method = "GET", const QByteArray& body = {},
                               const QList<QPair<QByteArray, QByteArray>>& headers = {})
{
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    for (const auto& [n, v] : headers)
        request.setRawHeader(n, v);
    QNetworkReply* reply = network.sendCustomRequest(request, method, body);
    // The reply is passed as a parameter, which the coroutine copies into its own frame; a capture
    // would stay in the temporary lambda object.
    Async::WaitFor([](QNetworkReply* r) -> QCoro::Task<> { co_await r; }(reply));
    // Status and body are copied out here because the reply belongs to `network` and does not
    // survive the return from this function.
    HttpAnswer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    reply->deleteLater();
    return answer;
}

// What the socket receives up to the end of the answer's first line, or until the connection
// closes. The endpoint runs on this thread: wait with the event loop running, never blocking it.
QByteArray ReadAnswer(QTcpSocket& socket)
{
    QByteArray answer;
    (void)QTest::qWaitFor([&] {
        answer += socket.readAll();
        return answer.contains("\r\n") || socket.state() == QAbstractSocket::UnconnectedState;
    }, 5000);
    // The last read picks up bytes that arrived together with the close. After a time-out the
    // result is whatever came so far, perhaps nothing.
    return answer + socket.readAll();
}

// Sends raw request text on a plain socket and returns the status of the answer (0: none, the
// connection closed).
int SendRawRequest(quint16 port, const QByteArray& text)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // -1 means the connection was never made, which keeps it apart from 0, a connection closed
    // without an answer.
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000))
        return -1;
    socket.write(text);
    const QByteArray answer = ReadAnswer(socket);
    // "HTTP/1.1 421 ..." splits at the spaces, and the second part is the status. Without a
    // complete first line there are fewer than two parts, and the result is 0.
    const QList<QByteArray> statusLine = answer.left(answer.indexOf("\r\n")).split(' ');
    return statusLine.size() >= 2 ? statusLine[1].toInt() : 0;
}

} // namespace ShellFacilitiesTests

using namespace ShellFacilitiesTests;

TEST(DesktopWebAuthenticationBroker, RedirectWithTheRightStateEndsTheRun)
{
    QList<HttpAnswer> answers;
    DesktopWebAuthenticationBroker broker([&](const QUrl& start) {
        // The "browser": a forged answer first, then the provider's redirect with the state it was given.
        const QString state = QUrlQuery(start).queryItemValue(u"state"_s);
        EXPECT_EQ(state.size(), 32);
        const QUrl redirect(QUrlQuery(start).queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded));
        // Deferred so that the launcher returns first and the run can start waiting. `redirect`
        // and `state` are copied because they are locals of the launcher, which has ended by then;
        // `answers` lives in the test and is taken by reference.
        QTimer::singleShot(0, [=, &answers] {
            answers.append(SendLoopbackRequest(QUrl(redirect.toString() + u"/?code=forged&state=wrong"_s)));
            answers.append(SendLoopbackRequest(QUrl(redirect.toString() + u"/?code=abc&state="_s + state)));
        });
        return true;
    });
    // With true the session adds a state of its own to the start address: `start` below carries
    // only redirect_uri, yet the launcher finds a state in it.
    auto session = broker.CreateSession(QUrl(u"http://127.0.0.1"_s), true);
    const QUrl redirect = session->RedirectUri();
    EXPECT_EQ(redirect.host(), u"127.0.0.1"_s);
    EXPECT_GT(redirect.port(), 0);
    // The redirect address is a query value here, so its reserved characters are percent-encoded;
    // the launcher decodes them again.
    const QUrl start(u"https://accounts.example/o/oauth2/auth?redirect_uri="_s + QString::fromLatin1(QUrl::toPercentEncoding(redirect.toString())));
    const WebAuthenticationResult result = Async::WaitFor(session->AuthenticateAsync(start, {}));
    EXPECT_EQ(result.ResponseStatus, WebAuthenticationStatus::Success);
    EXPECT_TRUE(result.ResponseData.contains(u"code=abc"_s)) << result.ResponseData.toStdString();
    // One answer is enough to ask for: the second request ends the run, and WaitFor may return
    // before its answer has been added to the list.
    ASSERT_GE(answers.size(), 1);
    EXPECT_EQ(answers[0].Status, 400);
}

TEST(DesktopWebAuthenticationBroker, ARedirectFilterKeepsTheRunWaitingForItsOwnAnswer)
{
    QList<HttpAnswer> answers;
    DesktopWebAuthenticationBroker broker([&](const QUrl&) { return true; });
    auto session = broker.CreateSession(QUrl(u"http://127.0.0.1"_s), false);
    const QString base = session->RedirectUri().toString();
    // This session was created without a state, so the filter tells its own answer from others:
    // only pairs whose oauth_token is RT end the run.
    session->SetRedirectFilter([](const QUrlQuery& pairs) { return pairs.queryItemValue(u"oauth_token"_s) == u"RT"_s; });
    QTimer::singleShot(0, [&] {
        // A stray request (another page, another sign-in) first: turned away, the run goes on.
        answers.append(SendLoopbackRequest(QUrl(base + u"/?oauth_token=OTHER&oauth_verifier=X"_s)));
        answers.append(SendLoopbackRequest(QUrl(base + u"/?oauth_token=RT&oauth_verifier=V"_s)));
    });
    const WebAuthenticationResult result = Async::WaitFor(session->AuthenticateAsync(QUrl(u"https://api.example/oauth/authenticate"_s), {}));
    EXPECT_EQ(result.ResponseStatus, WebAuthenticationStatus::Success);
    EXPECT_TRUE(result.ResponseData.contains(u"oauth_verifier=V"_s)) << result.ResponseData.toStdString();
    ASSERT_EQ(answers.size(), 2);
    // The stray request gets 400 and leaves the run waiting; the matching one after it gets 200
    // and supplies the result.
    EXPECT_EQ(answers[0].Status, 400);
    EXPECT_EQ(answers[1].Status, 200);
}

TEST(DesktopWebAuthenticationBroker, FragmentPairsArePostedNeverPutInAnAddress)
{
    HttpAnswer page;
    HttpAnswer posted;
    // Declared before the broker because the launcher refers to it. It is filled by CreateSession
    // further down, before AuthenticateAsync calls the launcher.
    std::shared_ptr<IWebAuthenticationSession> session;
    DesktopWebAuthenticationBroker broker([&](const QUrl& start) {
        // Taken from the start address, since the posted pairs have to carry the state this run
        // was given.
        const QByteArray state = QUrlQuery(start).queryItemValue(u"state"_s).toLatin1();
        // The "browser": the provider's redirect with its pairs in the fragment reaches the listener
        // as a bare address; the relay page then posts the pairs.
        QTimer::singleShot(0, [&, state] {
            page = SendLoopbackRequest(session->RedirectUri());
            posted = SendLoopbackRequest(QUrl(session->RedirectUri().toString() + u"/"_s), "POST",
                                         "access_token=T0KEN&expires_in=5&state=" + state,
                                         {{"Content-Type", "application/x-www-form-urlencoded"}});
        });
        return true;
    });
    session = broker.CreateSession(QUrl(u"http://127.0.0.1"_s), true);
    const WebAuthenticationResult result = Async::WaitFor(session->AuthenticateAsync(QUrl(u"https://f.example/dialog"_s), {}));
    EXPECT_EQ(result.ResponseStatus, WebAuthenticationStatus::Success);
    EXPECT_TRUE(result.ResponseData.contains(u"access_token=T0KEN"_s)) << result.ResponseData.toStdString();
    // The bare address is answered with the relay page and doesn't end the run; the result comes
    // from the post that follows.
    EXPECT_EQ(page.Status, 200);
    // The page takes the pairs out of the address bar and the history entry and posts them in a body.
    EXPECT_TRUE(page.Body.contains("history.replaceState"));
    EXPECT_TRUE(page.Body.contains("method: \"POST\""));
    // Moving on to an address that carries the pairs would put the token back into the history.
    // The script isn't run here, so the text of the page is checked.
    EXPECT_FALSE(page.Body.contains("location.replace"));
    EXPECT_EQ(posted.Status, 200);
}

TEST(DesktopWebAuthenticationBroker, TimeOrCancellationEndsTheRun)
{
    // The launcher reports success but nothing ever answers, so the run ends after 50 ms. A
    // time-out is reported as UserCancel, the same status as a cancellation.
    DesktopWebAuthenticationBroker broker([](const QUrl&) { return true; }, std::chrono::milliseconds(50));
    auto session = broker.CreateSession(QUrl(u"http://127.0.0.1"_s), false);
    EXPECT_EQ(Async::WaitFor(session->AuthenticateAsync(QUrl(u"https://f.example/"_s), {})).ResponseStatus,
              WebAuthenticationStatus::UserCancel);

    Async::CancellationTokenSource cancel;
    // Cancelled before the run begins: it has to notice a token that is already cancelled and not
    // only wait for a later signal. This broker has no short time-out to end the run instead.
    cancel.Cancel();
    DesktopWebAuthenticationBroker slow([](const QUrl&) { return true; });
    auto second = slow.CreateSession(QUrl(u"http://127.0.0.1"_s), false);
    EXPECT_EQ(Async::WaitFor(second->AuthenticateAsync(QUrl(u"https://f.example/"_s), cancel.Token())).ResponseStatus,
              WebAuthenticationStatus::UserCancel);

    // A launcher that returns false means that no browser was opened. That gives ErrorHttp,
    // distinct from the UserCancel of a run nobody finished.
    DesktopWebAuthenticationBroker noBrowser([](const QUrl&) { return false; });
    auto third = noBrowser.CreateSession(QUrl(u"http://127.0.0.1"_s), false);
    EXPECT_EQ(Async::WaitFor(third->AuthenticateAsync(QUrl(u"https://f.example/"_s), {})).ResponseStatus, WebAuthenticationStatus::ErrorHttp);
}

TEST(DesktopWebAuthenticationBroker, ARequestArrivingAfterTheSessionEndedNeverReachesIt)
{
    // The listener outlives its session until the event loop turns: a request already on its
    // way then is answered without the session.
    DesktopWebAuthenticationBroker broker([](const QUrl&) { return true; });
    auto session = broker.CreateSession(QUrl(u"http://127.0.0.1"_s), false);
    const quint16 port = quint16(session->RedirectUri().port());
    ASSERT_GT(port, 0);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000));
    QTest::qWait(100); // the listener takes the connection
    socket.write("GET /?code=late HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n");
    // Sends the bytes without going back to the event loop, so the listener has had no chance to
    // read them when the session is destroyed on the next line.
    socket.flush();
    session.reset();
    const QByteArray answer = ReadAnswer(socket);
    // Not found, or the connection closed with the listener: never the session's answer.
    EXPECT_FALSE(answer.startsWith("HTTP/1.1 200")) << answer.constData();
}

TEST(DesktopPushChannel, OnlyPostsToTheSecretPathReachTheHandlers)
{
    DesktopPushChannelManager manager;
    auto channel = Async::WaitFor(manager.CreatePushNotificationChannelForApplicationAsync());
    // A second request gives back the same channel, so the address handed out before stays in use.
    EXPECT_EQ(Async::WaitFor(manager.CreatePushNotificationChannelForApplicationAsync()), channel);
    const QUrl address(channel->Uri());
    EXPECT_EQ(address.host(), u"127.0.0.1"_s);
    // 6 is the length of "/push/"; at least 32 characters that can't be guessed follow it.
    EXPECT_GE(address.path().size(), 6 + 32);

    QList<QPair<PushNotificationType, QString>> received;
    QObject::connect(channel.get(), &IPushNotificationChannel::PushNotificationReceived, [&](PushNotificationReceivedEventArgs* args) {
        // Type and text are copied into the list, so the checks at the end don't depend on the
        // event arguments.
        received.append({args->NotificationType, args->Content});
        args->Cancel = true;
    });
    EXPECT_EQ(SendLoopbackRequest(address, "POST", "<sync>", {{"X-Notification-Type", "raw"}}).Status, 200);
    // Same host and port with another path: only the secret part differs, and the answer is 404.
    QUrl other = address;
    other.setPath(u"/push/guess"_s);
    EXPECT_EQ(SendLoopbackRequest(other, "POST", "<sync>", {{"X-Notification-Type", "raw"}}).Status, 404);
    // Knowing the path isn't enough; a GET on it is turned away with 405.
    EXPECT_EQ(SendLoopbackRequest(address, "GET").Status, 405);
    // A request under another name than 127.0.0.1:<port> (a rebound web page's) reaches nothing.
    EXPECT_EQ(SendRawRequest(quint16(address.port()), "POST " + address.path().toLatin1() + " HTTP/1.1\r\nHost: evil.example:"
                                 + QByteArray::number(address.port()) + "\r\nX-Notification-Type: raw\r\nContent-Length: 6\r\n\r\n<sync>"),
              421);
    // The path and method are right, but an unknown notification type is refused and not passed on
    // as some default.
    EXPECT_EQ(SendLoopbackRequest(address, "POST", "x", {{"X-Notification-Type", "mystery"}}).Status, 400);
    // An oversized body is refused (413, or the connection closed while the client still sends).
    const int oversized = SendLoopbackRequest(address, "POST", QByteArray(200 * 1024, 'x'), {{"X-Notification-Type", "raw"}}).Status;
    EXPECT_TRUE(oversized == 413 || oversized == 0) << oversized;
    // Of the six requests sent, only the first reached the handler.
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].first, PushNotificationType::Raw);
    EXPECT_EQ(received[0].second, u"<sync>"_s);
}

TEST(LoopbackHttpListener, AnswersOnlyRequestsAddressedToItsOwnName)
{
    int handled = 0;
    LoopbackHttpListener listener([&](const LoopbackHttpListener::Request&) {
        ++handled;
        return LoopbackHttpListener::Response{200, "text/plain", "ok"};
    });
    ASSERT_TRUE(listener.Listen());
    const QByteArray port = QByteArray::number(listener.Port());
    // A web page that reached the port under another name (DNS rebinding) is refused.
    for (const QByteArray& host : QList<QByteArray>{QByteArray("attacker.example:") + port, QByteArray("localhost:") + port,
                                                    QByteArray("127.0.0.1"), QByteArray()}) {
        const QByteArray header = host.isNull() ? QByteArray() : "Host: " + host + "\r\n";
        EXPECT_EQ(SendRawRequest(listener.Port(), "GET / HTTP/1.1\r\n" + header + "\r\n"), 421) << host.constData();
    }
    // The refusals come before the handler runs, so a handler doesn't need to check the name
    // itself.
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(SendRawRequest(listener.Port(), "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + port + "\r\n\r\n"), 200);
    EXPECT_EQ(handled, 1);
}

TEST(LoopbackHttpListener, CapsItsConnectionsAndDropsIdleOnes)
{
    LoopbackHttpListener listener([](const LoopbackHttpListener::Request&) { return LoopbackHttpListener::Response{}; });
    // A short limit, so that idle connections are dropped well within the waits of 5 s below.
    listener.SetIdleTimeout(300);
    ASSERT_TRUE(listener.Listen());
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    // Four more than the cap. None of them sends anything, so the listener sees them all as idle.
    for (int i = 0; i < LoopbackHttpListener::MaxConnections + 4; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QHostAddress::LocalHost, listener.Port());
    }
    // The ones beyond the cap are closed at once.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Exactly the four surplus sockets have to be closed, while the others are still within
        // their idle time.
        return std::count_if(idle.begin(), idle.end(), [](const auto& s) { return s->state() == QAbstractSocket::UnconnectedState; }) == 4;
    }, 5000));
    EXPECT_EQ(listener.OpenConnections(), LoopbackHttpListener::MaxConnections);
    // After the idle time-out every silent one is gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener.OpenConnections() == 0; }, 5000)) << listener.OpenConnections();
    // The listener's count falls as soon as it lets go of a connection. The clients notice only
    // when their sockets process the close, hence this separate wait.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return std::all_of(idle.begin(), idle.end(), [](const auto& s) { return s->state() == QAbstractSocket::UnconnectedState; });
    }, 5000));
    // And the endpoint serves again.
    EXPECT_EQ(SendRawRequest(listener.Port(), "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(listener.Port()) + "\r\n\r\n"), 200);
}

TEST(DesktopAnalyticsClient, RecordsLocallyWithoutAnAddressAndRefusesPlainRemoteHttp)
{
    QTemporaryDir dir;
    // The folder `a` doesn't exist yet; the client has to create it before it can write the file.
    const QString file = dir.filePath(u"a/analytics.jsonl"_s);
    DesktopAnalyticsClient client(QUrl(u"http://analytics.example/collect"_s), file);
    // Plain http to a remote host isn't accepted for posting, but the events sent below are still
    // recorded in memory and in the file.
    EXPECT_FALSE(client.IsPosting());
    client.SendEvent(u"First Install"_s, u"Desktop"_s, u""_s, 1);
    client.SendException(u"boom"_s, false);
    ASSERT_EQ(client.Recorded().size(), 2);
    EXPECT_TRUE(client.Recorded()[0].contains("\"category\":\"First Install\""));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Each record is one line, so two line breaks stand for the event and the exception.
    EXPECT_EQ(written.readAll().count('\n'), 2);
    // The record is the user's own: an owner-only folder and file.
    EXPECT_EQ(Qorvalynx::Tests::FileMode(file), 0600);
    EXPECT_EQ(Qorvalynx::Tests::FileMode(dir.filePath(u"a"_s)), 0700);
    // The same client posts when the address is https, or plain http to the loopback address.
    EXPECT_TRUE(DesktopAnalyticsClient(QUrl(u"https://analytics.example/collect"_s), {}).IsPosting());
    EXPECT_TRUE(DesktopAnalyticsClient(QUrl(u"http://127.0.0.1:9/collect"_s), {}).IsPosting());
}
