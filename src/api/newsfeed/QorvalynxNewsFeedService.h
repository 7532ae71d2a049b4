#pragma once

#include "api/newsfeed/ISharedConfigSource.h"
#include "api/newsfeed/IFeedDownloader.h"
#include "api/newsfeed/QorvalynxNewsFeedServiceResponse.h"
#include "api/newsfeed/SyndicationFeed.h"

#include <QStringList>
#include <memory>

namespace Qorvalynx::API::QorvalynxNewsFeed {

// Reader of the paged editorial news feed.
class QorvalynxNewsFeedService
{
public:
    // Throws FeedException "RSS feed url could not be found" when no address is stored.
    QorvalynxNewsFeedService(std::shared_ptr<const ISharedConfigSource> config,
                             std::shared_ptr<NewsFeed::IFeedDownloader> downloader);

    // One page (1, 2, 3 ...) of the feed. Never throws for a feed that cannot be fetched
    // or read: that page comes back empty with VirtualCount 0, so paging stops there.
    QCoro::Task<QorvalynxNewsFeedServiceResponse> GetPage(int32_t pageIndex);

    const QUrl& FeedUri() const { return _feedUri; }

    // The stored address with the query item "paged=n" added to any query it has.
    QUrl PageUri(int32_t pageIndex) const;

    static QorvalynxNewsFeedItem MapItem(const NewsFeed::SyndicationItem& item);
    // Full-size picture of an editorial item: the first image source of the summary with
    // its size suffix ("-300x200") removed.
    static QUrl FindThumbnail(const QString& summary);
    // Heading of an editorial item from its category terms.
    static QString CategoryHeading(const QStringList& categories);

private:
    QUrl _feedUri;
    std::shared_ptr<NewsFeed::IFeedDownloader> _downloader;
};

} // namespace Qorvalynx::API::QorvalynxNewsFeed
