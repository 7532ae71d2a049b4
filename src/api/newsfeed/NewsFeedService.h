#pragma once

#include "api/newsfeed/ISharedConfigSource.h"
#include "api/newsfeed/IFeedDownloader.h"
#include "api/newsfeed/NewsFeedItem.h"
#include "api/newsfeed/SyndicationFeed.h"

#include <QList>
#include <memory>

namespace Qorvalynx::API::NewsFeed {

// Reader of the application news feed, whose address the service hands out.
class NewsFeedService
{
public:
    // Throws FeedException "RSS feed url could not be found" when no address is stored.
    NewsFeedService(std::shared_ptr<const ISharedConfigSource> config, std::shared_ptr<IFeedDownloader> downloader);

    // Every item of the feed, in feed order. Throws FeedException when the feed cannot be
    // retrieved or read.
    QCoro::Task<QList<NewsFeedItem>> GetNewsFeedItemsAsync();

    int64_t LastPublishedTimestamp() const { return _config->RSSFeedLastPublished(); }
    const QUrl& FeedUri() const { return _feedUri; }

    static NewsFeedItem MapItem(const SyndicationItem& item);
    // Picture of an application news item: the first image source of the summary.
    static QUrl FindThumbnail(const QString& summary);

private:
    std::shared_ptr<const ISharedConfigSource> _config;
    QUrl _feedUri;
    std::shared_ptr<IFeedDownloader> _downloader;
};

} // namespace Qorvalynx::API::NewsFeed
