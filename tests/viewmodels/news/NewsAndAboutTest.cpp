/*
 * Exercises the app news list, the editorial news list, the about tab, the feedback dialog and the
 * web content pages without a network. News tests feed RSS text through a registered
 * IFeedDownloader, start the loading coroutine, wait until the state changes and read the rows or
 * the recorded navigation. The other fixture tests act on a view model and then read what the
 * shared doubles recorded: service calls, dialogs, mail drafts and launched addresses.
 * Registrations in IoC must be in place before a tab loads, and Pump has to run before
 * asynchronous results are checked.
 */
#include "viewmodels/home/HomeTestSupport.h"

#include "api/newsfeed/IFeedDownloader.h"
#include "api/newsfeed/ISharedConfigSource.h"
#include "data/repositories/IUnitOfWork.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/resources/Constants.h"
#include "foundation/settings/IApplicationSettings.h"
#include "foundation/settings/IDeveloperSettings.h"
#include "api/model/UserProfile.h"
#include "localization/Strings.h"
#include "viewmodels/shell/FeedbackDialogViewModel.h"
#include "viewmodels/news/AppNewsItemViewModel.h"
#include "viewmodels/news/AppNewsDetailsPageViewModel.h"
#include "viewmodels/news/AppNewsPageViewModel.h"
#include "viewmodels/common/WebContentPageViewModel.h"
#include "viewmodels/settings/AboutTabViewModel.h"
#include "viewmodels/news/QorvalynxNewsTabViewModel.h"

#include <QBuffer>

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::Home;
using namespace Qt::StringLiterals;
using Localization::Strings;
using ViewModels::Other::News::AppNewsItemViewModel;

namespace NewsAndAboutTests {

// Answers any address with the same bytes, so a test decides the feed by setting Document before
// loading starts. Downloads counts the calls.
class FixedFeedDownloader final : public API::NewsFeed::IFeedDownloader
{
public:
    QByteArray Document;
    int Downloads = 0;
    QCoro::Task<QByteArray> DownloadAsync(QUrl) override
    {
        ++Downloads;
        // Returns a copy, so Document is still there for a second load such as the rebuilt tab's.
        co_return QByteArray(Document);
    }
};

// Builds a small RSS document from pairs of id and link. The id serves as guid and as part of the
// title, and the publication date is the same for all items. Texts go in without XML escaping, so
// an id or link with an ampersand or angle bracket would make the document malformed. An empty
// list gives a well-formed channel without items.
QByteArray RssOf(const QList<std::pair<QString, QString>>& items)
{
    QByteArray xml = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>News</title>";
    for (const auto& [id, link] : items) {
        xml += "<item><guid>" + id.toUtf8() + "</guid><title>Title " + id.toUtf8() + "</title><link>" + link.toUtf8()
            + "</link><pubDate>Thu, 17 Dec 2026 11:00:00 GMT</pubDate><description>x</description></item>";
    }
    xml += "</channel></rss>";
    return xml;
}

// Adds a news feed to the home fixture. The container and the test share one downloader object, so
// setting downloader->Document after SetUp still reaches the tab.
struct NewsFixture : HomeFixture
{
    std::shared_ptr<FixedFeedDownloader> downloader = std::make_shared<FixedFeedDownloader>();

    void SetUp() override
    {
        // The base set-up runs first, so the registrations below are added on top of it.
        HomeFixture::SetUp();
        auto config = std::make_shared<API::StaticSharedConfigSource>();
        config->RssFeedUrl = QUrl(u"https://news.qorvalynx.example/app.rss"_s);
        Infrastructure::IoC::RegisterSingleton<API::ISharedConfigSource>(config);
        Infrastructure::IoC::RegisterSingleton<API::NewsFeed::IFeedDownloader>(downloader);
    }
};

} // namespace NewsAndAboutTests

using namespace NewsAndAboutTests;

TEST(AppNewsAgeText, PicksNowMinutesHoursOrTheDate)
{
    // The current time is passed in, which keeps the limits exact. 30 seconds is still now, 60
    // seconds is 1 minute, 61 minutes is 1 hour because the rest is cut off, and 23 hours is still
    // counted in hours.
    const QDateTime now(QDate(2026, 12, 17), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(AppNewsItemViewModel::AgeText(now.addSecs(-30), now), Strings::HighlightsNow());
    EXPECT_EQ(AppNewsItemViewModel::AgeText(now.addSecs(-60), now), Strings::HighlightsMinuteAgo().arg(1));
    EXPECT_EQ(AppNewsItemViewModel::AgeText(now.addSecs(-59 * 60), now), Strings::HighlightsMinutesAgo().arg(59));
    EXPECT_EQ(AppNewsItemViewModel::AgeText(now.addSecs(-61 * 60), now), Strings::HighlightsHourAgo().arg(1));
    EXPECT_EQ(AppNewsItemViewModel::AgeText(now.addSecs(-23 * 3600), now), Strings::HighlightsHoursAgo().arg(23));
    // 25 hours is past the range shown in hours. The form of the date is left open: it must only
    // be non-empty and differ from the hours text.
    const QString dated = AppNewsItemViewModel::AgeText(now.addSecs(-25 * 3600), now);
    EXPECT_FALSE(dated.isEmpty());
    EXPECT_NE(dated, Strings::HighlightsHoursAgo().arg(25));
}

// The seen mark has to show in two ways: on the open item straight after the selection, and on a
// new item built later for the same article.
TEST_F(NewsFixture, OpeningAnItemMarksItSeenAtOnceAndAfterARebuild)
{
    downloader->Document = RssOf({ { u"n1"_s, u"https://news.qorvalynx.example/1"_s } });
    ViewModels::Pages::AppNewsPageViewModel page(Infrastructure::IoC::Resolve<ViewModels::Tabs::AppNewsTabViewModel>());
    page.Activate();
    // Borrowed from the page, as the item below is from the list, so both pointers are good only
    // while their owners live.
    auto* tab = dynamic_cast<ViewModels::Tabs::AppNewsTabViewModel*>(page.Tab().get());
    ASSERT_TRUE(WaitUntil([&] { return tab->Items() && tab->Items()->Count() == 1; }));

    auto* item = dynamic_cast<AppNewsItemViewModel*>(tab->Items()->At(0).get());
    EXPECT_EQ(item->TitleForeground().Key, Resources::Constants::QorvalynxBlackBrush().Key);
    EXPECT_EQ(item->SeenTextVisibility(), ViewModels::Visibility::Collapsed);
    // Selecting does two things at once: it greys the title and shows the seen text, and it asks
    // for the details page with the article's link as parameter.
    item->OnSelected();
    EXPECT_EQ(item->TitleForeground().Key, Resources::Constants::QorvalynxBlack40Brush().Key);
    EXPECT_EQ(item->SeenTextVisibility(), ViewModels::Visibility::Visible);
    ASSERT_EQ(navigation->Requests.size(), 1);
    EXPECT_EQ(navigation->Requests[0].ViewModel, u"Qorvalynx::ViewModels::Pages::AppNewsDetailsPageViewModel"_s);
    EXPECT_EQ(navigation->Requests[0].Parameter.toUrl(), QUrl(u"https://news.qorvalynx.example/1"_s));

    // A second tab reads the same feed, so guid n1 appears again in a new item object. Its seen
    // text can only be visible if the mark is kept outside the first item.
    auto rebuilt = std::make_shared<ViewModels::Tabs::AppNewsTabViewModel>(
        Infrastructure::IoC::Resolve<Infrastructure::IEventAggregator>(), Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>());
    Async::Detach(rebuilt->LoadItemsAsync());
    ASSERT_TRUE(WaitUntil([&] { return rebuilt->Items() != nullptr; }));
    auto* again = dynamic_cast<AppNewsItemViewModel*>(rebuilt->Items()->At(0).get());
    EXPECT_EQ(again->SeenTextVisibility(), ViewModels::Visibility::Visible);
}

TEST_F(NewsFixture, AnActivationParameterWaitsForTheFirstLoad)
{
    downloader->Document = RssOf({ { u"a"_s, u"https://news.qorvalynx.example/a"_s }, { u"b"_s, u"https://news.qorvalynx.example/b"_s } });
    ViewModels::Tabs::AppNewsTabViewModel tab(Infrastructure::IoC::Resolve<Infrastructure::IEventAggregator>(),
        Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>());
    // Both parameters arrive before there is any list to search, so no navigation may happen yet.
    // After the load the one for b leads to its article, while the address that matches no article
    // must neither navigate nor displace b.
    tab.Handle(ViewModels::Tabs::AppNewsActivationParameter { QUrl(u"https://news.qorvalynx.example/b"_s) });
    tab.Handle(ViewModels::Tabs::AppNewsActivationParameter { QUrl(u"https://news.qorvalynx.example/none"_s) });
    EXPECT_TRUE(navigation->Requests.isEmpty());

    Async::Detach(tab.LoadItemsAsync());
    ASSERT_TRUE(WaitUntil([&] { return !navigation->Requests.isEmpty(); }));
    // Lets remaining work run first, so a late second navigation would show up in the count.
    Pump();
    ASSERT_EQ(navigation->Requests.size(), 1);
    EXPECT_EQ(navigation->Requests[0].Parameter.toUrl(), QUrl(u"https://news.qorvalynx.example/b"_s));
}

TEST_F(NewsFixture, AFailedFeedStillEndsTheWaitAndSelectsNothing)
{
    // Not XML at all, so the load ends without a list and Items stays null.
    downloader->Document = "not a feed";
    ViewModels::Tabs::AppNewsTabViewModel tab(Infrastructure::IoC::Resolve<Infrastructure::IEventAggregator>(),
        Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>());
    tab.Handle(ViewModels::Tabs::AppNewsActivationParameter { QUrl(u"https://news.qorvalynx.example/a"_s) });
    Async::Detach(tab.LoadItemsAsync());
    // Taken after the load was started. A waiter must be released by a failed load too, or a
    // caller with a pending article would hang.
    auto waited = tab.WaitForItemsToLoad();
    bool done = false;
    // The lambda has no captures on purpose: parameters are kept in the coroutine frame, while
    // captures would live in the temporary lambda object and be gone once this statement ends. The
    // flag is passed by reference, so done must outlive the coroutine.
    Async::Detach([](QCoro::Task<> task, bool& flag) -> QCoro::Task<> { co_await task; flag = true; }(std::move(waited), done));
    ASSERT_TRUE(WaitUntil([&] { return done; }));
    EXPECT_EQ(tab.Items(), nullptr);
    EXPECT_TRUE(navigation->Requests.isEmpty());
}

// The editorial list's first page: articles fill the list; an empty page, a feed that cannot be read
// or a failing page end the loading state and show the empty state instead of loading for ever.
TEST_F(NewsFixture, TheEditorialListEndsItsLoadingStateWhateverItsFirstPage)
{
    // Stands for a connection that breaks. The co_return after the throw is never reached, but it
    // makes the function a coroutine, so the exception is stored in the task and appears when the
    // task is awaited, not at the call.
    class ThrowingDownloader final : public API::NewsFeed::IFeedDownloader
    {
    public:
        QCoro::Task<QByteArray> DownloadAsync(QUrl) override
        {
            throw std::runtime_error("connection reset");
            co_return QByteArray();
        }
    };
    // The editorial list reads NewsRssFeedUrl, which the fixture's own configuration does not set,
    // so a new source is registered in its place.
    auto config = std::make_shared<API::StaticSharedConfigSource>();
    config->NewsRssFeedUrl = QUrl(u"https://www.qorvalynx.example/news/feed"_s);
    Infrastructure::IoC::RegisterSingleton<API::ISharedConfigSource>(config);

    struct Case
    {
        const char* name;
        std::shared_ptr<API::NewsFeed::IFeedDownloader> downloader;
        int articles;
    };
    // Makes a separate downloader for each document, so the cases do not share a Document or a
    // counter.
    auto withDocument = [](QByteArray document) {
        auto fixed = std::make_shared<FixedFeedDownloader>();
        fixed->Document = std::move(document);
        return fixed;
    };
    const QList<Case> cases = {
        {"two articles", withDocument(RssOf({{u"a"_s, u"https://www.qorvalynx.example/a"_s}, {u"b"_s, u"https://www.qorvalynx.example/b"_s}})), 2},
        {"an empty feed", withDocument(RssOf({})), 0},
        {"not a feed", withDocument("<html>502 Bad Gateway</html>"), 0},
        {"a failing download", std::make_shared<ThrowingDownloader>(), 0},
    };
    for (const auto& c : cases) {
        // Registered before the tab of this round is created, so the tab works with this case's
        // downloader and not the previous one's.
        Infrastructure::IoC::RegisterSingleton<API::NewsFeed::IFeedDownloader>(c.downloader);
        ViewModels::Tabs::QorvalynxNewsTabViewModel tab;
        tab.Activate();
        // The list loads on demand through the Qt model interface: a view asks canFetchMore and
        // then calls fetchMore, both with the invalid root index. The test plays the part of the
        // view.
        ASSERT_TRUE(tab.Items()->canFetchMore({})) << c.name;
        tab.Items()->fetchMore({});
        EXPECT_TRUE(WaitUntil([&] { return tab.LoadingFinished() && !tab.IsLoading(); })) << c.name;
        // Runs what is still queued and then looks again, so a loading state that came back after
        // the first finish would be caught.
        Pump();
        EXPECT_FALSE(tab.IsLoading()) << c.name;
        EXPECT_EQ(tab.Items()->Count(), c.articles) << c.name;
        // The empty state is the exact opposite of having articles: shown for the three cases with
        // 0, hidden for the one with 2.
        EXPECT_EQ(tab.ShowEmptyState(), c.articles == 0) << c.name;
        tab.Close();
    }
}

// Pages count from 1 and positions from 0, with ten articles to a page. Position 2 on page 2 is
// article 10 + 2 = 12 overall, a multiple of 4, so it is large; position 0 on page 2 is 10, which
// is not. Counting afresh on each page would break the rhythm at the page border.
TEST(EditorialNewsPages, EveryFourthArticleAcrossPagesOfTenIsLarge)
{
    using Service = ViewModels::Tabs::QorvalynxNewsTabViewModel::NewsService;
    EXPECT_TRUE(Service::IsLargeAt(1, 0));
    EXPECT_TRUE(Service::IsLargeAt(1, 4));
    EXPECT_FALSE(Service::IsLargeAt(1, 1));
    EXPECT_TRUE(Service::IsLargeAt(2, 2));
    EXPECT_TRUE(Service::IsLargeAt(2, 6));
    EXPECT_FALSE(Service::IsLargeAt(2, 0));
}

TEST(AboutCredits, JoinTranslatorsAndLookUpFlags)
{
    // The first credit has two users, the second one and the third none, which covers joining, a
    // single name and the empty case.
    QByteArray xml = "<translationCredits>"
                     "<translationCredit><country>Germany</country><language>Deutsch</language><user>A</user><user>B</user></translationCredit>"
                     "<translationCredit><country>Spain</country><language>Espanol</language><user>C</user></translationCredit>"
                     "<translationCredit><country>Chile</country><language>Espanol (CL)</language></translationCredit>"
                     "</translationCredits>";
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    // The flag lookup is passed in, so the parser needs no image resources. The stub returns the
    // name it was asked for, which shows that the country, not the language, is the key.
    const auto credits = ViewModels::Tabs::AboutTabViewModel::ReadCredits(buffer, [](const QString& name) -> QString { return u"flag:"_s + name; });
    ASSERT_EQ(credits.size(), 3);
    EXPECT_EQ(credits[0].UserString, u"A, B"_s);
    EXPECT_EQ(credits[0].FlagUri, u"flag:Germany"_s);
    EXPECT_EQ(credits[0].Language, u"Deutsch"_s);
    EXPECT_EQ(credits[1].UserString, u"C"_s);
    // A credit without translators reads as no names rather than failing the whole list.
    EXPECT_EQ(credits[2].UserString, QString());
}

// The credits come from what ships with the app, so the test asks only that there are some.
TEST_F(HomeFixture, TheAboutTabShowsItsPackagedCreditsAndMarksDeveloperBuilds)
{
    ViewModels::Tabs::AboutTabViewModel about;
    about.Activate();
    EXPECT_FALSE(about.Credits().isEmpty());
    EXPECT_FALSE(about.Version().endsWith(u" (Dev)"_s));
    EXPECT_EQ(about.VersionForeground().Key, Resources::Constants::QorvalynxBlackBrush().Key);

    // Switched on after activation. GetVersionString and VersionForeground must follow the setting
    // at the time of the call, without a second Activate.
    Infrastructure::IoC::Resolve<Settings::IApplicationSettings>()->DeveloperSettings()->SetDevSettingsEnabled(true);
    EXPECT_TRUE(about.GetVersionString().endsWith(u" (Dev)"_s));
    EXPECT_EQ(about.VersionForeground().Key, Resources::Constants::QorvalynxOrangeBrush().Key);

    // Together these calls must leave one mail draft and one launched address, so a network number
    // that leads nowhere is ignored without an error.
    about.OnBetaTestingSelected();
    about.OnVisitSocialNetwork(2);
    about.OnVisitSocialNetwork(7);
    Pump();
    ASSERT_EQ(launcher->Drafts.size(), 1);
    EXPECT_EQ(launcher->Drafts[0].Subject, u"[WP] Beta testing"_s);
    ASSERT_EQ(launcher->LaunchedUris.size(), 1);
}

// Each case goes through the same steps: fill in the dialog, compare CanSubmit with the command,
// submit, then look at what was posted. sentEmail is the address the service should get, which can
// differ from the one typed.
TEST_F(HomeFixture, FeedbackCanBeSentOnlyWithATextLongerThanFourCharacters)
{
    struct Case
    {
        QString description;
        QString email;
        bool sendable;
        QString sentEmail;
    };
    const QList<Case> cases = {
        { QString(), u"me@example.com"_s, false, {} },
        { u"abcd"_s, u"me@example.com"_s, false, {} },
        // Blanks around the text do not count.
        { u"   abcd \n"_s, u"me@example.com"_s, false, {} },
        { u"abcde"_s, u"me@example.com"_s, true, u"me@example.com"_s },
        // A reply address without a domain is dropped; the feedback still goes.
        { u"broken list"_s, u"me@localhost"_s, true, QString() },
    };
    // A non-null answer means the service accepted the feedback; the next test uses an empty one
    // for failure.
    data->AppFeedbackResult = std::make_shared<API::Model::UserProfile>();
    for (const auto& c : cases) {
        // The doubles live as long as the test, so their records are cleared for each case.
        // Without this Calls[0] would still be the call of an earlier case.
        data->Calls.clear();
        dialogs->Dialogs.clear();
        ViewModels::Dialogs::FeedbackDialogViewModel feedback;
        int sent = 0;
        QObject::connect(&feedback, &ViewModels::Dialogs::FeedbackDialogViewModel::Sent, [&] { ++sent; });
        feedback.SetDescription(c.description);
        feedback.SetEmail(c.email);
        EXPECT_EQ(feedback.CanSubmit(), c.sendable) << c.description.toStdString();
        auto command = feedback.SubmitCommand();
        EXPECT_EQ(command->CanExecute(), c.sendable) << c.description.toStdString();
        // Called directly, past the command, so a text that is too short must be refused by the
        // method itself and not just by a disabled button.
        Async::Detach(feedback.SubmitFeedback());
        Pump();
        // The emptiness check comes first, since for a refused text there is no first call to look
        // at.
        const bool posted = !data->Calls.isEmpty() && data->Calls[0].first == u"PostAppFeedbackAsync"_s;
        EXPECT_EQ(posted, c.sendable) << c.description.toStdString();
        if (!c.sendable) {
            // Nothing sent, so no thanks either.
            EXPECT_TRUE(dialogs->Dialogs.isEmpty()) << c.description.toStdString();
            EXPECT_EQ(sent, 0);
            continue;
        }
        // In the recorded arguments index 1 is the reply address and index 2 the description. For
        // me@localhost the address must arrive empty while the text is unchanged.
        EXPECT_EQ(data->Calls[0].second.at(1), c.sentEmail);
        EXPECT_EQ(data->Calls[0].second.at(2), c.description);
        EXPECT_EQ(sent, 1);
        // The thanks, with a button that closes them.
        ASSERT_EQ(dialogs->Dialogs.size(), 1);
        EXPECT_EQ(dialogs->Dialogs[0].Title, Strings::FeedbackPageViewFeedback());
        EXPECT_EQ(dialogs->Dialogs[0].Message, Strings::BugReportSentSuccessMessage());
        EXPECT_EQ(dialogs->Dialogs[0].PrimaryText, Strings::ButtonOkText());
        EXPECT_TRUE(feedback.ErrorMessage().isEmpty());
    }
}

TEST_F(HomeFixture, AFeedbackThatDidNotArriveSaysSoAndKeepsTheText)
{
    // No answer: the service could not be reached, or answered with an error status.
    data->AppFeedbackResult.reset();
    ViewModels::Dialogs::FeedbackDialogViewModel feedback;
    int sent = 0;
    QObject::connect(&feedback, &ViewModels::Dialogs::FeedbackDialogViewModel::Sent, [&] { ++sent; });
    feedback.SetDescription(u"The live list froze"_s);
    // No email was set, and the request still goes out, so the reply address is optional.
    Async::Detach(feedback.SubmitFeedback());
    Pump();
    ASSERT_EQ(data->Calls.size(), 1);
    EXPECT_EQ(sent, 0);
    EXPECT_TRUE(dialogs->Dialogs.isEmpty());
    EXPECT_EQ(feedback.ErrorMessage(), Strings::FeedbackViewSendFailed());
    // The text stays and sending is switched off again, so CanSubmit is true and the user can
    // retry without typing anew.
    EXPECT_EQ(feedback.Description(), u"The live list froze"_s);
    EXPECT_FALSE(feedback.IsSending());
    EXPECT_TRUE(feedback.CanSubmit());

    // Tried again once the service answers: sent, the reason gone.
    data->AppFeedbackResult = std::make_shared<API::Model::UserProfile>();
    // The same dialog object is used again. Sent has fired once over both attempts, and the
    // earlier error message is cleared by the success.
    Async::Detach(feedback.SubmitFeedback());
    Pump();
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(feedback.ErrorMessage().isEmpty());
    ASSERT_EQ(dialogs->Dialogs.size(), 1);
    EXPECT_EQ(dialogs->Dialogs[0].Message, Strings::BugReportSentSuccessMessage());
}

// Once an address is set, a later one is ignored, so a page that is open does not change its
// content under the reader.
TEST_F(HomeFixture, WebContentTakesOnlyTheFirstAddressItIsGiven)
{
    auto tab = std::make_shared<ViewModels::Tabs::WebContentTabViewModel>();
    // The page works on the tab it is given, so the test can watch the address through its own
    // pointer. The parameter is set before Activate, which passes it on.
    ViewModels::Pages::AppNewsDetailsPageViewModel page(tab);
    page.SetParameter(QVariant(QUrl(u"https://news.qorvalynx.example/first"_s)));
    page.Activate();
    EXPECT_EQ(tab->SourceUri(), QUrl(u"https://news.qorvalynx.example/first"_s));
    tab->Handle(QUrl(u"https://news.qorvalynx.example/second"_s));
    EXPECT_EQ(tab->SourceUri(), QUrl(u"https://news.qorvalynx.example/first"_s));

    ViewModels::Pages::WebContentPageViewModel web;
    // This page takes its address wrapped in ActivationParameters, unlike the details page above,
    // which accepts a plain QUrl.
    web.SetParameter(QVariant::fromValue(ViewModels::Pages::WebContentPageViewModel::ActivationParameters { QUrl(u"https://x.example/"_s) }));
    web.Activate();
    EXPECT_EQ(web.SourceUri(), QUrl(u"https://x.example/"_s));
}
