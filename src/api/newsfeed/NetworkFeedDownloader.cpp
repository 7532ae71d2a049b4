/*
 * Fetches one document with a GET and hands back its bytes, or throws FeedException. The address
 * is checked before a request is made, the reply is awaited without blocking the thread, and only
 * then are error and status judged. A manager passed in by the caller is borrowed, so it must
 * outlive this object.
 */
#include "api/newsfeed/NetworkFeedDownloader.h"

#include "api/newsfeed/FeedException.h"
#include "api/newsfeed/SyndicationFeed.h"
#include "foundation/http/TransportSecurity.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <qcoro/qcoronetworkreply.h>

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::NewsFeed {

NetworkFeedDownloader::NetworkFeedDownloader(QNetworkAccessManager* manager, std::chrono::milliseconds timeout)
    : _manager(manager)
    , _timeout(timeout)
{
    if (_manager == nullptr) {
        _ownManager = std::make_unique<QNetworkAccessManager>();
        _manager = _ownManager.get();
    }
}

NetworkFeedDownloader::~NetworkFeedDownloader() = default;

QCoro::Task<QByteArray> NetworkFeedDownloader::DownloadAsync(QUrl url)
{
    if (!Infrastructure::IsSecureTransportAddress(url))
        throw FeedException(u"The feed address is not an https address"_s);

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(_timeout.count()));
    std::unique_ptr<QNetworkReply> reply(_manager->get(request));
    // Aborting an oversized reply finishes it with an error, so the NoError check below turns it
    // into an exception; exactly 8 MiB still passes.
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(), [r = reply.get()](qint64 received, qint64) {
        if (received > MaxDocumentSize)
            r->abort();
    });
    co_await qCoro(reply.get()).waitForFinished();

    // Without a status the value is 0, which the range test below rejects.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError)
        throw FeedException(u"The feed could not be retrieved: "_s + reply->errorString());
    if (status < 200 || status > 299)
        throw FeedException(u"The feed could not be retrieved: HTTP status "_s + QString::number(status));
    co_return reply->readAll();
}

} // namespace Qorvalynx::API::NewsFeed
