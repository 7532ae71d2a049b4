// Where the application may talk in the clear, and the bounds every reply has: the network managers
// of the QML engine (pictures) and of the other clients.
#include "foundation/http/BoundedNetworkAccessManager.h"
#include "foundation/http/TransportSecurity.h"

#include <QCoro/QCoroNetworkReply>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::Infrastructure;

TEST(TransportSecurity, OnlyLoopbackHostsAreReachedInTheClear)
{
    // Each row holds an address, whether it may be used as it stands, and what WithSecureScheme
    // makes of it. An explicit port 80 is dropped in the change to https, since that port belongs
    // to plain http. Loopback addresses keep their scheme and port. 127.0.0.1.example is an
    // ordinary host name, so comparing only the start of the host would be wrong. Schemes with no
    // secure counterpart here, file and ftp, are refused but left unchanged.
    const struct
    {
        const char* url;
        bool secure;
        const char* upgraded;
    } cases[] = {
        {"https://api.example/x", true, "https://api.example/x"},
        {"http://api.example/x", false, "https://api.example/x"},
        {"http://api.example:80/x", false, "https://api.example/x"},
        {"http://127.0.0.1:9/x", true, "http://127.0.0.1:9/x"},
        {"http://localhost/x", true, "http://localhost/x"},
        {"http://[::1]:9/x", true, "http://[::1]:9/x"},
        {"http://127.0.0.1.example/x", false, "https://127.0.0.1.example/x"},
        {"file:///etc/passwd", false, "file:///etc/passwd"},
        {"ftp://files.example/x", false, "ftp://files.example/x"},
    };
    for (const auto& c : cases) {
        const QUrl url(QString::fromLatin1(c.url));
        EXPECT_EQ(IsSecureTransportAddress(url), c.secure) << c.url;
        EXPECT_EQ(WithSecureScheme(url).toString(), QString::fromLatin1(c.upgraded)) << c.url;
    }
    // The second argument names the secure scheme to expect in place of https. The loopback
    // exception holds for ws as well.
    EXPECT_TRUE(IsSecureTransportAddress(QUrl(u"wss://chat.example/s"_s), u"wss"_s));
    EXPECT_FALSE(IsSecureTransportAddress(QUrl(u"ws://chat.example/s"_s), u"wss"_s));
    EXPECT_TRUE(IsSecureTransportAddress(QUrl(u"ws://127.0.0.1:1/s"_s), u"wss"_s));
    EXPECT_EQ(WithSecureScheme(QUrl(u"ws://chat.example/s"_s)).scheme(), u"wss"_s);
}

TEST(BoundedNetworkAccessManager, ThePicturesOfTheViewsAreCappedAndTimedOut)
{
    QHttpServer server;
    // 2 MiB lies above the cap of 1 MiB set below, and 1 KiB far under it. The bytes are no real
    // picture, as only their number matters.
    server.route(u"/big.png"_s, [] { return QHttpServerResponse("image/png", QByteArray(2 * 1024 * 1024, 'x')); });
    server.route(u"/small.png"_s, [] { return QHttpServerResponse("image/png", QByteArray(1024, 'x')); });
    // Port 0 lets the system choose a free port; listen returns 0 if it fails.
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    ASSERT_GT(port, 0);

    // The engine's managers come from the factory the application installs.
    BoundedNetworkAccessManagerFactory factory({1024 * 1024, std::chrono::seconds(30)});
    QQmlEngine engine;
    // The engine does not take ownership of the factory. Declared before the engine, the factory
    // is destroyed after it.
    engine.setNetworkAccessManagerFactory(&factory);
    QNetworkAccessManager* network = engine.networkAccessManager();
    ASSERT_TRUE(qobject_cast<BoundedNetworkAccessManager*>(network));

    auto fetch = [&](const QString& path) {
        QNetworkReply* reply = network->get(QNetworkRequest(QUrl(u"http://127.0.0.1:%1%2"_s.arg(port).arg(path))));
        // The server runs on this same thread, so waiting has to keep the event loop turning or no
        // answer would ever come.
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000));
        return std::unique_ptr<QNetworkReply>(reply);
    };
    const auto big = fetch(u"/big.png"_s);
    EXPECT_NE(big->error(), QNetworkReply::NoError);
    // An error alone could have another cause, such as a lost connection; this confirms that the
    // cap ended the transfer.
    EXPECT_TRUE(BoundedNetworkAccessManager::ExceededSizeCap(big.get()));
    const auto small = fetch(u"/small.png"_s);
    EXPECT_EQ(small->error(), QNetworkReply::NoError);
    EXPECT_EQ(small->readAll().size(), 1024);
    // Every request carries a transfer time-out.
    EXPECT_EQ(small->request().transferTimeout(), 30000);

    // A picture address of a remote host is fetched over TLS, whatever scheme the data gave it.
    std::unique_ptr<QNetworkReply> remote(network->get(QNetworkRequest(QUrl(u"http://pictures.invalid/team/1/logo"_s))));
    // The scheme is changed before the request goes out, so it can be checked without waiting for
    // a reply. Names under .invalid never resolve.
    EXPECT_EQ(remote->url().scheme(), u"https"_s);
    remote->abort();
}
