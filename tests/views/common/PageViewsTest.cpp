/*
 * Opens page view models against fake services, shows their QML views in a test window and checks
 * what appears there. A test builds a parameter, puts replies into the fake data service and calls
 * the fixture's Open, which resolves, activates and shows the page. Later steps then read or click
 * the view. The view model and its host are state shared by the fixture's helpers, so Title,
 * PivotCount and the warning check work only after Open. Results that may arrive late are polled
 * with WaitUntil. The match tests draw on one event and one set of replies, so the ids and texts
 * they expect come from those two helpers.
 */
#include "PageViewTestSupport.h"

#include "viewmodels/settings/AboutTabViewModel.h"
#include "viewmodels/news/AppNewsTabViewModel.h"
#include "viewmodels/match/DetailsTabActivationParameters.h"
#include "viewmodels/match/DetailsTabViewModel.h"
#include "viewmodels/match/EventTabSharing.h"
#include "viewmodels/editor/FavoritesEditorTabViewModel.h"
#include "viewmodels/home/FavoritesTabViewModel.h"
#include "viewmodels/racing/FormulaRaceDetailsTabViewModel.h"
#include "viewmodels/racing/FormulaRaceResultsTabViewModel.h"
#include "viewmodels/racing/FormulaRaceTabViewModel.h"
#include "viewmodels/racing/FormulaSeasonStandingsTabViewModel.h"
#include "viewmodels/racing/FormulaSeasonTabViewModel.h"
#include "viewmodels/home/GamesTabViewModel.h"
#include "viewmodels/match/InningsTabViewModel.h"
#include "viewmodels/competition/LeagueDetailsTabViewModel.h"
#include "viewmodels/competition/LeagueEmptyStateTabViewModel.h"
#include "viewmodels/competition/LeagueMatchesTabViewModel.h"
#include "viewmodels/competition/LeagueTopStatsTabViewModel.h"
#include "viewmodels/home/LeaguesTabViewModel.h"
#include "viewmodels/match/LineupsTabViewModel.h"
#include "viewmodels/account/LoginTabViewModel.h"
#include "viewmodels/account/LoginValidation.h"
#include "viewmodels/match/MatchesTabViewModel.h"
#include "viewmodels/match/MediaTabViewModel.h"
#include "viewmodels/settings/NotificationsTabViewModel.h"
#include "viewmodels/player/PlayerDetailsTabViewModel.h"
#include "viewmodels/player/PlayerMatchesTabViewModel.h"
#include "viewmodels/player/PlayerStatisticsTabViewModel.h"
#include "viewmodels/settings/PrivacyPolicyTabViewModel.h"
#include "viewmodels/news/QorvalynxNewsTabViewModel.h"
#include "viewmodels/rankings/RankingsTabViewModel.h"
#include "viewmodels/search/SearchTabViewModel.h"
#include "viewmodels/settings/SettingsTabViewModel.h"
#include "viewmodels/team/SquadTabViewModel.h"
#include "viewmodels/competition/StandingsTabViewModel.h"
#include "viewmodels/match/StatisticsTabViewModel.h"
#include "viewmodels/common/TabLoading.h"
#include "viewmodels/team/TeamDetailsTabViewModel.h"
#include "viewmodels/team/TeamMatchesTabViewModel.h"
#include "viewmodels/settings/TermsOfServiceTabViewModel.h"
#include "viewmodels/common/WebContentTabViewModel.h"

#include "viewmodels/home/HomeRecords.h"
#include "viewmodels/home/HomeTestSupport.h"

#include "api/model/CricketBatsman.h"
#include "api/model/CricketInning.h"
#include "api/model/EventDetails.h"
#include "api/model/EventHighlight.h"
#include "api/model/EventHighlightList.h"
#include "api/model/EventLineups.h"
#include "api/model/EventList.h"
#include "api/model/EventStatistics.h"
#include "api/model/EventStatisticsGroup.h"
#include "api/model/EventStatisticsItem.h"
#include "api/model/EventStatisticsPeriod.h"
#include "api/model/Player.h"
#include "api/model/Season.h"
#include "controls/lists/CustomListView.h"
#include "api/model/Status.h"
#include "data/favorites/FavoritesHelper.h"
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
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/news/AppNewsPageViewModel.h"
#include "viewmodels/editor/FavoritesEditorPageViewModel.h"
#include "viewmodels/racing/FormulaRaceDetailsPageViewModel.h"
#include "viewmodels/racing/FormulaSeasonStandingsPageViewModel.h"
#include "viewmodels/competition/LeagueDetailsPageViewModel.h"
#include "viewmodels/match/MatchDetailsPageViewModel.h"
#include "viewmodels/player/PlayerDetailsPageViewModel.h"
#include "viewmodels/news/QorvalynxNewsPageViewModel.h"
#include "viewmodels/rankings/RankingsPageViewModel.h"
#include "viewmodels/search/SearchPageViewModel.h"
#include "viewmodels/settings/SettingsPageViewModel.h"
#include "viewmodels/team/TeamDetailsPageViewModel.h"
#include "viewmodels/common/WebContentPageViewModel.h"


#include <QQmlContext>
#include <QQmlProperty>

#include <functional>
#include <typeindex>

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::PageViews;
using namespace Qt::StringLiterals;
namespace PageModels = Qorvalynx::ViewModels::Pages;

namespace {

// Adds a page and its window to the home fixture. Tests drive the view model through the typed
// pointer from Open and look at the view through host.
struct PageViewsFixture : Tests::Home::HomeFixture
{
    // Keeps the view model alive for as long as the host shows it, because Show receives only a
    // raw pointer. It is held as the base type so that shared checks can read the tabs of
    // whichever page is open.
    std::shared_ptr<ViewModels::BasePageViewModel> page;
    std::unique_ptr<ViewHost> host;

    // The services must be in the container before a test calls Open, since Open resolves the page
    // from that same container.
    void SetUp() override
    {
        HomeFixture::SetUp();
        using Infrastructure::IoC;
        RegisterShellServices(std::make_shared<Services::Fakes::FakeRegistrationService>());
        IoC::RegisterSingleton<Platform::IApplicationFolders>(std::make_shared<Platform::FakeApplicationFolders>(folder.path()));
        IoC::RegisterSingleton<Platform::IVisualRenderer>(std::make_shared<Platform::FakeVisualRenderer>());
        IoC::RegisterSingleton<Platform::IDataTransferManager>(std::make_shared<Platform::FakeDataTransferManager>());
    }

    void TearDown() override
    {
        // The view goes before the view model it was given as a raw pointer; the other order would
        // leave the view bound to a destroyed object. Pump then runs while the base fixture's
        // services are still in place.
        host.reset();
        page.reset();
        Pump();
        HomeFixture::TearDown();
    }

    // Opens a page in a fixed order: resolve, set the parameter, activate, then build the host and
    // show it. The parameter comes before Activate so that activation already knows its subject.
    // The default QVariant is invalid, and then SetParameter is not called at all, which is how
    // the tests open a page without a subject. The returned pointer is the same object as page,
    // with its own type kept for the test.
    template<typename TPage>
    std::shared_ptr<TPage> Open(const QVariant& parameter = {})
    {
        auto typed = Infrastructure::IoC::Resolve<TPage>();
        page = typed;
        if (parameter.isValid())
            page->SetParameter(parameter);
        page->Activate();
        // The first Pump runs before a view exists, the second after Show, so that work queued by
        // activation and by the view's creation both get a turn before the caller looks.
        Pump();
        host = std::make_unique<ViewHost>();
        host->Show(page.get());
        Pump();
        return typed;
    }

    // Gives an empty string when the view has no PageTitle object, so a missing heading shows up
    // as a failed comparison and not as a crash.
    QString Title() const
    {
        auto* title = host->Find<QObject>(u"PageTitle"_s);
        return title ? title->property("text").toString() : QString();
    }

    // Goes through the content's pivot property to reach the pivot itself. The result -1 means no
    // pivot was found, which keeps it apart from 0, a pivot without tabs.
    int PivotCount() const
    {
        auto* content = host->Find<QObject>(u"PivotPageContent"_s);
        auto* pivot = content ? content->property("pivot").value<QObject*>() : nullptr;
        return pivot ? pivot->property("count").toInt() : -1;
    }

    // The view of the tab that the pivot shows, or null while it shows another.
    static QQuickItem* ShownTabView(QQuickItem* content, QObject* tab)
    {
        QQuickItem* found = nullptr;
        // A std::function because the lambda calls itself by name for the children, which a lambda
        // held in a plain auto variable could not do here.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            // An invisible item ends the walk for its whole subtree, and once a view is found the
            // remaining siblings are skipped.
            if (found || !item->isVisible())
                return;
            // A tab view counts only if its dataContext is this very tab object, so a view of the
            // same type bound to another tab is passed over.
            if (item->inherits("Qorvalynx::Views::BaseTabView") && item->property("dataContext").value<QObject*>() == tab) {
                found = item;
                return;
            }
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(content);
        if (!found)
            return nullptr;
        // A visible view can still lie beside the visible area while the pivot shows another tab,
        // so its centre is mapped into the content's coordinates. With a content and view both 400
        // wide, the shown view has its centre at x 200, which is inside; the view one page to the
        // right has it at 600, which is outside, and null is returned.
        const QPointF centre = found->mapToItem(content, QPointF(found->width() / 2, found->height() / 2));
        return content->contains(centre) ? found : nullptr;
    }

    // Checks what the current host has collected since it was created. A test that opens several
    // pages has to call this before the next Open, because Open replaces the host and its list
    // with it.
    void ExpectNoWarnings() const
    {
        // Pictures at the fake service's addresses cannot load here; that is no fault of a view.
        QStringList warnings;
        for (const auto& warning : host->warnings) {
            if (!warning.contains(u"QQuickImage: "_s))
                warnings << warning;
        }
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    }
};

// A football match with every section, as the match-page tests open it.
std::shared_ptr<API::Model::Event> MatchPageEvent()
{
    using namespace API::Model;
    // The id 77 and the names given here are what the match tests look for later, so a change has
    // to be made in both places.
    auto event = std::make_shared<Event>();
    event->Id = 77;
    event->Status = Status::Finished();
    event->Sport = Sport::Football();
    event->HomeTeam = std::make_shared<Team>();
    event->HomeTeam->Id = 10;
    event->HomeTeam->Name = u"Rovers"_s;
    // Both teams get the sport of the match itself, so the three cannot disagree.
    event->HomeTeam->Sport = event->Sport;
    event->AwayTeam = std::make_shared<Team>();
    event->AwayTeam->Id = 11;
    event->AwayTeam->Name = u"United"_s;
    event->AwayTeam->Sport = event->Sport;
    event->Tournament = Tests::Home::MakeTournament(5, 17, u"Premier Cup"_s);
    return event;
}

// The replies of the match's details and of each of its tabs.
void ServeMatchPage(API::FakeDataService& service, const std::shared_ptr<API::Model::Event>& event)
{
    using namespace API::Model;
    // Wraps the event the way the details reply carries it: event in a group, group in a list,
    // list in the details. The same event pointer is used throughout, so a later change to the
    // event is seen in the reply too.
    auto group = std::make_shared<EventGroup>();
    group->Tournament = event->Tournament;
    // A match without a tournament gives a group without a category instead of a null dereference.
    group->Category = event->Tournament ? event->Tournament->Category : nullptr;
    group->Events = QList { event };
    auto list = std::make_shared<EventList>();
    list->Sport = event->Sport;
    list->Tournaments = QList { group };
    auto details = std::make_shared<EventDetails>();
    details->Game = list;
    // These five flags are set together because the match tests wait for seven tabs: media,
    // innings, statistics, lineups and standings, besides details and matches. With one of them
    // off, that wait could not be relied on.
    details->HasHighlights = true;
    details->HasInnings = true;
    details->HasStatistics = true;
    details->HasLineups = true;
    details->HasStandings = true;
    service.GetEventDetailsAsyncValue = details;

    auto highlights = std::make_shared<EventHighlightList>();
    auto highlight = std::make_shared<EventHighlight>();
    highlight->Id = 1;
    // This title is the text by which a test recognises the media tab's view.
    highlight->Title = u"Header from a corner"_s;
    highlights->append(highlight);
    service.GetEventHighlightsAsyncValue = highlights;

    // An innings on a football match is deliberate data for the innings tab: the batsman's name is
    // the text looked for in its view.
    auto inning = std::make_shared<CricketInning>();
    inning->Number = 1;
    inning->BattingTeam = event->HomeTeam;
    auto batsman = std::make_shared<CricketBatsman>();
    batsman->Id = 1;
    batsman->Name = u"Opening batsman"_s;
    inning->BattingLine = QList { batsman };
    service.GetEventInningsAsyncValue = QList { inning };

    // The item is nested as period, group, item. Its name, Corner kicks, is what must become
    // visible on the statistics tab.
    auto item = std::make_shared<EventStatisticsItem>();
    item->Name = u"Corner kicks"_s;
    item->Home = u"6"_s;
    item->Away = u"2"_s;
    auto statisticsGroup = std::make_shared<EventStatisticsGroup>();
    statisticsGroup->StatisticsItems = QList { item };
    auto period = std::make_shared<EventStatisticsPeriod>();
    period->Period = u"ALL"_s;
    period->Groups = QList { statisticsGroup };
    auto statistics = std::make_shared<EventStatistics>();
    statistics->Periods = QList { period };
    service.GetEventStatisticsAsyncValue = statistics;

    // Both sides without players: the list shows the two team rows.
    auto lineups = std::make_shared<EventLineups>();
    lineups->SetHome(EventLineups::PlayerList {});
    lineups->SetAway(EventLineups::PlayerList {});
    service.GetEventLineupsAsyncValue = lineups;
    // No earlier meetings.
    service.GetEventHead2HeadAsyncValue = std::make_shared<API::Model::EventList>();
}

} // namespace

// Checks only the lookup from a view model's full type name to a view type; no page is created. A
// new page view model has to be added to this list by hand to be covered.
TEST_F(PageViewsFixture, EveryPageViewModelHasItsPageView)
{
    for (const char* name : { "AppNewsDetailsPageViewModel", "AppNewsPageViewModel", "BettingPageViewModel",
                              "FacebookLoginPageViewModel", "FavoritesEditorPageViewModel", "FootballRankingsPageViewModel",
                              "FormulaRaceDetailsPageViewModel", "FormulaSeasonStandingsPageViewModel",
                              "LeagueDetailsPageViewModel", "LoginPageViewModel", "MainPageViewModel",
                              "MatchDetailsPageViewModel", "PlayerDetailsPageViewModel", "RugbyRankingsPageViewModel",
                              "SearchPageViewModel", "SettingsPageViewModel", "QorvalynxNewsDetailsPageViewModel",
                              "QorvalynxNewsPageViewModel", "TeamDetailsPageViewModel", "TennisRankingsPageViewModel",
                              "WebContentPageViewModel" }) {
        const QString model = u"Qorvalynx::ViewModels::Pages::"_s + QString::fromLatin1(name);
        // The name is streamed into the message, since the loop would otherwise fail without
        // telling which entry has no view.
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
    // The heading may be filled in after Open returns, so it is polled instead of read once.
    EXPECT_TRUE(WaitUntil([&] { return Title() == u"Rovers"_s; }));
    EXPECT_EQ(PivotCount(), typed->Items().Count());
    // The comparison before this would also hold for 0 tabs on both sides; the lower bound rules
    // that out.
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
    // Later steps use the tab at index 1, so the test stops here if the tabs do not arrive.
    ASSERT_TRUE(WaitUntil([&] { return typed->Items().Count() >= 3; }));
    auto* content = host->Find<QObject>(u"PivotPageContent"_s);
    ASSERT_TRUE(content);
    EXPECT_EQ(typed->ActiveItemIndex(), 0);

    // Writes the index on the view's side, as turning the pivot does, and then expects the view
    // model to have followed.
    content->setProperty("currentIndex", 1);
    Pump();
    EXPECT_EQ(typed->ActiveItem(), typed->Items().At(1));

    // A place outside the tabs changes nothing.
    typed->ActivateItemAt(99);
    EXPECT_EQ(typed->ActiveItemIndex(), 1);
    ExpectNoWarnings();
}

TEST_F(PageViewsFixture, TheLeaguePageShowsTheCompetitionsName)
{
    auto tournament = Tests::Home::MakeTournament(7, 17, u"Premier Cup"_s);
    tournament->Category = std::make_shared<API::Model::Category>();
    tournament->Category->Sport = API::Model::Sport::Football();
    Open<PageModels::LeagueDetailsPageViewModel>(QVariant::fromValue(tournament));
    EXPECT_EQ(host->view->objectName(), u"LeagueDetailsPageView"_s);
    EXPECT_TRUE(WaitUntil([&] { return Title() == u"Premier Cup"_s; }));
    ExpectNoWarnings();
}

TEST_F(PageViewsFixture, TheLeaguePageOffersItsSeasonsAndAPickReloadsItsTabs)
{
    auto tournament = Tests::Home::MakeTournament(7, 17, u"Premier Cup"_s);
    tournament->Category = std::make_shared<API::Model::Category>();
    tournament->Category->Sport = API::Model::Sport::Football();
    // Builds a season that is marked as having events; the id is what the later request for events
    // must carry.
    const auto season = [](int id, const QString& name) {
        auto record = std::make_shared<API::Model::Season>();
        record->Id = id;
        record->Name = name;
        record->HasEvents = true;
        return record;
    };
    // The reply has to be in place before Open, which loads the page. The first entry, Cup 2026,
    // is the one the page is expected to choose by itself, and index 1 is the earlier season
    // picked below.
    data->GetUniqueTournamentSeasonsAsyncValue = QList { season(26, u"Cup 2026"_s), season(25, u"Cup 2025"_s) };
    auto league = Open<PageModels::LeagueDetailsPageViewModel>(QVariant::fromValue(tournament));
    ASSERT_TRUE(WaitUntil([&] { return league->CurrentSeason() != nullptr; }));

    auto* button = host->Find<QQuickItem>(u"SeasonButton"_s);
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->property("text").toString().startsWith(u"Cup 2026"_s));
    // Accessible.name is an attached property, which QObject::property cannot read. QQmlProperty
    // resolves it, and it needs the button's QML context to know the name Accessible.
    EXPECT_EQ(QQmlProperty::read(button, u"Accessible.name"_s, qmlContext(button)).toString(),
              Localization::Strings::AccessibleChooseSeason());
    // A page stands in the frame's own host item; here that goes into the window, as the frame puts it.
    if (!host->view->window() && host->view->parentItem()) {
        host->view->parentItem()->setParentItem(host->window.contentItem());
        host->view->parentItem()->setSize(host->window.size());
        Pump();
    }
    // A popup can open only inside a window, so the button must have one before it is clicked.
    ASSERT_TRUE(button->window());
    auto* flyout = host->Find<QObject>(u"SeasonSelecFlyout"_s);
    ASSERT_TRUE(flyout);
    EXPECT_FALSE(flyout->property("opened").toBool());
    // Emits the button's signal directly, so the test does not depend on the button's position or
    // on mouse events.
    QMetaObject::invokeMethod(button, "clicked");
    ASSERT_TRUE(WaitUntil([&] { return flyout->property("opened").toBool(); }));

    // Picking the earlier season: the page takes it, the flyout closes and the shown tab reloads it.
    auto* list = qobject_cast<Controls::CustomListView*>(flyout->property("contentItem").value<QQuickItem*>());
    ASSERT_TRUE(list);
    // Forgets the requests made while the page opened. The call found at the end must then come
    // from the pick.
    data->Calls.clear();
    list->OnItemSelected(1);
    ASSERT_TRUE(WaitUntil([&] { return league->CurrentSeason() && league->CurrentSeason()->Model()->Id == 25; }));
    // Waits on visible and not on opened, because opened already turns false when the closing
    // transition starts, while visible stays true until it ends.
    EXPECT_TRUE(WaitUntil([&] { return !flyout->property("visible").toBool(); }));
    EXPECT_TRUE(WaitUntil([&] { return button->property("text").toString().startsWith(u"Cup 2025"_s); }));
    EXPECT_TRUE(WaitUntil([&] {
        // The arguments are 17, the second number given to MakeTournament, and 25, the id of the
        // picked season. The first number, 7, is not what the request uses.
        return data->Calls.contains({ u"GetUniqueTournamentSeasonEventsAsync"_s, { u"17"_s, u"25"_s } });
    }));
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
    // The rankings type is the page's parameter and decides the heading, here the one for ATP.
    Open<PageModels::TennisRankingsPageViewModel>(QVariant::fromValue(ViewModels::Contexts::RankingsType::ATP));
    EXPECT_EQ(Title(), Localization::Strings::TennisRankingsPageViewAtpRankings());
    EXPECT_GE(PivotCount(), 1);
    ExpectNoWarnings();

    Open<PageModels::SettingsPageViewModel>();
    EXPECT_EQ(Title(), Localization::Strings::SettingsPageViewSettings());
    ExpectNoWarnings();
}

TEST_F(PageViewsFixture, PagesOfListsShowTheirHeadingsAndTabsWithoutWarnings)
{
    using ViewModels::Contexts::RankingsType;
    using Strings = Localization::Strings;
    // The view of the page, one pivot page per tab, and the tabs' headers where the person sees them.
    auto expectPage = [&](const QString& viewName, int tabs) {
        // A failed ASSERT leaves only this lambda, not the test, which then goes on with the next
        // statement after the call.
        ASSERT_TRUE(host->view);
        EXPECT_EQ(host->view->objectName(), viewName);
        // The tabs are counted in the view model and in the pivot separately, so a tab without a
        // pivot page, or the reverse, is noticed.
        EXPECT_EQ(page->Items().Count(), tabs) << viewName.toStdString();
        EXPECT_EQ(PivotCount(), tabs) << viewName.toStdString();
        ExpectNoWarnings();
    };

    // Both types share one view, so only the heading tells whether the parameter was taken into
    // account. The rugby pages below follow the same pattern.
    const std::tuple<RankingsType, QString> football[] = {{RankingsType::FIFA, Strings::FIFA_Rankings()},
                                                          {RankingsType::UEFA, Strings::UEFA_Rankings()}};
    for (const auto& [type, heading] : football) {
        Open<PageModels::FootballRankingsPageViewModel>(QVariant::fromValue(type));
        expectPage(u"FootballRankingsPageView"_s, 1);
        EXPECT_EQ(Title(), heading);
    }
    const std::tuple<RankingsType, QString> rugby[] = {{RankingsType::RugbyLeague, Strings::Rugby_League_Ranking()},
                                                       {RankingsType::RugbyUnion, Strings::Rugby_Union_Ranking()}};
    for (const auto& [type, heading] : rugby) {
        Open<PageModels::RugbyRankingsPageViewModel>(QVariant::fromValue(type));
        expectPage(u"RugbyRankingsPageView"_s, 1);
        EXPECT_EQ(Title(), heading);
    }

    Open<PageModels::FormulaSeasonStandingsPageViewModel>();
    expectPage(u"FormulaSeasonStandingsPageView"_s, 1);
    Open<PageModels::FormulaRaceDetailsPageViewModel>();
    expectPage(u"FormulaRaceDetailsPageView"_s, 2);
    // The count alone would accept two pages without headers, so the header texts are looked for
    // among the visible ones.
    EXPECT_TRUE(VisibleTexts(host->view).contains(Strings::FormulaRaceDetailsViewDetails()));
    EXPECT_TRUE(VisibleTexts(host->view).contains(Strings::FormulaRaceResultsViewResults()));

    Open<PageModels::AppNewsPageViewModel>();
    expectPage(u"AppNewsPageView"_s, 1);
    EXPECT_EQ(Title(), Strings::AppNewsViewAppNews());
    Open<PageModels::QorvalynxNewsPageViewModel>();
    expectPage(u"QorvalynxNewsPageView"_s, 1);

    // Nothing followed: the three editor tabs and the empty state.
    Open<PageModels::FavoritesEditorPageViewModel>();
    expectPage(u"FavoritesEditorPageView"_s, 3);
    const QStringList texts = VisibleTexts(host->view);
    for (const QString& header : {Strings::SearchPageViewPlayers(), Strings::SearchPageViewTeams(), Strings::MainPageViewLeagues()})
        EXPECT_TRUE(texts.contains(header)) << header.toStdString() << " in " << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(Strings::FavoritesEditorViewEmpty())) << texts.join(u'|').toStdString();
}

TEST_F(PageViewsFixture, TheMatchPageShowsItsEventAndItsFavouritesButtonWaitsForIt)
{
    // Opened without a parameter, so the page has no match to follow or mute.
    auto typed = Open<PageModels::MatchDetailsPageViewModel>();
    EXPECT_EQ(host->view->objectName(), u"MatchDetailsPageView"_s);
    auto* button = host->Find<QObject>(u"FavoritesButton"_s);
    ASSERT_TRUE(button);
    // Without its event the second state of the button opens nothing.
    QVariant flyout;
    // Functions written in QML take and return QVariant, so the button is wrapped and the result
    // is read back as one. Nothing opened can mean an empty variant or one that holds a null
    // object, and the check below accepts both.
    QMetaObject::invokeMethod(host->view, "favoritesButton_OnState2Tap", Q_RETURN_ARG(QVariant, flyout),
                              Q_ARG(QVariant, QVariant::fromValue<QObject*>(button)));
    EXPECT_TRUE(flyout.isNull() || flyout.value<QObject*>() == nullptr);
    ExpectNoWarnings();
}

TEST_F(PageViewsFixture, TheSearchPageFocusesItsBoxOnceWhenOpenedWithoutAQuery)
{
    Open<PageModels::SearchPageViewModel>(QVariant(u"rovers"_s));
    auto* view = host->view;
    auto* box = host->Find(u"SearchBox"_s);
    ASSERT_TRUE(box);
    // Calls the view's navigation handler by hand, which lets one open page be arrived at several
    // times with different parameters.
    auto arrive = [&](const QVariant& parameter) { QMetaObject::invokeMethod(view, "handleNavigatedTo", Q_ARG(QVariant, parameter)); };

    arrive(QVariant(u"rovers"_s));
    // Arriving with a query leaves the box hidden and does not use up the first-time flag, so a
    // later arrival without a query can still show the box.
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(view->property("_firstTimeLoaded").toBool());
    // A query of three spaces counts as none: the box appears and the flag is spent.
    arrive(QVariant(u"   "_s));
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(view->property("_firstTimeLoaded").toBool());
    QMetaObject::invokeMethod(view, "searchBox_OnLostFocus");
    EXPECT_FALSE(box->isVisible());
    // Again no query, but the flag is already false, so the box stays hidden. This is the
    // difference from the arrival with spaces.
    arrive(QVariant());
    EXPECT_FALSE(box->isVisible());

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
    // The launch is recorded by the fake launcher and may come after the call returns, hence the
    // wait before the last address is read.
    EXPECT_TRUE(WaitUntil([&] { return !launcher->LaunchedUris.isEmpty(); }));
    EXPECT_EQ(launcher->LaunchedUris.constLast(), QUrl(u"https://example.org/news"_s));
    ExpectNoWarnings();
}

TEST_F(PageViewsFixture, EveryTabOfTheMatchPageReceivesTheMatchAndShowsIt)
{
    using namespace ViewModels::Tabs;
    using NavigationParameter = ViewModels::BasePageViewModel::NavigationParameter;
    // One event serves both openings. The second passes only the text 77, so there the match
    // itself can come only from the served details.
    const auto event = MatchPageEvent();
    const struct
    {
        const char* openedWith;
        QVariant parameter;
    } openings[] = {
        { "the match", QVariant::fromValue(NavigationParameter::Create(event)) },
        { "its id", QVariant::fromValue(DetailsTabActivationParameters { u"77"_s }) },
    };
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.openedWith);
        // The details arrive once the page is on screen, as replies of the service do.
        ServeMatchPage(*data, event);
        const auto details = data->GetEventDetailsAsyncValue;
        // With the details held back, the page is first shown without them. Putting the reply back
        // and calling Refresh then plays the late arrival.
        data->GetEventDetailsAsyncValue = nullptr;
        auto typed = Open<PageModels::MatchDetailsPageViewModel>(opening.parameter);
        data->GetEventDetailsAsyncValue = details;
        typed->Refresh();
        // The table below copies the tab pointers when it is built, so the tabs must exist by
        // then. Built earlier it could hold null pointers.
        ASSERT_TRUE(WaitUntil([&] { return typed->Items().Count() == 7; }));
        const auto& tabs = typed->PageTabs();

        // Each tab holds the match, by the page or by the details the details tab loaded.
        const std::vector<std::tuple<const char*, ViewModels::BasePageViewModel::ItemPtr, std::function<int()>, QString>> expected {
            { "details", tabs.Details, [&] { return tabs.Details->CurrentEvent() ? tabs.Details->CurrentEvent()->Id : 0; }, u"Premier Cup"_s },
            { "media", tabs.Media, [&] { auto e = std::static_pointer_cast<MediaTabViewModel>(tabs.Media)->Event(); return e ? e->Id : 0; },
              u"Header from a corner"_s },
            { "innings", tabs.Innings, [&] { auto e = std::static_pointer_cast<InningsTabViewModel>(tabs.Innings)->Event(); return e ? e->Id : 0; },
              u"Opening batsman"_s },
            { "statistics", tabs.Statistics,
              [&] { auto e = std::static_pointer_cast<StatisticsTabViewModel>(tabs.Statistics)->Event(); return e ? e->Id : 0; },
              u"Corner kicks"_s },
            { "lineups", tabs.Lineups, [&] { auto e = std::static_pointer_cast<LineupsTabViewModel>(tabs.Lineups)->Event(); return e ? e->Id : 0; },
              u"United"_s },
            { "standings", tabs.Standings,
              [&] {
                  // This tab holds a row that wraps the match, so the id is read from the row's
                  // model. As in the other entries, a missing event gives 0, which fails against
                  // 77 without a crash.
                  auto row = std::static_pointer_cast<StandingsTabViewModel>(tabs.Standings)->Event();
                  return row && row->Model() ? row->Model()->Id : 0;
              },
              QString() }, // without standings from the service the view has nothing to show
            { "matches", tabs.Matches, [&] { auto e = std::static_pointer_cast<MatchesTabViewModel>(tabs.Matches)->Event(); return e ? e->Id : 0; },
              u"United"_s },
        };
        auto* content = host->Find<QQuickItem>(u"PivotPageContent"_s);
        ASSERT_TRUE(content);
        for (const auto& [name, tab, eventId, datum] : expected) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(tab);
            // Checked before the tab is turned to, so a tab must have received the match without
            // having been shown first.
            EXPECT_EQ(eventId(), 77);
            // Turned to by the page in code: the pivot follows, and the tab's view shows its datum.
            const int index = typed->Items().IndexOf(tab);
            // Turns the page by index from the view model's side; the pivot's own index is then
            // expected to reach the same number.
            typed->ActivateItemAt(index);
            EXPECT_TRUE(WaitUntil([&] { return content->property("currentIndex").toInt() == index; }));
            QQuickItem* tabView = nullptr;
            EXPECT_TRUE(WaitUntil([&] {
                // Looked up anew on each poll, because the view may be created or moved into place
                // late. The variable is declared outside so that a failure message can list the
                // texts of the view last seen.
                tabView = ShownTabView(content, tab.get());
                // A null datum, as for the standings, asks only that the tab's view is on screen.
                // For the others, one visible text must equal the datum exactly.
                return tabView && (datum.isNull() || VisibleTexts(tabView).contains(datum));
            })) << (tabView ? VisibleTexts(tabView).join(u'|').toStdString() : std::string("no view shown"));
            EXPECT_EQ(typed->ActiveItem(), tab);
        }
        ExpectNoWarnings();
    }
}

TEST_F(PageViewsFixture, ThePivotAndThePagesActiveTabFollowEachOther)
{
    using namespace ViewModels::Tabs;
    using NavigationParameter = ViewModels::BasePageViewModel::NavigationParameter;
    const auto event = MatchPageEvent();
    ServeMatchPage(*data, event);
    // Opened on the line-ups, as a toast about a match's line-ups does; the details arrive once the
    // page is on screen, and with them the tab asked for.
    const auto details = data->GetEventDetailsAsyncValue;
    data->GetEventDetailsAsyncValue = nullptr;
    // The requested tab is named by its type, not by an index, so it can be asked for while the
    // tabs are not there yet.
    auto typed = Open<PageModels::MatchDetailsPageViewModel>(
        QVariant::fromValue(NavigationParameter::Create(event, std::type_index(typeid(LineupsTabViewModel)))));
    data->GetEventDetailsAsyncValue = details;
    typed->Refresh();
    ASSERT_TRUE(WaitUntil([&] { return typed->Items().Count() == 7; }));
    const auto& tabs = typed->PageTabs();
    auto* content = host->Find<QQuickItem>(u"PivotPageContent"_s);
    ASSERT_TRUE(content);
    // Wants three things true in the same poll: the page's active tab, the pivot's index and the
    // view really on screen. Checked one after another, they could each hold at different moments
    // while the two sides still disagree.
    auto shows = [&](const ViewModels::BasePageViewModel::ItemPtr& tab) {
        return WaitUntil([&] {
            return typed->ActiveItem() == tab && content->property("currentIndex").toInt() == typed->Items().IndexOf(tab)
                && ShownTabView(content, tab.get()) != nullptr;
        });
    };
    EXPECT_TRUE(shows(tabs.Lineups)) << "active " << typed->ActiveItemIndex() << ", pivot at "
                                     << content->property("currentIndex").toInt();

    // The user turns to the statistics tab.
    content->setProperty("currentIndex", typed->Items().IndexOf(tabs.Statistics));
    EXPECT_TRUE(shows(tabs.Statistics));

    // The page then turns to another tab in code (the details tab's rating link does so): the pivot
    // follows, also after the user turned it.
    typed->ActivateLineupsItem();
    // The line-ups were already active once before the user turned away, so this also shows that
    // returning to an earlier tab moves the pivot again.
    EXPECT_TRUE(shows(tabs.Lineups));
    typed->ActivateItem(tabs.Details);
    EXPECT_TRUE(shows(tabs.Details));
    ExpectNoWarnings();
}

// ---- the match page's commands, clicked as a person clicks them -----------------------------------

TEST_F(PageViewsFixture, TheMatchPagesFavouritesButtonFollowsThenOffersUnfollowAndMute)
{
    using NavigationParameter = ViewModels::BasePageViewModel::NavigationParameter;
    const auto event = MatchPageEvent();
    // A followed match is stored with its league's category.
    event->Tournament->Category = std::make_shared<API::Model::Category>();
    event->Tournament->Category->Id = 3;
    event->Tournament->Category->Name = u"Country"_s;
    event->Tournament->Category->Sport = event->Sport;
    ServeMatchPage(*data, event);
    auto typed = Open<PageModels::MatchDetailsPageViewModel>(QVariant::fromValue(NavigationParameter::Create(event)));
    // Real mouse clicks follow, and they need a window that is exposed on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host->window));
    auto favorites = Infrastructure::IoC::Resolve<Helpers::FavoritesHelper>();

    // Not followed: the button is named for following and a click follows.
    QQuickItem* button = FindByAccessibleName(host->view, Localization::Strings::AccessibleFollowMatch());
    ASSERT_TRUE(button);
    EXPECT_EQ(button->objectName(), u"FavoritesButton"_s);
    Click(host->window, button);
    // Waits for the stored state and for the button's name together. The next click means
    // something else once the match is followed, so clicking between the two changes could take
    // the wrong branch.
    ASSERT_TRUE(WaitUntil([&] { return favorites->IsEventFollowed(77) && AccessibleName(button) == Localization::Strings::AccessibleFollowedMatchOptions(); }))
        << AccessibleName(button).toStdString();

    // Followed: a click opens the options, with removing and muting the match.
    Click(host->window, button);
    // The flyout is dropped once it closes.
    QPointer<QObject> flyout;
    // Searched under the window's content item, not under the page's view, and polled because it
    // is opened by the click. Only when opened is true has the opening transition ended, so that
    // its entries can be read and clicked.
    ASSERT_TRUE(WaitUntil([&] {
        flyout = host->window.contentItem()->findChild<QObject*>(u"FavoritesOptionsFlyout"_s);
        return flyout && flyout->property("opened").toBool();
    }));
    auto* flyoutContent = flyout->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(flyoutContent);
    const QStringList options = VisibleTexts(flyoutContent);
    EXPECT_TRUE(options.contains(Localization::Strings::Remove_from_Favorites())) << options.join(u'|').toStdString();
    EXPECT_TRUE(options.contains(Localization::Strings::Mute_this_event())) << options.join(u'|').toStdString();

    // Removing it unfollows the match and closes the options; the button can follow again.
    QQuickItem* remove = FindByAccessibleName(host->window.contentItem(), Localization::Strings::Remove_from_Favorites());
    ASSERT_TRUE(remove);
    // Muting must also be reachable by its accessible name, not only as visible text.
    EXPECT_TRUE(FindByAccessibleName(host->window.contentItem(), Localization::Strings::Mute_this_event()));
    Click(host->window, remove);
    EXPECT_TRUE(WaitUntil([&] { return !favorites->IsEventFollowed(77); }));
    EXPECT_TRUE(WaitUntil([&] { return AccessibleName(button) == Localization::Strings::AccessibleFollowMatch(); }));
    // The QPointer becomes null by itself if the flyout has been destroyed. Destroyed and merely
    // hidden both count as closed.
    EXPECT_TRUE(WaitUntil([&] { return !flyout || !flyout->property("visible").toBool(); }));
    ExpectNoWarnings();
}

TEST_F(PageViewsFixture, EveryPageThatSharesOffersAShareButtonThatPutsItsPostOnTheClipboardAndSaysSo)
{
    using NavigationParameter = ViewModels::BasePageViewModel::NavigationParameter;
    using Infrastructure::IoC;
    // The same fake that SetUp registered, cast to its own type because the count of openings and
    // the data request are read from it.
    auto pane = std::dynamic_pointer_cast<Platform::FakeDataTransferManager>(IoC::Resolve<Platform::IDataTransferManager>());
    auto messages = std::make_shared<Services::Fakes::FakeTransientMessagePresenter>();
    // Registered before the first page is opened, so that the pages find this presenter and the
    // test can read what it was told to show.
    IoC::RegisterSingleton<Services::ITransientMessagePresenter>(messages);

    const auto event = MatchPageEvent();
    ServeMatchPage(*data, event);
    auto team = std::make_shared<API::Model::Team>();
    team->Id = 42;
    team->Name = u"Rovers"_s;
    team->Sport = API::Model::Sport::Football();
    auto tournament = Tests::Home::MakeTournament(7, 17, u"Premier Cup"_s);
    tournament->Category = std::make_shared<API::Model::Category>();
    tournament->Category->Sport = API::Model::Sport::Football();
    auto player = std::make_shared<API::Model::Player>();
    player->Id = 9;
    player->Name = u"A. Striker"_s;

    const struct
    {
        const char* page;
        // Each entry holds a function, so filling the table opens nothing. The page is opened when
        // its turn in the loop comes.
        std::function<void()> open;
        QString sharedText;
    } pages[] = {
        { "match", [&] { Open<PageModels::MatchDetailsPageViewModel>(QVariant::fromValue(NavigationParameter::Create(event))); }, u"Rovers"_s },
        { "team", [&] { Open<PageModels::TeamDetailsPageViewModel>(QVariant::fromValue(team)); }, u"Rovers"_s },
        { "league", [&] { Open<PageModels::LeagueDetailsPageViewModel>(QVariant::fromValue(tournament)); }, u"Premier Cup"_s },
        { "player", [&] { Open<PageModels::PlayerDetailsPageViewModel>(QVariant::fromValue(player)); }, u"A. Striker"_s },
    };
    for (const auto& opening : pages) {
        SCOPED_TRACE(opening.page);
        opening.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host->window));
        // Wait for the page's subject, which the shared text names.
        ASSERT_TRUE(WaitUntil([&] { return VisibleTexts(host->view).join(u'|').contains(opening.sharedText); }));
        QQuickItem* share = FindByAccessibleName(host->view, Localization::Strings::AccessibleShare());
        ASSERT_TRUE(share);
        // One pane serves all four pages and its count keeps growing, so the click is measured
        // against the count just before it: from 2, for example, to 3. The messages are cleared
        // for the same reason, which makes entry 0 the one for this page.
        const int shown = pane->ShowCount;
        messages->Shown.clear();
        Click(host->window, share);
        ASSERT_TRUE(WaitUntil([&] { return pane->ShowCount == shown + 1; }));
        // The pane (the clipboard on the desktop) takes the post; the person is told.
        const Platform::DataPackage package = pane->RequestData();
        // The post has to name the subject of this page, which also catches a pane still holding
        // the previous page's text where the subjects differ.
        EXPECT_TRUE(package.Text.contains(opening.sharedText)) << package.Text.toStdString();
        ASSERT_TRUE(WaitUntil([&] { return !messages->Shown.isEmpty(); }));
        // Either wording is accepted, since the post may reach the clipboard with a picture or as
        // text alone.
        EXPECT_TRUE(messages->Shown[0].first == Localization::Strings::ShareCopiedWithPictureToClipboard()
                    || messages->Shown[0].first == Localization::Strings::ShareCopiedToClipboard());
        ExpectNoWarnings();
        // Releases the view and then its view model before the next page opens, in the same order
        // as TearDown, so that each page starts without the one before it.
        host.reset();
        page.reset();
        Pump();
    }
}
