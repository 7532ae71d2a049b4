// Feed downloads against a local HTTP server: the document of a 2xx reply, an error for any other
// status, and no request at all for an address that is not http(s).
#include "api/newsfeed/FeedException.h"
#include "api/newsfeed/NetworkFeedDownloader.h"

#include "AwaitHelper.h"

#include <QHttpServer>
#include <QHttpServerResponse>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API::NewsFeed;

TEST(NetworkFeedDownloaderTest, DownloadsDocumentsAndFailsOnErrorStatuses)
{
    QHttpServer server;
    int requests = 0;
    server.route(u"/feed"_s, [&requests] {
        ++requests;
        return QHttpServerResponse("application/rss+xml", QByteArray("<rss version=\"2.0\"><channel/></rss>"));
    });
    server.route(u"/missing"_s, [&requests] {
        ++requests;
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    });
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    ASSERT_NE(port, 0);
    const QString base = u"http://127.0.0.1:%1"_s.arg(port);

    NetworkFeedDownloader downloader;
    EXPECT_EQ(QorvTest::AwaitTask(downloader.DownloadAsync(QUrl(base + u"/feed"_s))), QByteArray("<rss version=\"2.0\"><channel/></rss>"));
    EXPECT_THROW(QorvTest::AwaitTask(downloader.DownloadAsync(QUrl(base + u"/missing"_s))), FeedException);
    EXPECT_EQ(requests, 2);
    EXPECT_THROW(QorvTest::AwaitTask(downloader.DownloadAsync(QUrl(u"file:///etc/passwd"_s))), FeedException);
    EXPECT_EQ(requests, 2);
    // A remote feed is fetched over TLS only: a plain address is refused before any request.
    try {
        QorvTest::AwaitTask(downloader.DownloadAsync(QUrl(u"http://feeds.example/rss"_s)));
        ADD_FAILURE() << "a plain remote address was fetched";
    } catch (const FeedException& e) {
        EXPECT_EQ(e.Message(), u"The feed address is not an https address"_s);
    }
}
