#pragma once

#include "api/newsfeed/IFeedDownloader.h"

#include <chrono>

class QNetworkAccessManager;

namespace Qorvalynx::API::NewsFeed {

// Feed downloads over QNetworkAccessManager: a plain GET with the transport's defaults,
// TLS checks on, redirects followed only to http(s), and a cap on the document size.
class NetworkFeedDownloader final : public IFeedDownloader
{
public:
    static constexpr qint64 MaxDocumentSize = 8 * 1024 * 1024;

    explicit NetworkFeedDownloader(QNetworkAccessManager* manager = nullptr,
                                   std::chrono::milliseconds timeout = std::chrono::seconds(30));
    ~NetworkFeedDownloader() override;

    QCoro::Task<QByteArray> DownloadAsync(QUrl url) override;

private:
    QNetworkAccessManager* _manager;
    std::unique_ptr<QNetworkAccessManager> _ownManager;
    std::chrono::milliseconds _timeout;
};

} // namespace Qorvalynx::API::NewsFeed
