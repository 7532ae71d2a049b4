#include "HomeRecords.h"
#include "HomeTestSupport.h"

#include "api/model/EventDetails.h"
#include "api/model/Player.h"
#include "api/model/Tournament.h"
#include "api/newsfeed/IFeedDownloader.h"
#include "api/newsfeed/ISharedConfigSource.h"
#include "data/repositories/IUnitOfWork.h"
#include "foundation/async/WaitFor.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/ISleeper.h"
#include "foundation/infrastructure/ITimer.h"
#include "platform/IApplicationFolders.h"
#include "platform/fakes/FakeApplicationFolders.h"
#include "platform/fakes/FakeDataTransferManager.h"
#include "platform/fakes/FakeSleeper.h"
#include "platform/fakes/FakeVisualRenderer.h"
#include "platform/fakes/FakeTimerFactory.h"
#include "services/launch/AppLaunchHandlers.h"
#include "services/navigation/NavigationService.h"
#include "services/push/IToastNotificationService.h"
#include "viewmodels/ViewModelsRegistration.h"
#include "viewmodels/news/AppNewsDetailsPageViewModel.h"
#include "viewmodels/news/AppNewsPageViewModel.h"
#include "viewmodels/editor/FavoritesEditorPageViewModel.h"
#include "viewmodels/competition/LeagueDetailsPageViewModel.h"
#include "viewmodels/account/LoginPageViewModel.h"
#include "viewmodels/match/MatchDetailsPageViewModel.h"
#include "viewmodels/player/PlayerDetailsPageViewModel.h"
#include "viewmodels/settings/SettingsPageViewModel.h"
#include "viewmodels/common/WebContentPageViewModel.h"
#include "viewmodels/match/DetailsTabViewModel.h"
#include "viewmodels/editor/FavoritesEditorTabViewModel.h"
#include "viewmodels/match/LineupsTabViewModel.h"
#include "viewmodels/match/MediaTabViewModel.h"

#include <iostream>
#include <vector>

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::Home;
using namespace Qt::StringLiterals;
using Infrastructure::IoC;
using Services::AppLaunchRouter;

namespace LaunchTargetsTests {

// A page host in memory: a stack of pages, each with its view model as data context, driven by the
// real navigation service, which builds the real view models through the container.
class MemoryPage : public QObject
{
    Q_OBJECT
public:
    // Uses dots between its parts, unlike the "::" form in which page types arrive; NavigateAsync
    // converts it.
    QString ViewModelType;
    QVariant Parameter;
    // Does not own the view model. The pointer turns null when the view model is destroyed, so a
    // page still on the stack yields no data context instead of a dangling one.
    QPointer<QObject> DataContext;
};

// The navigation service drives this frame through its methods and hears back through the signals.
// In a forward navigation Navigating comes first and may be cancelled, then the page is pushed,
// then Navigated is emitted.
class MemoryFrame final : public Services::INavigationFrame
{
    Q_OBJECT
public:
    // Oldest page first, current page last. The stack owns its pages on the heap, so a raw page
    // pointer handed out in a signal stays valid while the vector grows, until that page is
    // removed.
    std::vector<std::unique_ptr<MemoryPage>> Stack;

    // The body never suspends, so it has finished by the time the call returns, and the reference
    // parameters cannot outlive their arguments.
    QCoro::Task<bool> NavigateAsync(const QString& pageType, const QVariant& parameter) override
    {
        Services::NavigatingCancelEventArgs args(Services::NavigatingCancelEventArgs::Mode::New, pageType, parameter);
        emit Navigating(&args);
        // A cancelled navigation leaves before the stack is touched, so the current page stays as
        // it was.
        if (args.Cancel())
            co_return false;
        auto page = std::make_unique<MemoryPage>();
        // Both replacements work on a copy and change each occurrence:
        // "Views::Pages::LoginPageView" becomes "ViewModels::Pages::LoginPageViewModel" and then
        // "ViewModels.Pages.LoginPageViewModel". The input must be a view name, since a name
        // already holding "ViewModel" would gain a second "Model".
        page->ViewModelType = QString(pageType).replace(u"View"_s, u"ViewModel"_s).replace(u"::"_s, u"."_s);
        page->Parameter = parameter;
        Stack.push_back(std::move(page));
        // Emitted after the push, so a handler that asks for CurrentPage already gets the new
        // page.
        emit Navigated(Stack.back().get(), parameter);
        co_return true;
    }
    // Single steps back or forward are refused and leave the stack alone; going back in these
    // tests runs through GoBackToAsync.
    QCoro::Task<bool> GoBackAsync() override { co_return false; }
    QCoro::Task<bool> GoForwardAsync() override { co_return false; }
    // Keeps the page at the given index and removes those above it, topmost first. With four pages
    // and index 0, three pages go, in the order 3, 2, 1.
    QCoro::Task<bool> GoBackToAsync(int index) override
    {
        // On an empty stack each index is refused here, which is what makes the use of the last
        // page below valid.
        if (index < 0 || index >= static_cast<int>(Stack.size()))
            co_return false;
        Services::NavigatingCancelEventArgs args(Services::NavigatingCancelEventArgs::Mode::Back, QString(), QVariant());
        emit Navigating(&args);
        // If the index is already the top page, the loop removes nothing, yet Navigating and
        // Navigated are still emitted.
        while (static_cast<int>(Stack.size()) > index + 1) {
            // The page is moved out before the pop so that it is still alive while handlers of
            // PageRemovedFromStack look at it; it is destroyed at the end of the pass.
            std::unique_ptr<MemoryPage> removed = std::move(Stack.back());
            Stack.pop_back();
            emit PageRemovedFromStack(removed.get());
        }
        // The page returned to is announced with the parameter it was first opened with, as kept
        // in the page.
        emit Navigated(Stack.back().get(), Stack.back()->Parameter);
        co_return true;
    }
    bool CanGoBack() const override { return Stack.size() > 1; }
    bool CanGoForward() const override { return false; }
    QObject* CurrentPage() const override { return Stack.empty() ? nullptr : Stack.back().get(); }
    bool IsPage(const QObject* content) const override { return qobject_cast<const MemoryPage*>(content) != nullptr; }
    // Returns null both for an object that is not a MemoryPage and for a page whose view model has
    // gone.
    QObject* DataContext(const QObject* page) const override
    {
        auto* memory = qobject_cast<const MemoryPage*>(page);
        return memory ? memory->DataContext.data() : nullptr;
    }
    // The page must be a MemoryPage: the cast result is used without a check.
    void SetDataContext(QObject* page, QObject* viewModel) override { qobject_cast<MemoryPage*>(page)->DataContext = viewModel; }
    // Opposite of the first replacement in NavigateAsync: "ViewModels::Pages::LoginPageViewModel"
    // gives "Views::Pages::LoginPageView". The two must stay in step, or a page would carry the
    // name of another view model.
    QString PageTypeForViewModel(const QString& name) const override { return QString(name).replace(u"ViewModel"_s, u"View"_s); }
    QString ViewModelTypeForPage(const QObject* page) const override { return qobject_cast<const MemoryPage*>(page)->ViewModelType; }
};

// Keeps the tags in the order of removal, duplicates included, so a test can compare the whole
// sequence with its launches.
class RecordingToasts final : public Services::IToastNotificationService
{
public:
    QStringList Removed;
    void RemoveToast(const QString& tag) override { Removed << tag; }
};

// Answers with the same document whatever the address. The document is read when the download
// runs, so a test must fill it before the launch that loads the feed.
class FixedFeed final : public API::NewsFeed::IFeedDownloader
{
public:
    QByteArray Document;
    QCoro::Task<QByteArray> DownloadAsync(QUrl) override { co_return QByteArray(Document); }
};

// A player of a team, as the favourites store them.
std::shared_ptr<API::Model::Player> MakePlayer(int id, const QString& name)
{
    // The team id is derived from the player id, 907 for player 7 and 908 for player 8, so the two
    // players made here belong to different teams.
    auto player = std::make_shared<API::Model::Player>();
    player->Id = id;
    player->Name = name;
    player->Team = std::make_shared<API::Model::Team>();
    player->Team->Id = 900 + id;
    player->Team->Name = u"Club"_s;
    player->Team->Sport = API::Model::Sport::Football();
    return player;
}

// Extends the home fixture with a real navigation service over the memory frame. Toasts and feed
// are kept as members as well as registered, so a test can read or change them after the container
// has them.
struct LaunchFixture : HomeFixture
{
    // Owned here, while the navigation service receives a plain pointer to it; it therefore has to
    // be created before the router.
    std::unique_ptr<MemoryFrame> frame;
    std::shared_ptr<Services::NavigationService> router;
    std::shared_ptr<RecordingToasts> toasts = std::make_shared<RecordingToasts>();
    std::shared_ptr<FixedFeed> feed = std::make_shared<FixedFeed>();
    std::shared_ptr<Services::Fakes::FakeRegistrationService> registration = std::make_shared<Services::Fakes::FakeRegistrationService>();
    // The logger is a single shared instance that outlives the fixture, so the connection is kept
    // and cut in TearDown. Otherwise each further test would add another printer of the same
    // report.
    QMetaObject::Connection reports;

    // The base set-up comes first because its temporary folder is used below, and the
    // registrations must be in place before Navigate, which builds the first view model from them.
    void SetUp() override
    {
        HomeFixture::SetUp();
        RegisterShellServices(registration);
        ViewModels::ViewModelsRegistration::RegisterViewModels();
        IoC::RegisterSingleton<Infrastructure::ITimerFactory>(std::make_shared<Platform::FakeTimerFactory>());
        IoC::RegisterSingleton<Infrastructure::ISleeper>(std::make_shared<Platform::FakeSleeper>());
        IoC::RegisterSingleton<Platform::IVisualRenderer>(std::make_shared<Platform::FakeVisualRenderer>());
        IoC::RegisterSingleton<Platform::IDataTransferManager>(std::make_shared<Platform::FakeDataTransferManager>());
        IoC::RegisterSingleton<Platform::IApplicationFolders>(std::make_shared<Platform::FakeApplicationFolders>(folder.path()));
        IoC::RegisterSingleton<Services::IToastNotificationService>(std::static_pointer_cast<Services::IToastNotificationService>(toasts));
        auto config = std::make_shared<API::StaticSharedConfigSource>();
        config->RssFeedUrl = QUrl(u"https://news.qorvalynx.example/app.rss"_s);
        IoC::RegisterSingleton<API::ISharedConfigSource>(config);
        IoC::RegisterSingleton<API::NewsFeed::IFeedDownloader>(feed);
        // Whatever goes wrong on the way is printed with the failure.
        reports = QObject::connect(&Infrastructure::ExceptionLogger::Instance(), &Infrastructure::ExceptionLogger::ExceptionOccurred,
                                   [](const Infrastructure::ExceptionOccurredEventArgs& args) {
                                       std::cerr << "reported: " << qPrintable(Infrastructure::ExceptionLogger::Message(args.Exception)) << std::endl;
                                   });
        frame = std::make_unique<MemoryFrame>();
        router = std::make_shared<Services::NavigationService>(frame.get());
        IoC::RegisterSingleton<Services::INavigationService>(std::static_pointer_cast<Services::INavigationService>(router));
        // The first page of the stack stands for the home page.
        router->Navigate<ViewModels::Pages::SettingsPageViewModel>();
        Pump();
    }

    // Goes back to the first page while the services are still registered, since closing view
    // models may use them; the base fixture is torn down last.
    void TearDown() override
    {
        // Pages close as they leave the stack.
        if (!frame->Stack.empty())
            Async::WaitFor(frame->GoBackToAsync(0));
        router.reset();
        frame.reset();
        Pump();
        // Installed through a static call and not held by the fixture, so an empty value is put in
        // place before the next test.
        Services::LaunchParameterBuilders::Install({});
        QObject::disconnect(reports);
        HomeFixture::TearDown();
    }

    // Routes the launch argument and returns the view model of the page it opened (none when the
    // stack did not grow).
    template <typename T>
    T* Launch(const QString& arguments)
    {
        // The size is taken before routing to tell a newly opened page from the one already on
        // top. The result is also null when the new top page has another view model type, so a
        // non-null check proves both. The pointer is not owning and is good while the page stays
        // on the stack.
        const size_t before = frame->Stack.size();
        AppLaunchRouter::HandleLaunchArguments(arguments);
        Pump();
        if (frame->Stack.size() == before)
            return nullptr;
        return dynamic_cast<T*>(frame->Stack.back()->DataContext.data());
    }

    // Takes the last part of the class name, so "ViewModels::Tabs::GamesTabViewModel" gives
    // "GamesTabViewModel". Without an active tab the result is empty, which makes a comparison
    // fail instead of crashing.
    static QString ActiveTabName(const ViewModels::BasePageViewModel& page)
    {
        const auto tab = page.ActiveItem();
        return tab ? QString::fromLatin1(tab->metaObject()->className()).section(u"::"_s, -1) : QString();
    }

    // The method name must match exactly, while the argument need only be contained in what the
    // call recorded. The count runs over the whole test and is not reset between launches, which
    // is why each event below has an id of its own where its first request is counted.
    int Calls(const QString& name, const QString& argument) const
    {
        int count = 0;
        for (const auto& call : data->Calls)
            if (call.first == name && call.second.contains(argument))
                ++count;
        return count;
    }
};

} // namespace LaunchTargetsTests

using namespace LaunchTargetsTests;
using ViewModels::Pages::MatchDetailsPageViewModel;

// The event targets open the real event page, whose details tab asks for the match: the stored
// match when it is followed, else the match by its id; a named tab opens once the details show it.
TEST_F(LaunchFixture, EventTargetsOpenTheEventPageOnTheirTab)
{
    // Stored before the launch, so match 42 can be found in the repository; 43, 44 and 45 are
    // never added and have to be asked for by id.
    auto followed = MakeFollowableMatch(42, 1'800'000'000);
    IoC::Resolve<Repositories::IUnitOfWork>()->EventsRepository()->Add(QList{followed});
    auto details = std::make_shared<API::Model::EventDetails>();
    // These two flags tell the page that it has line-ups and highlights to show, which the named
    // tabs further down depend on.
    details->HasLineups = true;
    details->HasHighlights = true;
    // The details reply arrives once the page is on screen (the fake answers at once, the service
    // never does): the page's refresh asks again.
    auto answer = [&](MatchDetailsPageViewModel* page) {
        // The reply is present just for this refresh and cleared afterwards, so the next launched
        // page again starts without details and its first state can be checked.
        data->GetEventDetailsAsyncValue = details;
        page->Refresh();
        Pump();
        data->GetEventDetailsAsyncValue = nullptr;
    };

    auto* page = Launch<MatchDetailsPageViewModel>(u"openTarget=details&openId=42"_s);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Event()) << "a followed match shows its row at once";
    EXPECT_EQ(page->Event()->Model()->Id, 42);
    // Checked before the answer helper runs, because its refresh asks for the details again and
    // would raise the count.
    EXPECT_EQ(Calls(u"GetEventDetailsAsync"_s, u"42"_s), 1);
    answer(page);
    EXPECT_EQ(ActiveTabName(*page).toStdString(), "DetailsTabViewModel");
    // Opening a match also removes its notification, whose tag is the match id as text.
    EXPECT_EQ(toasts->Removed, QStringList{u"42"_s});

    // Not followed: the page opens on the id.
    page = Launch<MatchDetailsPageViewModel>(u"openTarget=details&openId=43"_s);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->Event());
    EXPECT_EQ(Calls(u"GetEventDetailsAsync"_s, u"43"_s), 1);

    // The target is read without regard to case; the page turns to its line-ups once it knows them.
    page = Launch<MatchDetailsPageViewModel>(u"openTarget=LINEUPS&openId=43"_s);
    ASSERT_NE(page, nullptr);
    answer(page);
    EXPECT_EQ(ActiveTabName(*page).toStdString(), "LineupsTabViewModel");
    // The same tab for the stored match: here the page already has its row, and the tab must still
    // change once the details arrive.
    page = Launch<MatchDetailsPageViewModel>(u"openTarget=lineups&openId=42"_s);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Event());
    answer(page);
    EXPECT_EQ(ActiveTabName(*page).toStdString(), "LineupsTabViewModel");

    page = Launch<MatchDetailsPageViewModel>(u"openTarget=highlights&openId=44"_s);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Calls(u"GetEventDetailsAsync"_s, u"44"_s), 1);
    answer(page);
    EXPECT_EQ(ActiveTabName(*page).toStdString(), "MediaTabViewModel");

    // This target names its match by eventId instead of openId and adds a player; the page that
    // opens is still that of the event.
    page = Launch<MatchDetailsPageViewModel>(u"openTarget=event-player&eventId=45&playerId=9"_s);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Calls(u"GetEventDetailsAsync"_s, u"45"_s), 1);
    // One removal per launch in launch order: 43 and 42 appear twice because each was opened
    // twice, and 45 comes from eventId.
    EXPECT_EQ(toasts->Removed, (QStringList{u"42"_s, u"43"_s, u"43"_s, u"42"_s, u"44"_s, u"45"_s}));
}

TEST_F(LaunchFixture, PlayerTournamentWebNewsLoginAndEditorTargetsOpenTheirPages)
{
    using namespace ViewModels::Pages;
    auto player = MakePlayer(7, u"Stored Player"_s);
    // Player 7 is in the repository and player 8 is not, so the two launches take the stored and
    // the fetched path.
    IoC::Resolve<Repositories::IUnitOfWork>()->PlayersRepository()->Add(QList{player});

    auto* stored = Launch<PlayerDetailsPageViewModel>(u"openTarget=player&openId=7"_s);
    ASSERT_NE(stored, nullptr);
    ASSERT_TRUE(stored->CurrentPlayer());
    EXPECT_EQ(stored->CurrentPlayer()->Name, u"Stored Player"_s);

    auto fetched = MakePlayer(8, u"Fetched Player"_s);
    data->GetPlayerDetailsAsyncValue = fetched;
    auto* byId = Launch<PlayerDetailsPageViewModel>(u"openTarget=player&openId=8"_s);
    ASSERT_NE(byId, nullptr);
    // At least one request is demanded, not an exact number, as the page may ask more than once.
    EXPECT_GE(Calls(u"GetPlayerDetailsAsync"_s, u"8"_s), 1);
    // The fetched player arrives after the page has opened, so the test waits for it before
    // reading its id.
    ASSERT_TRUE(WaitUntil([&] { return byId->CurrentPlayer() != nullptr; }));
    EXPECT_EQ(byId->CurrentPlayer()->Id, 8);

    auto tournament = std::make_shared<API::Model::Tournament>();
    tournament->Id = 17;
    tournament->UniqueId = 17;
    tournament->Name = u"Cup"_s;
    data->GetTournamentInfoAsyncValue = tournament;
    auto* league = Launch<LeagueDetailsPageViewModel>(u"openTarget=tournament&openId=17"_s);
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(Calls(u"GetTournamentInfoAsync"_s, u"17"_s), 1);
    // The launch argument carries just the id, so the title can come only from the reply.
    EXPECT_TRUE(WaitUntil([&] { return league->Title() == u"Cup"_s; }));

    // The address is percent-encoded inside the argument, which keeps its own "?" and "=" apart
    // from those of the argument. Decoded, "a%3Fb%3D1" is "a?b=1", and the query must survive.
    auto* web = Launch<WebContentPageViewModel>(u"openTarget=web-view&openUrl=https%3A%2F%2Fnews.qorvalynx.example%2Fa%3Fb%3D1"_s);
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->SourceUri(), QUrl(u"https://news.qorvalynx.example/a?b=1"_s));

    // A news post opens the news page, which opens the post once its feed has loaded.
    feed->Document = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>News</title>"
                     "<item><guid>p1</guid><title>Post</title><link>https://news.qorvalynx.example/p1</link>"
                     "<pubDate>Thu, 17 Dec 2026 11:00:00 GMT</pubDate></item></channel></rss>";
    // Launch is not used here because two pages are expected: the news page lands at this index
    // and the post one above it, after the feed has been read.
    const size_t beforeNews = frame->Stack.size();
    AppLaunchRouter::HandleLaunchArguments(u"openTarget=news-post&openUrl=https%3A%2F%2Fnews.qorvalynx.example%2Fp1"_s);
    ASSERT_TRUE(WaitUntil([&] { return frame->Stack.size() == beforeNews + 2; }));
    EXPECT_TRUE(dynamic_cast<AppNewsPageViewModel*>(frame->Stack[beforeNews]->DataContext.data()));
    EXPECT_TRUE(dynamic_cast<AppNewsDetailsPageViewModel*>(frame->Stack.back()->DataContext.data()));
    // The post is handed over by its address, the same as the link of the feed item above.
    EXPECT_EQ(frame->Stack.back()->Parameter.toUrl(), QUrl(u"https://news.qorvalynx.example/p1"_s));

    EXPECT_NE(Launch<LoginPageViewModel>(u"openTarget=login"_s), nullptr);

    // The plain target and the player target both lead to the players tab; the other two have a
    // tab each.
    const QList<std::pair<QString, QString>> editors = {
        {u"favorites-editor"_s, u"PlayersEditorTabViewModel"_s},
        {u"favorites-editor-team"_s, u"TeamsEditorTabViewModel"_s},
        {u"favorites-editor-league"_s, u"LeaguesEditorTabViewModel"_s},
        {u"favorites-editor-player"_s, u"PlayersEditorTabViewModel"_s},
    };
    for (const auto& [target, tab] : editors) {
        // Every round adds a further editor page on top, so the stack grows each time even though
        // the page type stays the same.
        auto* editor = Launch<FavoritesEditorPageViewModel>(u"openTarget="_s + target);
        ASSERT_NE(editor, nullptr) << target.toStdString();
        EXPECT_EQ(ActiveTabName(*editor), tab) << target.toStdString();
    }

    // "main" goes back to the first page, closing the pages above it.
    AppLaunchRouter::HandleLaunchArguments(u"openTarget=main"_s);
    Pump();
    // The one page left is the settings page opened in SetUp.
    EXPECT_EQ(frame->Stack.size(), 1u);
    EXPECT_TRUE(dynamic_cast<SettingsPageViewModel*>(frame->Stack.back()->DataContext.data()));
}

// What opens nothing: a bad id or address is reported; an empty or unknown target is ignored; a web
// address opens in the browser.
TEST_F(LaunchFixture, BadArgumentsOpenNothingAndAreReported)
{
    int reported = 0;
    Infrastructure::ExceptionLogger::SetHandleUnhandledException(true);
    const auto subscription = QObject::connect(&Infrastructure::ExceptionLogger::Instance(), &Infrastructure::ExceptionLogger::ExceptionOccurred,
                                               [&](const Infrastructure::ExceptionOccurredEventArgs&) { ++reported; });
    // The cases are an id that is not a number, a missing id, a good event id with a bad player
    // id, and two addresses whose schemes, file and javascript, are not web ones.
    for (const QString& bad : {u"openTarget=tournament&openId=abc"_s, u"openTarget=details"_s,
                               u"openTarget=event-player&eventId=4&playerId=x"_s, u"openTarget=web-view&openUrl=file%3A%2F%2F%2Fetc%2Fpasswd"_s,
                               u"openTarget=url&openUrl=javascript%3Aalert(1)"_s}) {
        // Compared with the count just before, so each argument must be reported exactly once,
        // neither swallowed nor reported twice.
        const int before = reported;
        AppLaunchRouter::HandleLaunchArguments(bad);
        Pump();
        EXPECT_EQ(reported, before + 1) << bad.toStdString();
    }
    for (const QString& nothing : {u""_s, u"  "_s, u"openId=1"_s, u"openTarget=nowhere"_s})
        AppLaunchRouter::HandleLaunchArguments(nothing);
    Pump();
    // Covers both loops: after nine arguments the stack still has its first page alone and nothing
    // went to the browser.
    EXPECT_EQ(frame->Stack.size(), 1u);
    EXPECT_TRUE(launcher->LaunchedUris.isEmpty());

    // A web address under this target goes to the launcher, decoded with its query, and opens no
    // page.
    AppLaunchRouter::HandleLaunchArguments(u"openTarget=url&openUrl=https%3A%2F%2Fwww.qorvalynx.example%2Fnews%3Fid%3D3"_s);
    Pump();
    ASSERT_EQ(launcher->LaunchedUris.size(), 1);
    EXPECT_EQ(launcher->LaunchedUris[0], QUrl(u"https://www.qorvalynx.example/news?id=3"_s));
    EXPECT_EQ(frame->Stack.size(), 1u);
    // The handler refers to the local counter, so the connection has to end before the counter
    // does.
    QObject::disconnect(subscription);
}

#include "LaunchTargetsTest.moc"
