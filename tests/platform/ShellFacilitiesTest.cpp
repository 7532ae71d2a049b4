#include "foundation/async/WaitFor.h"
#include "platform/desktop/DesktopAnalyticsClient.h"
#include "platform/desktop/DesktopPushChannelManager.h"
#include "platform/desktop/DesktopWebAuthenticationBroker.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace Qorvalynx;
using namespace Qorvalynx::Platform;
using namespace Qt::StringLiterals;

namespace ShellFacilitiesTests {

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
    Async::WaitFor([](QNetworkReply* r) -> QCoro::Task<> { co_await r; }(reply));
    HttpAnswer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    reply->deleteLater();
    return answer;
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
        QTimer::singleShot(0, [=, &answers] {
            answers.append(SendLoopbackRequest(QUrl(redirect.toString() + u"/?code=forged&state=wrong"_s)));
            answers.append(SendLoopbackRequest(QUrl(redirect.toString() + u"/?code=abc&state="_s + state)));
        });
        return true;
    });
    auto session = broker.CreateSession(QUrl(u"http://127.0.0.1"_s), true);
    const QUrl redirect = session->RedirectUri();
    EXPECT_EQ(redirect.host(), u"127.0.0.1"_s);
    EXPECT_GT(redirect.port(), 0);
    const QUrl start(u"https://accounts.example/o/oauth2/auth?redirect_uri="_s + QString::fromLatin1(QUrl::toPercentEncoding(redirect.toString())));
    const WebAuthenticationResult result = Async::WaitFor(session->AuthenticateAsync(start, {}));
    EXPECT_EQ(result.ResponseStatus, WebAuthenticationStatus::Success);
    EXPECT_TRUE(result.ResponseData.contains(u"code=abc"_s)) << result.ResponseData.toStdString();
    ASSERT_GE(answers.size(), 1);
    EXPECT_EQ(answers[0].Status, 400);
}

TEST(DesktopWebAuthenticationBroker, FragmentIsRelayedAndTimeOrCancellationEndsTheRun)
{
    DesktopWebAuthenticationBroker broker([](const QUrl&) { return true; }, std::chrono::milliseconds(50));
    auto session = broker.CreateSession(QUrl(u"http://127.0.0.1"_s), false);
    // The bare redirect (its pairs in a fragment the browser keeps) gets the relay page.
    const HttpAnswer page = SendLoopbackRequest(session->RedirectUri());
    EXPECT_EQ(page.Status, 200);
    EXPECT_TRUE(page.Body.contains("location.hash"));
    EXPECT_EQ(Async::WaitFor(session->AuthenticateAsync(QUrl(u"https://f.example/"_s), {})).ResponseStatus,
              WebAuthenticationStatus::UserCancel);

    Async::CancellationTokenSource cancel;
    cancel.Cancel();
    DesktopWebAuthenticationBroker slow([](const QUrl&) { return true; });
    auto second = slow.CreateSession(QUrl(u"http://127.0.0.1"_s), false);
    EXPECT_EQ(Async::WaitFor(second->AuthenticateAsync(QUrl(u"https://f.example/"_s), cancel.Token())).ResponseStatus,
              WebAuthenticationStatus::UserCancel);

    DesktopWebAuthenticationBroker noBrowser([](const QUrl&) { return false; });
    auto third = noBrowser.CreateSession(QUrl(u"http://127.0.0.1"_s), false);
    EXPECT_EQ(Async::WaitFor(third->AuthenticateAsync(QUrl(u"https://f.example/"_s), {})).ResponseStatus, WebAuthenticationStatus::ErrorHttp);
}

TEST(DesktopPushChannel, OnlyPostsToTheSecretPathReachTheHandlers)
{
    DesktopPushChannelManager manager;
    auto channel = Async::WaitFor(manager.CreatePushNotificationChannelForApplicationAsync());
    EXPECT_EQ(Async::WaitFor(manager.CreatePushNotificationChannelForApplicationAsync()), channel);
    const QUrl address(channel->Uri());
    EXPECT_EQ(address.host(), u"127.0.0.1"_s);
    EXPECT_GE(address.path().size(), 6 + 32);

    QList<QPair<PushNotificationType, QString>> received;
    QObject::connect(channel.get(), &IPushNotificationChannel::PushNotificationReceived, [&](PushNotificationReceivedEventArgs* args) {
        received.append({args->NotificationType, args->Content});
        args->Cancel = true;
    });
    EXPECT_EQ(SendLoopbackRequest(address, "POST", "<sync>", {{"X-Notification-Type", "raw"}}).Status, 200);
    QUrl other = address;
    other.setPath(u"/push/guess"_s);
    EXPECT_EQ(SendLoopbackRequest(other, "POST", "<sync>", {{"X-Notification-Type", "raw"}}).Status, 404);
    EXPECT_EQ(SendLoopbackRequest(address, "GET").Status, 405);
    EXPECT_EQ(SendLoopbackRequest(address, "POST", "x", {{"X-Notification-Type", "mystery"}}).Status, 400);
    // An oversized body is refused (413, or the connection closed while the client still sends).
    const int oversized = SendLoopbackRequest(address, "POST", QByteArray(200 * 1024, 'x'), {{"X-Notification-Type", "raw"}}).Status;
    EXPECT_TRUE(oversized == 413 || oversized == 0) << oversized;
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].first, PushNotificationType::Raw);
    EXPECT_EQ(received[0].second, u"<sync>"_s);
}

TEST(DesktopAnalyticsClient, RecordsLocallyWithoutAnAddressAndRefusesPlainRemoteHttp)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"a/analytics.jsonl"_s);
    DesktopAnalyticsClient client(QUrl(u"http://analytics.example/collect"_s), file);
    EXPECT_FALSE(client.IsPosting());
    client.SendEvent(u"First Install"_s, u"Desktop"_s, u""_s, 1);
    client.SendException(u"boom"_s, false);
    ASSERT_EQ(client.Recorded().size(), 2);
    EXPECT_TRUE(client.Recorded()[0].contains("\"category\":\"First Install\""));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().count('\n'), 2);
    EXPECT_TRUE(DesktopAnalyticsClient(QUrl(u"https://analytics.example/collect"_s), {}).IsPosting());
    EXPECT_TRUE(DesktopAnalyticsClient(QUrl(u"http://127.0.0.1:9/collect"_s), {}).IsPosting());
}
