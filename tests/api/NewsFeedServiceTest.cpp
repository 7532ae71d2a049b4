// News feeds: RSS 2.0 and Atom reading, item mapping, the editorial paging and picture and
// heading rules.
#include "api/newsfeed/FeedException.h"
#include "api/newsfeed/NewsFeedService.h"
#include "api/newsfeed/QorvalynxNewsFeedService.h"

#include "RecordReading.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QUrlQuery>

#include "AwaitHelper.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API;
using namespace Qorvalynx::API::NewsFeed;
using namespace Qorvalynx::API::QorvalynxNewsFeed;

namespace {

using ApiTests::Fixture;

// Serves documents by page number ("paged") or the same document for every address;
// a page without a document fails like an unreachable server.
class FakeDownloader final : public IFeedDownloader
{
public:
    // Addresses are recorded before the lookup that may fail, so a request for a page that does
    // not exist is still listed, in call order.
    QList<QUrl> Requested;
    // One entry here switches the fake to paged mode, in which Document is no longer served.
    QMap<QString, QByteArray> Pages; // "paged" value -> document
    QByteArray Document;

    QCoro::Task<QByteArray> DownloadAsync(QUrl url) override
    {
        Requested.append(url);
        if (!Pages.isEmpty()) {
            // An address without a "paged" query yields an empty key, so in paged mode it fails
            // like a page that was not inserted.
            const QString page = QUrlQuery(url).queryItemValue(u"paged"_s);
            if (!Pages.contains(page))
                throw FeedException(u"HTTP status 404"_s);
            // The exception above and this value both travel through the task, so a test meets
            // either of them where it awaits, not where it calls.
            co_return Pages.value(page);
        }
        co_return Document;
    }
};

// Each service reads its own address: `rss` serves NewsFeedService and `news` the editorial one.
// Tests pass {} for the address that their service does not use.
std::shared_ptr<StaticSharedConfigSource> Config(const QString& rss, const QString& news)
{
    auto config = std::make_shared<StaticSharedConfigSource>();
    config->RssFeedUrl = QUrl(rss);
    config->NewsRssFeedUrl = QUrl(news);
    // ReadsTheStoredFeedIntoItems expects this same number back from LastPublishedTimestamp, so
    // change both together.
    config->RssFeedLastPublished = 1700000000;
    return config;
}

} // namespace

TEST(SyndicationFeedTest, Rss2ItemsMapToTheirFields)
{
    const auto items = SyndicationFeed::Parse(Fixture("feed_rss2.xml"));
    // The fatal assertion ends the test here, because indexing a shorter result below would be out
    // of range.
    ASSERT_EQ(items.size(), 2u);
    const auto& first = items[0];
    EXPECT_EQ(first.Id, u"https://news.example/?p=101"_s);
    EXPECT_EQ(first.Title, u"Derby day & more"_s);
    ASSERT_EQ(first.Links.size(), 2);
    // The order of the links matters: the page address comes before the audio file, and the
    // editorial service is expected to use this one as the item's Link.
    EXPECT_EQ(first.Links[0], QUrl(u"https://news.example/derby-day/"_s));
    EXPECT_EQ(first.Links[1], QUrl(u"https://news.example/audio.mp3"_s));
    EXPECT_TRUE(first.Summary.startsWith(u"<p><img class=\"wp\""_s));
    EXPECT_EQ(first.PublishedDate, QDateTime(QDate(2025, 6, 3), QTime(16, 30), Qt::UTC));
    // Order matters here too. CategoryHeading builds its text from the first two names, so this
    // list becomes "PREMIER LEAGUE FOOTBALL".
    EXPECT_EQ(first.Categories, (QStringList{u"Football"_s, u"Premier League"_s, u"News"_s}));
    // A link of another scheme is dropped; a named zone is read.
    EXPECT_TRUE(items[1].Links.isEmpty());
    EXPECT_EQ(items[1].PublishedDate, QDateTime(QDate(2025, 6, 4), QTime(8, 0), Qt::UTC));
}

TEST(SyndicationFeedTest, AtomEntriesMapToTheirFields)
{
    const auto items = SyndicationFeed::Parse(Fixture("feed_atom.xml"));
    ASSERT_EQ(items.size(), 2u);
    const auto& first = items[0];
    EXPECT_EQ(first.Id, u"urn:uuid:entry-1"_s);
    // Markup in a title arrives as literal characters, tags included; the reader does not strip
    // it.
    EXPECT_EQ(first.Title, u"New <b>version</b>"_s);
    ASSERT_EQ(first.Links.size(), 2);
    EXPECT_EQ(first.Links[0], QUrl(u"https://app.example/news/1"_s));
    EXPECT_EQ(first.Summary, u"<img src=\"https://app.example/img/b-640x480.png\"> What is new"_s);
    EXPECT_EQ(first.PublishedDate, QDateTime(QDate(2025, 6, 4), QTime(7, 15), Qt::UTC));
    EXPECT_EQ(first.Categories, (QStringList{u"Release"_s, u"App"_s}));
    // No "published": the update time; an xhtml summary keeps its markup.
    EXPECT_EQ(items[1].PublishedDate, QDateTime(QDate(2025, 6, 1), QTime(0, 0), Qt::UTC));
    EXPECT_TRUE(items[1].Links.isEmpty());
    EXPECT_TRUE(items[1].Summary.contains(u"<img src=\"https://app.example/x.jpg\""_s));
}

TEST(SyndicationFeedTest, RefusesDtdsEntitiesAndNonFeeds)
{
    // The entity names a local file. Parsing has to fail as a whole instead of putting the file's
    // text, or an empty title, into the item.
    const QByteArray withEntity = R"(<?xml version="1.0"?>
<!DOCTYPE rss [<!ENTITY xxe SYSTEM "file:///etc/passwd">]>
<rss version="2.0"><channel><item><title>&xxe;</title></item></channel></rss>)";
    EXPECT_THROW(SyndicationFeed::Parse(withEntity), FeedException);
    // Without a DTD the entity has no definition, and this too must fail rather than leave a gap
    // in the title.
    const QByteArray undeclared = R"(<rss version="2.0"><channel><item><title>&nope;</title></item></channel></rss>)";
    EXPECT_THROW(SyndicationFeed::Parse(undeclared), FeedException);
    // Three different failures follow: well-formed XML with another root, a feed cut off before
    // its closing tags, and text that is not XML. All end in the same exception type.
    EXPECT_THROW(SyndicationFeed::Parse("<html><body/></html>"), FeedException);
    EXPECT_THROW(SyndicationFeed::Parse("<rss><channel><item>"), FeedException);
    EXPECT_THROW(SyndicationFeed::Parse("{\"json\": true}"), FeedException);
    // A feed without items is valid and gives an empty list. GetPage depends on this difference,
    // since an empty page carries no error while an unreadable one does.
    EXPECT_TRUE(SyndicationFeed::Parse("<rss version=\"2.0\"><channel/></rss>").empty());
}

TEST(NewsFeedServiceTest, ReadsTheStoredFeedIntoItems)
{
    auto downloader = std::make_shared<FakeDownloader>();
    // Pages stays empty, so this document answers whatever address the service asks for.
    downloader->Document = Fixture("feed_atom.xml");
    NewsFeedService service(Config(u"https://app.example/feed"_s, {}), downloader);
    const auto items = QorvTest::AwaitTask(service.GetNewsFeedItemsAsync());
    // One fetch happened, at the stored address unchanged: the application feed gets no "paged"
    // query.
    ASSERT_EQ(downloader->Requested, QList<QUrl>{QUrl(u"https://app.example/feed"_s)});
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].Id, u"urn:uuid:entry-1"_s);
    EXPECT_EQ(items[0].Link, QUrl(u"https://app.example/news/1"_s));
    // The application news keeps the size suffix of its pictures.
    EXPECT_EQ(items[0].ThumbnailUri, QUrl(u"https://app.example/img/b-640x480.png"_s));
    EXPECT_EQ(items[1].ThumbnailUri, QUrl(u"https://app.example/x.jpg"_s));
    EXPECT_EQ(service.LastPublishedTimestamp(), 1700000000);
}

TEST(NewsFeedServiceTest, WithoutAStoredWebAddressConstructionFails)
{
    auto downloader = std::make_shared<FakeDownloader>();
    // The rows are a null string, an address of another scheme and text that is no address. Each
    // goes into both settings, so either constructor meets it.
    for (const QString& stored : {QString(), u"file:///etc/passwd"_s, u"not an address"_s}) {
        // A try block is used instead of EXPECT_THROW because the message is checked as well.
        // ADD_FAILURE reports the case in which the constructor returns normally.
        try {
            NewsFeedService service(Config(stored, stored), downloader);
            ADD_FAILURE() << "accepted " << stored.toStdString();
        } catch (const FeedException& e) {
            EXPECT_EQ(e.Message(), u"RSS feed url could not be found"_s);
        }
        EXPECT_THROW(QorvalynxNewsFeedService(Config(stored, stored), downloader), FeedException);
    }
}

TEST(NewsFeedServiceTest, FeedsAreFetchedOverTlsUnlessTheyAreLoopback)
{
    auto downloader = std::make_shared<FakeDownloader>();
    // (The fake hands its document out: each fetch gets it anew.)
    downloader->Document = Fixture("feed_atom.xml");
    // The stored http address is expected to go out as https, with host and path unchanged.
    NewsFeedService app(Config(u"http://app.example/feed"_s, {}), downloader);
    QorvTest::AwaitTask(app.GetNewsFeedItemsAsync());
    downloader->Document = Fixture("feed_atom.xml");
    // A loopback address keeps both http and its port, which lets a local server without a
    // certificate be used.
    NewsFeedService local(Config(u"http://127.0.0.1:9/feed"_s, {}), downloader);
    QorvTest::AwaitTask(local.GetNewsFeedItemsAsync());
    downloader->Document = Fixture("feed_atom.xml");
    QorvalynxNewsFeedService editorial(Config({}, u"http://news.example:80/feed/"_s), downloader);
    QorvTest::AwaitTask(editorial.GetPage(2));
    EXPECT_EQ(downloader->Requested, (QList<QUrl>{QUrl(u"https://app.example/feed"_s), QUrl(u"http://127.0.0.1:9/feed"_s),
                                                  QUrl(u"https://news.example/feed/?paged=2"_s)}));
}

TEST(NewsFeedServiceTest, AFeedThatCannotBeReadFails)
{
    auto downloader = std::make_shared<FakeDownloader>();
    // This is well-formed XML but no feed. NewsFeedService lets the exception reach the caller,
    // whereas the editorial GetPage turns the same document into an error text.
    downloader->Document = "<html/>";
    NewsFeedService service(Config(u"https://app.example/feed"_s, {}), downloader);
    EXPECT_THROW(QorvTest::AwaitTask(service.GetNewsFeedItemsAsync()), FeedException);
}

TEST(NewsFeedServiceTest, PictureRulesOfBothFeeds)
{
    // The same summary goes through both rules. The application feed keeps a-300x200.jpg, while
    // the editorial feed drops the size suffix and yields a.jpg.
    const QString summary = u"<p><img class=\"x\" src=\"https://n.example/wp/a-300x200.jpg\"/></p>"_s;
    EXPECT_EQ(NewsFeedService::FindThumbnail(summary), QUrl(u"https://n.example/wp/a-300x200.jpg"_s));
    EXPECT_EQ(QorvalynxNewsFeedService::FindThumbnail(summary), QUrl(u"https://n.example/wp/a.jpg"_s));
    EXPECT_TRUE(NewsFeedService::FindThumbnail(u"no picture here"_s).isEmpty());
    EXPECT_TRUE(QorvalynxNewsFeedService::FindThumbnail(u"no picture here"_s).isEmpty());
    // Only web addresses become pictures.
    EXPECT_TRUE(NewsFeedService::FindThumbnail(u"<img  src=\"javascript:alert(1)\">"_s).isEmpty());
    EXPECT_TRUE(NewsFeedService::FindThumbnail(u"<img  src=\"/relative.png\">"_s).isEmpty());
}

TEST(QorvalynxNewsFeedServiceTest, CategoryHeadings)
{
    struct Case { QStringList categories; QString heading; };
    // The second category goes before the first, in capitals. When one contains the other, as with
    // Football and Foot, the longer stands alone in either order, and equal names appear once. The
    // third name is not shown, but with fewer than three categories the heading is empty.
    const Case cases[] = {
        {{u"Football"_s, u"Premier League"_s, u"News"_s}, u"PREMIER LEAGUE FOOTBALL"_s},
        {{u"Football"_s, u"Foot"_s, u"News"_s}, u"FOOTBALL"_s},
        {{u"Foot"_s, u"Football"_s, u"News"_s}, u"FOOTBALL"_s},
        {{u"Tennis"_s, u"Tennis"_s, u"News"_s}, u"TENNIS"_s},
        {{u"Football"_s, u"Tennis"_s}, u""_s},
        {{u"Football"_s}, u""_s},
        {{}, u""_s},
    };
    for (const auto& c : cases) {
        const QString heading = QorvalynxNewsFeedService::CategoryHeading(c.categories);
        EXPECT_EQ(heading, c.heading) << c.categories.join(u',').toStdString();
        // Qt treats a null string and an empty one as equal, so the comparison above cannot tell
        // them apart; the heading must be empty, not null.
        EXPECT_FALSE(heading.isNull());
    }
}

TEST(QorvalynxNewsFeedServiceTest, PagesAddThePagedQueryAndMapItems)
{
    auto downloader = std::make_shared<FakeDownloader>();
    // Page 1 is the one page on offer, so a wrong or absent page number would make the download
    // fail.
    downloader->Pages.insert(u"1"_s, Fixture("feed_rss2.xml"));
    QorvalynxNewsFeedService service(Config({}, u"https://news.example/feed/"_s), downloader);
    const auto page = QorvTest::AwaitTask(service.GetPage(1));
    ASSERT_EQ(downloader->Requested, QList<QUrl>{QUrl(u"https://news.example/feed/?paged=1"_s)});
    // The total is not known in advance. A page with items reports the largest 32-bit signed
    // integer, which tells the list to keep asking for more.
    EXPECT_EQ(page.VirtualCount, 2147483647);
    ASSERT_EQ(page.Items.size(), 2);
    EXPECT_EQ(page.Items[0].Category, u"PREMIER LEAGUE FOOTBALL"_s);
    EXPECT_EQ(page.Items[0].ThumbnailUri, QUrl(u"https://news.example/wp/a.jpg"_s));
    EXPECT_EQ(page.Items[0].Link, QUrl(u"https://news.example/derby-day/"_s));
    EXPECT_EQ(page.Items[1].Category, u"TENNIS"_s);
    // The second item's link has another scheme and was dropped by the reader, so the mapping must
    // cope with an empty list of links.
    EXPECT_TRUE(page.Items[1].Link.isEmpty());

    // An address with a query of its own keeps it and stays valid.
    QorvalynxNewsFeedService withQuery(Config({}, u"https://news.example/?feed=rss2&lang=en"_s), downloader);
    // PageUri builds the address without downloading, so page 3 need not exist in the fake. The
    // number is joined with "&" because a query is already there.
    const QUrl address = withQuery.PageUri(3);
    EXPECT_EQ(address.toString(), u"https://news.example/?feed=rss2&lang=en&paged=3"_s);
    EXPECT_TRUE(address.isValid());
}

TEST(QorvalynxNewsFeedServiceTest, PagingStopsAfterAnEmptyOrFailedPage)
{
    auto downloader = std::make_shared<FakeDownloader>();
    // The pages cover the outcomes in turn: 1 has items, 2 is a valid feed without any, 3 is no
    // feed, and 4 is left out so that its download throws.
    downloader->Pages.insert(u"1"_s, Fixture("feed_rss2.xml"));
    downloader->Pages.insert(u"2"_s, "<rss version=\"2.0\"><channel/></rss>");
    downloader->Pages.insert(u"3"_s, "<html/>");
    QorvalynxNewsFeedService service(Config({}, u"https://news.example/feed/"_s), downloader);

    EXPECT_EQ(QorvTest::AwaitTask(service.GetPage(1)).VirtualCount, 2147483647);
    const auto empty = QorvTest::AwaitTask(service.GetPage(2));
    EXPECT_TRUE(empty.Items.isEmpty());
    EXPECT_EQ(empty.VirtualCount, 0);
    // A count of 0 with a null Error marks the regular end of the feed; the two failures below
    // also give 0 but carry a text.
    EXPECT_TRUE(empty.Error.isNull());
    const auto unreadable = QorvTest::AwaitTask(service.GetPage(3));
    EXPECT_EQ(unreadable.VirtualCount, 0);
    EXPECT_FALSE(unreadable.Error.isEmpty());
    // GetPage catches the failed download and returns an ordinary result, so awaiting it does not
    // throw. The downloader's message, with its 404, ends up in Error.
    const auto failed = QorvTest::AwaitTask(service.GetPage(4));
    EXPECT_EQ(failed.VirtualCount, 0);
    EXPECT_TRUE(failed.Error.contains(u"404"_s));
}
