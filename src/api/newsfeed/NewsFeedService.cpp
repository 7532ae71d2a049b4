#include "api/newsfeed/NewsFeedService.h"

#include "api/newsfeed/FeedException.h"
#include "foundation/http/TransportSecurity.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::NewsFeed {

NewsFeedService::NewsFeedService(std::shared_ptr<const ISharedConfigSource> config,
                                 std::shared_ptr<IFeedDownloader> downloader)
    : _config(std::move(config))
    , _feedUri(Infrastructure::WithSecureScheme(_config ? _config->RSSFeedUrl() : QUrl()))
    , _downloader(std::move(downloader))
{
    // Only a web address counts as stored (anything else could name a local file), and the feed is
    // fetched over TLS: a plain http address is taken as https, unless it is a loopback one.
    if (!Infrastructure::IsSecureTransportAddress(_feedUri))
        throw FeedException(u"RSS feed url could not be found"_s);
}

QCoro::Task<QList<NewsFeedItem>> NewsFeedService::GetNewsFeedItemsAsync()
{
    const QByteArray document = co_await _downloader->DownloadAsync(_feedUri);
    QList<NewsFeedItem> result;
    for (const auto& item : SyndicationFeed::Parse(document))
        result.append(MapItem(item));
    co_return result;
}

NewsFeedItem NewsFeedService::MapItem(const SyndicationItem& item)
{
    NewsFeedItem result;
    result.Id = item.Id;
    result.Title = item.Title;
    result.PublicationDate = item.PublishedDate;
    if (!item.Links.isEmpty())
        result.Link = item.Links.first();
    result.ThumbnailUri = FindThumbnail(item.Summary);
    return result;
}

QUrl NewsFeedService::FindThumbnail(const QString& summary)
{
    static const QRegularExpression pattern(u"<img.+src\\s*=\\s*\"(.+?)\""_s);
    const auto match = pattern.match(summary);
    if (!match.hasMatch())
        return {};
    const QUrl url(match.captured(1), QUrl::StrictMode);
    return SyndicationFeed::IsWebAddress(url) ? url : QUrl();
}

} // namespace Qorvalynx::API::NewsFeed
