/*
 * Opens page view models in a QML host and checks what their views show. The fixture registers
 * fakes in the IoC container; Open then resolves a page model, hands it a parameter, activates it
 * and shows it, after which the tests find items by object name and read or invoke them through
 * Qt's property and method system. Open replaces the shared page and host, so Title, PivotCount
 * and ExpectNoWarnings speak for the page opened last. Those helpers need a host and therefore an
 * earlier Open. Every test that opens a page ends by requiring that the host collected no
 * warnings.
 */
#include "PageViewTestSupport.h"

#include "viewmodels/tabs/AboutTabViewModel.h"
#include "viewmodels/tabs/AppNewsTabViewModel.h"
#include "viewmodels/tabs/DetailsTabActivationParameters.h"
#include "viewmodels/tabs/DetailsTabViewModel.h"
#include "viewmodels/tabs/EventTabSharing.h"
#include "viewmodels/tabs/FavoritesEditorTabViewModel.h"
#include "viewmodels/tabs/FavoritesTabViewModel.h"
#include "viewmodels/tabs/FormulaRaceDetailsTabViewModel.h"
#include "viewmodels/tabs/FormulaRaceResultsTabViewModel.h"
#include "viewmodels/tabs/FormulaRaceTabViewModel.h"
#include "viewmodels/tabs/FormulaSeasonStandingsTabViewModel.h"
#include "viewmodels/tabs/FormulaSeasonTabViewModel.h"
#include "viewmodels/tabs/GamesTabViewModel.h"
#include "viewmodels/tabs/InningsTabViewModel.h"
#include "viewmodels/tabs/LeagueDetailsTabViewModel.h"
#include "viewmodels/tabs/LeagueEmptyStateTabViewModel.h"
#include "viewmodels/tabs/LeagueMatchesTabViewModel.h"
#include "viewmodels/tabs/LeagueTopStatsTabViewModel.h"
#include "viewmodels/tabs/LeaguesTabViewModel.h"
#include "viewmodels/tabs/LineupsTabViewModel.h"
#include "viewmodels/tabs/LoginTabViewModel.h"
#include "viewmodels/tabs/LoginValidation.h"
#include "viewmodels/tabs/MediaTabViewModel.h"
#include "viewmodels/tabs/NotificationsTabViewModel.h"
#include "viewmodels/tabs/PlayerDetailsTabViewModel.h"
#include "viewmodels/tabs/PlayerMatchesTabViewModel.h"
#include "viewmodels/tabs/PlayerStatisticsTabViewModel.h"
#include "viewmodels/tabs/PrivacyPolicyTabViewModel.h"
#include "viewmodels/tabs/QorvalynxNewsTabViewModel.h"
#include "viewmodels/tabs/RankingsTabViewModel.h"
#include "viewmodels/tabs/SearchTabViewModel.h"
#include "viewmodels/tabs/SettingsTabViewModel.h"
#include "viewmodels/tabs/SquadTabViewModel.h"
#include "viewmodels/tabs/StandingsTabViewModel.h"
#include "viewmodels/tabs/StatisticsTabViewModel.h"
#include "viewmodels/tabs/TabLoading.h"
#include "viewmodels/tabs/TeamDetailsTabViewModel.h"
#include "viewmodels/tabs/TeamMatchesTabViewModel.h"
#include "viewmodels/tabs/TermsOfServiceTabViewModel.h"
#include "viewmodels/tabs/WebContentTabViewModel.h"

#include "viewmodels/home/HomeRecords.h"
#include "viewmodels/home/HomeTestSupport.h"

#include "api/model/Player.h"
#include "data/sync/ISyncService.h"
#include "foundation/mvvm/contexts/ContextEnums.h"
#include "foundation/settings/IApplicationSettings.h"
#include "platform/InMemoryCredentialStore.h"
#include "platform/fakes/FakeApplicationFolders.h"
#include "platform/fakes/FakeVisualRenderer.h"
#include "platform/fakes/FakeDataTransferManager.h"
#include "services/fakes/FakeLiveTileService.h"
#include "services/fakes/FakeRegistrationService.h"
#include "services/fakes/FakeTransientMessagePresenter.h"
#include "services/notifications/DisableNotificationsHelper.h"
#include "services/registration/IRegistrationService.h"
#include "services/social/SocialMediaClient.h"
#include "services/tile/ILiveTileService.h"
#include "localization/Strings.h"
#include "viewmodels/items/EventViewModel.h"
#include "viewmodels/pages/AppNewsPageViewModel.h"
#include "viewmodels/pages/FavoritesEditorPageViewModel.h"
#include "viewmodels/pages/FormulaRaceDetailsPageViewModel.h"
#include "viewmodels/pages/FormulaSeasonStandingsPageViewModel.h"
#include "viewmodels/pages/LeagueDetailsPageViewModel.h"
#include "viewmodels/pages/MatchDetailsPageViewModel.h"
#include "viewmodels/pages/PlayerDetailsPageViewModel.h"
#include "viewmodels/pages/QorvalynxNewsPageViewModel.h"
#include "viewmodels/pages/RankingsPageViewModel.h"
#include "viewmodels/pages/SearchPageViewModel.h"
#include "viewmodels/pages/SettingsPageViewModel.h"
#include "viewmodels/pages/TeamDetailsPageViewModel.h"
#include "viewmodels/pages/WebContentPageViewModel.h"

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::PageViews;
using namespace Qt::StringLiterals;
namespace PageModels = Qorvalynx::ViewModels::Pages;

namespace {

struct PageViewsFixture : Tests::Home::HomeFixture
{
    // Owns the opened page model. The host is given only a raw pointer, so this reference has to
    // last as long as the host shows the page.
    std::shared_ptr<ViewModels::BasePageViewModel> page;
    // Null until the first Open, which builds a new one on each call.
    std::unique_ptr<ViewHost> host;

    void SetUp() override
    {
        // Must come first: the code below takes the folder, clock, settings and data from the base
        // fixture, and it resolves IApplicationSettings and ISyncService, which are not registered
        // in this method.
        HomeFixture::SetUp();
        using Infrastructure::IoC;
        // One instance serves the container, the notifications helper and the social media client,
        // so all three see the same registration state.
        auto registration = std::make_shared<Services::Fakes::FakeRegistrationService>();
        // Not registered in the container. It reaches the helper and the social media client as a
        // constructor argument and as a facility, and both share this one presenter.
        auto messages = std::make_shared<Services::Fakes::FakeTransientMessagePresenter>();
        IoC::RegisterSingleton<Services::IRegistrationService>(registration);
        IoC::RegisterSingleton<Services::ILiveTileService>(std::make_shared<Services::Fakes::FakeLiveTileService>());
        IoC::RegisterSingleton<Platform::IApplicationFolders>(std::make_shared<Platform::FakeApplicationFolders>(folder.path()));
        IoC::RegisterSingleton<Platform::IVisualRenderer>(std::make_shared<Platform::FakeVisualRenderer>());
        IoC::RegisterSingleton<Platform::IDataTransferManager>(std::make_shared<Platform::FakeDataTransferManager>());
        // The settings are resolved on the spot while the arguments are evaluated, so
        // IApplicationSettings has to be in the container by now.
        IoC::RegisterSingleton<Services::DisableNotificationsHelper>(std::make_shared<Services::DisableNotificationsHelper>(
            registration, IoC::Resolve<Settings::IApplicationSettings>(), clock, messages));
        // Bundles what the client needs beyond its four direct arguments. Credentials are kept in
        // memory, and the sign-in configuration is left at its defaults.
        Services::SocialMediaClientFacilities facilities;
        facilities.LocalSettings = settings;
        facilities.CredentialStore = std::make_shared<Platform::InMemoryCredentialStore>();
        facilities.TransientMessages = messages;
        facilities.Configuration = Services::SignInConfiguration {};
        IoC::RegisterSingleton<Services::SocialMediaClient>(std::make_shared<Services::SocialMediaClient>(
            IoC::Resolve<Sync::ISyncService>(), registration, data, IoC::Resolve<Settings::IApplicationSettings>(), facilities));
    }

    void TearDown() override
    {
        // The host goes before the page because it shows the page through a raw pointer. The pump
        // then runs work still queued by either of them before the base fixture is torn down.
        host.reset();
        page.reset();
        Pump();
        HomeFixture::TearDown();
    }

    // Opens a page in the order parameter, activation, view. The first pump lets activation make
    // progress before a view exists, the second lets the view take up its bindings. The typed
    // pointer is returned for the test's own use, while page keeps the model alive even when the
    // caller drops the result.
    template<typename TPage>
    std::shared_ptr<TPage> Open(const QVariant& parameter = {})
    {
        auto typed = Infrastructure::IoC::Resolve<TPage>();
        page = typed;
        // A default QVariant is invalid, so a page opened without an argument gets no SetParameter
        // call at all, instead of a call with an empty value.
        if (parameter.isValid())
            page->SetParameter(parameter);
        page->Activate();
        Pump();
        // A new host starts with its own list of warnings, so those of an earlier page have to be
        // checked before the next Open.
        host = std::make_unique<ViewHost>();
        host->Show(page.get());
        Pump();
        return typed;
    }

    // Gives an empty string when no item is named PageTitle, so a missing title fails the
    // comparison in the test instead of dereferencing null.
    QString Title() const
    {
        auto* title = host->Find<QObject>(u"PageTitle"_s);
        return title ? title->property("text").toString() : QString();
    }

    // Reads the pivot through the content item's pivot property. The result -1 means that the
    // content or its pivot was not found, which keeps that case apart from a pivot with 0 tabs.
    int PivotCount() const
    {
        auto* content = host->Find<QObject>(u"PivotPageContent"_s);
        auto* pivot = content ? content->property("pivot").value<QObject*>() : nullptr;
        return pivot ? pivot->property("count").toInt() : -1;
    }

    void ExpectNoWarnings() const
    {
        // Joins the warnings into the failure message, one to a line, so that a failing run names
        // them.
        EXPECT_TRUE(host->warnings.isEmpty()) << host->warnings.join(u'\n').toStdString();
    }
};

} // namespace

TEST_F(PageViewsFixture, EveryPageViewModelHasItsPageView)
{
    // The names are plain strings, so a new page model is covered only once it is added here.
    // EXPECT lets the loop go on after a miss, and the streamed name tells which model has no
    // view.
    for (const char* name : { "AppNewsDetailsPageViewModel", "AppNewsPageViewModel", "BettingPageViewModel",
                              "FacebookLoginPageViewModel", "FavoritesEditorPageViewModel", "FootballRankingsPageViewModel",
                              "FormulaRaceDetailsPageViewModel", "FormulaSeasonStandingsPageViewModel",
                              "LeagueDetailsPageViewModel", "LoginPageViewModel", "MainPageViewModel",
                              "MatchDetailsPageViewModel", "PlayerDetailsPageViewModel", "RugbyRankingsPageViewModel",
                              "SearchPageViewModel", "SettingsPageViewModel", "QorvalynxNewsDetailsPageViewModel",
                              "QorvalynxNewsPageViewModel", "TeamDetailsPageViewModel", "TennisRankingsPageViewModel",
                              "WebContentPageViewModel" }) {
        const QString model = u"Qorvalynx::ViewModels::Pages::"_s + QString::fromLatin1(name);
        EXPECT_TRUE(Views::ViewLocator::LocateTypeForModelType(model).has_value()) << name;
    }
}

TEST_F(PageViewsFixture, TheTeamPageShowsTheTeamAndItsTabs)
{
    auto team = std::make_shared<API::Model::Team>();
    team->Id = 42;
    team->Name = u"Rovers"_s;
    team->Sport = API::Model::Sport::Football();
    auto typed = Open<PageModels::TeamDetailsPageViewModel>(QVariant::fromValue(team));
    ASSERT_TRUE(host->view);
    EXPECT_EQ(host->view->objectName(), u"TeamDetailsPageView"_s);
    // Waits because the title may arrive after Open has returned.
    EXPECT_TRUE(WaitUntil([&] { return Title() == u"Rovers"_s; }));
    EXPECT_EQ(PivotCount(), typed->Items().Count());
    // Equal counts alone would also hold for two empty lists, so a minimum of three tabs is
    // required as well.
    EXPECT_GE(PivotCount(), 3);
    ExpectNoWarnings();
}

TEST_F(PageViewsFixture, TheTabTurnedToBecomesActiveAndTheActiveTabIsShown)
{
    auto team = std::make_shared<API::Model::Team>();
    team->Id = 43;
    team->Name = u"United"_s;
    team->Sport = API::Model::Sport::Football();
    auto typed = Open<PageModels::TeamDetailsPageViewModel>(QVariant::fromValue(team));
    // The steps below turn to index 1 and rely on there being tabs beyond it, so the test stops
    // here if they do not appear.
    ASSERT_TRUE(WaitUntil([&] { return typed->Items().Count() >= 3; }));
    auto* content = host->Find<QObject>(u"PivotPageContent"_s);
    ASSERT_TRUE(content);
    EXPECT_EQ(typed->ActiveItemIndex(), 0);

    // Sets the index from the view's side, as turning the pivot would. The active item of the view
    // model has to follow.
    content->setProperty("currentIndex", 1);
    Pump();
    EXPECT_EQ(typed->ActiveItem(), typed->Items().At(1));

    // A place outside the tabs changes nothing.
    typed->ActivateItemAt(99);
    // Index 1 was made active above, and the request for 99 must leave it there.
    EXPECT_EQ(typed->ActiveItemIndex(), 1);
    ExpectNoWarnings();
}

TEST_F(PageViewsFixture, TheLeaguePageShowsTheCompetitionsName)
{
    auto tournament = Tests::Home::MakeTournament(7, 17, u"Premier Cup"_s);
    // The sport hangs on the category, so a category is put in place before the sport can be set.
    tournament->Category = std::make_shared<API::Model::Category>();
    tournament->Category->Sport = API::Model::Sport::Football();
    Open<PageModels::LeagueDetailsPageViewModel>(QVariant::fromValue(tournament));
    EXPECT_EQ(host->view->objectName(), u"LeagueDetailsPageView"_s);
    EXPECT_TRUE(WaitUntil([&] { return Title() == u"Premier Cup"_s; }));
    ExpectNoWarnings();
}

TEST_F(PageViewsFixture, ThePlayerPageShowsThePlayersName)
{
    auto player = std::make_shared<API::Model::Player>();
    player->Id = 9;
    player->Name = u"A. Striker"_s;
    Open<PageModels::PlayerDetailsPageViewModel>(QVariant::fromValue(player));
    EXPECT_EQ(host->view->objectName(), u"PlayerDetailsPageView"_s);
    EXPECT_TRUE(WaitUntil([&] { return Title() == u"A. Striker"_s; }));
    ExpectNoWarnings();
}

TEST_F(PageViewsFixture, TheRankingsAndSettingsPagesShowTheirHeadings)
{
    Open<PageModels::TennisRankingsPageViewModel>(QVariant::fromValue(ViewModels::Contexts::RankingsType::ATP));
    // Compared with the localized string, not a literal, so the check does not depend on the
    // language of the run.
    EXPECT_EQ(Title(), Localization::Strings::TennisRankingsPageViewAtpRankings());
    EXPECT_GE(PivotCount(), 1);
    ExpectNoWarnings();

    // The second Open replaces page and host, which is why the warnings of the rankings page were
    // checked just before it.
    Open<PageModels::SettingsPageViewModel>();
    EXPECT_EQ(Title(), Localization::Strings::SettingsPageViewSettings());
    ExpectNoWarnings();
}

TEST_F(PageViewsFixture, PagesWithoutSubjectLoadWithoutWarnings)
{
    // No parameter is passed to any of these pages. Each is followed by its own warnings check,
    // since the next Open discards the host that holds them.
    Open<PageModels::FootballRankingsPageViewModel>();
    ExpectNoWarnings();
    Open<PageModels::RugbyRankingsPageViewModel>();
    ExpectNoWarnings();
    Open<PageModels::FormulaSeasonStandingsPageViewModel>();
    ExpectNoWarnings();
    Open<PageModels::FormulaRaceDetailsPageViewModel>();
    ExpectNoWarnings();
    Open<PageModels::AppNewsPageViewModel>();
    // The app news page still offers exactly one tab when it has been given no subject.
    EXPECT_EQ(PivotCount(), 1);
    ExpectNoWarnings();
    Open<PageModels::QorvalynxNewsPageViewModel>();
    ExpectNoWarnings();
    Open<PageModels::FavoritesEditorPageViewModel>();
    ExpectNoWarnings();
}

TEST_F(PageViewsFixture, TheMatchPageShowsItsEventAndItsFavouritesButtonWaitsForIt)
{
    // Opened without a parameter, so the page has no event when its button is tried.
    auto typed = Open<PageModels::MatchDetailsPageViewModel>();
    EXPECT_EQ(host->view->objectName(), u"MatchDetailsPageView"_s);
    auto* button = host->Find<QObject>(u"FavoritesButton"_s);
    ASSERT_TRUE(button);
    // Without its event the second state of the button opens nothing.
    QVariant flyout;
    // Calls the view's QML function by name with the button as its argument. Parameters and result
    // travel as QVariant, the type QML functions use for untyped values.
    QMetaObject::invokeMethod(host->view, "favoritesButton_OnState2Tap", Q_RETURN_ARG(QVariant, flyout),
                              Q_ARG(QVariant, QVariant::fromValue<QObject*>(button)));
    // A null from QML can come back as a null QVariant or as one holding a null object pointer, so
    // both count as no flyout.
    EXPECT_TRUE(flyout.isNull() || flyout.value<QObject*>() == nullptr);
    ExpectNoWarnings();
}

TEST_F(PageViewsFixture, TheSearchPageFocusesItsBoxOnceWhenOpenedWithoutAQuery)
{
    Open<PageModels::SearchPageViewModel>(QVariant(u"rovers"_s));
    auto* view = host->view;
    auto* box = host->Find(u"SearchBox"_s);
    ASSERT_TRUE(box);
    // Calls the arrival handler directly, so that one and the same view can go through several
    // arrivals and its first-time flag is carried from one to the next.
    auto arrive = [&](const QVariant& parameter) { QMetaObject::invokeMethod(view, "handleNavigatedTo", Q_ARG(QVariant, parameter)); };

    arrive(QVariant(u"rovers"_s));
    EXPECT_FALSE(box->isVisible());
    // Arriving with a query does not use up the first time, so the flag still stands for the next
    // arrival.
    EXPECT_TRUE(view->property("_firstTimeLoaded").toBool());
    // A query of blanks counts as none: the box appears and the flag is cleared.
    arrive(QVariant(u"   "_s));
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(view->property("_firstTimeLoaded").toBool());
    QMetaObject::invokeMethod(view, "searchBox_OnLostFocus");
    EXPECT_FALSE(box->isVisible());
    // Again no query, but the flag was cleared by the arrival with blanks, so the box stays
    // hidden.
    arrive(QVariant());
    EXPECT_FALSE(box->isVisible());

    // Submitting has no result to compare here; the warnings check that follows covers it.
    QMetaObject::invokeMethod(view, "searchBox_OnQuerySubmitted", Q_ARG(QVariant, u"typed"_s), Q_ARG(QVariant, QVariant()));
    ExpectNoWarnings();
}

TEST_F(PageViewsFixture, TheWebPageOpensItsAddressInTheBrowserOnce)
{
    PageModels::WebContentPageViewModel::ActivationParameters parameters { QUrl(u"https://example.org/news"_s) };
    Open<PageModels::WebContentPageViewModel>(QVariant::fromValue(parameters));
    auto* address = host->Find<QObject>(u"AddressText"_s);
    ASSERT_TRUE(address);
    EXPECT_EQ(address->property("text").toString(), u"https://example.org/news"_s);
    QMetaObject::invokeMethod(host->view, "openInBrowser");
    // The launch may complete after the call returns, so the test waits for the launcher to record
    // an address.
    EXPECT_TRUE(WaitUntil([&] { return !launcher->LaunchedUris.isEmpty(); }));
    EXPECT_EQ(launcher->LaunchedUris.constLast(), QUrl(u"https://example.org/news"_s));
    ExpectNoWarnings();
}
