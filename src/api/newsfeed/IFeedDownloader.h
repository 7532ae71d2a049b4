#pragma once

#include <QByteArray>
#include <QUrl>
#include <qcoro/qcorotask.h>

namespace Qorvalynx::API::NewsFeed {

// Fetches the bytes of one feed document. Throws FeedException when the feed cannot be
// retrieved (no network, a status other than 2xx, an address that is not http or https).
class IFeedDownloader
{
public:
    virtual ~IFeedDownloader() = default;
    virtual QCoro::Task<QByteArray> DownloadAsync(QUrl url) = 0;
};

} // namespace Qorvalynx::API::NewsFeed
