/*
 * Reads the editorial feed page by page: GetPage builds the page address, awaits the download,
 * parses the document and maps each item. The address is fixed and checked in the constructor,
 * which throws, whereas GetPage turns a FeedException into an empty page with Error set. Picture
 * and heading are derived from the item's summary and categories.
 */
#include "api/newsfeed/QorvalynxNewsFeedService.h"

#include "api/newsfeed/FeedException.h"
#include "foundation/http/TransportSecurity.h"

#include <QRegularExpression>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::QorvalynxNewsFeed {

using NewsFeed::FeedException;
using NewsFeed::SyndicationFeed;

QorvalynxNewsFeedService::QorvalynxNewsFeedService(std::shared_ptr<const ISharedConfigSource> config,
                                                   std::shared_ptr<NewsFeed::IFeedDownloader> downloader)
    : _feedUri(Infrastructure::WithSecureScheme(config ? config->NewsRSSFeedUrl() : QUrl()))
    , _downloader(std::move(downloader))
{
    // The feed is fetched over TLS: a plain http address is taken as https, unless it is a loopback one.
    if (!Infrastructure::IsSecureTransportAddress(_feedUri))
        throw FeedException(u"RSS feed url could not be found"_s);
}

QUrl QorvalynxNewsFeedService::PageUri(int32_t pageIndex) const
{
    QUrl url = _feedUri;
    QUrlQuery query(url);
    // Query items already stored are kept: "feed=x" becomes "feed=x&paged=2" for page 2.
    query.addQueryItem(u"paged"_s, QString::number(pageIndex));
    url.setQuery(query);
    return url;
}

QCoro::Task<QorvalynxNewsFeedServiceResponse> QorvalynxNewsFeedService::GetPage(int32_t pageIndex)
{
    QorvalynxNewsFeedServiceResponse response;
    try {
        const QByteArray document = co_await _downloader->DownloadAsync(PageUri(pageIndex));
        for (const auto& item : SyndicationFeed::Parse(document))
            response.Items.append(MapItem(item));
    } catch (const FeedException& e) {
        response.Items.clear();
        response.Error = e.Message();
    }
    // Covers a failed page and a readable feed without items alike; only Error tells them apart.
    if (response.Items.isEmpty())
        response.VirtualCount = 0;
    co_return response;
}

QorvalynxNewsFeedItem QorvalynxNewsFeedService::MapItem(const NewsFeed::SyndicationItem& item)
{
    QorvalynxNewsFeedItem result;
    result.Id = item.Id;
    result.Title = item.Title;
    result.PublicationDate = item.PublishedDate;
    if (!item.Links.isEmpty())
        result.Link = item.Links.first();
    result.ThumbnailUri = FindThumbnail(item.Summary);
    result.Category = CategoryHeading(item.Categories);
    return result;
}

QUrl QorvalynxNewsFeedService::FindThumbnail(const QString& summary)
{
    // A source ending in "pic-300x200.jpg" is captured as a part ending in "pic" and the rest
    // ".jpg", which are joined below to end in "pic.jpg". With no size marker in the summary there
    // is no match and the URL stays empty.
    static const QRegularExpression pattern(u"<img.+src\\s*=\\s*\"(.+?)-\\d*x\\d*(.*?)\""_s);
    const auto match = pattern.match(summary);
    if (!match.hasMatch())
        return {};
    const QUrl url(match.captured(1) + match.captured(2), QUrl::StrictMode);
    return SyndicationFeed::IsWebAddress(url) ? url : QUrl();
}

QString QorvalynxNewsFeedService::CategoryHeading(const QStringList& categories)
{
    if (categories.size() <= 2)
        return u""_s;
    // Only the first two terms count. "Cup" and "Cup Final" give "CUP FINAL", as the longer
    // contains the shorter; "Cup" and "Transfers" give "TRANSFERS CUP"; equal terms appear once.
    const QString first = categories.at(0).toUpper();
    const QString second = categories.at(1).toUpper();
    if (second.size() < first.size() && first.contains(second))
        return first;
    if (first.size() < second.size() && second.contains(first))
        return second;
    if (first == second)
        return second;
    return second + u' ' + first;
}

} // namespace Qorvalynx::API::QorvalynxNewsFeed
