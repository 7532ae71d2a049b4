/*
 * Shows the home page's markup in a test window over the view model resolved from the test
 * container, and checks the side menu, the pane, the search box and the choice of sport. The
 * fixture prepares the view model before a test runs; the test then calls ShowPage with the width
 * whose layout it needs, and only after that can it call into the page. Functions, items and
 * properties of the markup are reached by name as strings, so a rename there shows up when the
 * tests run, not when they compile. Outcomes are read from the view model, from the navigation
 * requests and from the calls recorded on the fake data service.
 */
#include "views/common/PageViewTestSupport.h"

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
#include "viewmodels/racing/FormulaRaceTabViewModel.h"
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
#include "viewmodels/racing/FormulaRecords.h"
#include "viewmodels/home/HomeTestSupport.h"

#include "foundation/settings/IApplicationSettings.h"
#include "platform/InMemoryCredentialStore.h"
#include "services/fakes/FakeLiveTileService.h"
#include "services/fakes/FakeRegistrationService.h"
#include "services/fakes/FakeTransientMessagePresenter.h"
#include "services/notifications/DisableNotificationsHelper.h"
#include "services/registration/IRegistrationService.h"
#include "services/social/SocialMediaClient.h"
#include "services/tile/ILiveTileService.h"
#include "data/sync/ISyncService.h"
#include "viewmodels/shell/MenuItemViewModel.h"
#include "viewmodels/common/SportViewModel.h"
#include "viewmodels/home/MainPageViewModel.h"
#include "localization/Strings.h"
#include "views/common/RowKinds.h"
#include "foundation/resources/Assets.h"

#include <QQuickItem>

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::PageViews;
using namespace Qt::StringLiterals;
using ViewModels::Pages::MainPageViewModel;

namespace {

// The container of the home page's view model (as the view-model tests build it) and a window.
struct MainPageViewFixture : Tests::Home::HomeFixture
{
    // Made with the fixture itself, so it already exists when SetUp hands it to
    // RegisterShellServices.
    std::shared_ptr<Services::Fakes::FakeRegistrationService> registration = std::make_shared<Services::Fakes::FakeRegistrationService>();
    std::shared_ptr<MainPageViewModel> page;
    // Empty until ShowPage runs. Call and PaneOpen dereference it without a check, so a test has
    // to show the page first.
    std::unique_ptr<ViewHost> host;

    void SetUp() override
    {
        HomeFixture::SetUp();
        // Registered after the base fixture has set up and before the page is resolved, so that
        // these services are in place for whatever resolving the page asks for.
        RegisterShellServices(registration);
        page = IoC::Resolve<MainPageViewModel>();
        page->Activate();
        Pump();
    }

    // Takes things down in the reverse order of their making: the host goes before the page,
    // because ShowPage gave it only a raw pointer to the view model, and the base fixture goes
    // last.
    void TearDown() override
    {
        host.reset();
        page.reset();
        Pump();
        HomeFixture::TearDown();
    }

    // The height stays at 800, so the width alone picks the layout. The fixture keeps ownership of
    // the page; a second call would replace the host and with it the window of the first.
    QQuickItem* ShowPage(int width = 1200)
    {
        host = std::make_unique<ViewHost>(width, 800);
        return host->Show(page.get());
    }

    // Calls a function of the page's markup with its arguments.
    bool Call(const char* function)
    {
        // The result says whether a function of that name could be called with these arguments,
        // not what the function returned.
        return QMetaObject::invokeMethod(host->view, function);
    }
    bool Call(const char* function, const QVariant& argument)
    {
        // Untyped parameters of a QML function appear to the meta-object system as QVariant, so
        // the argument has to go in as one; passed as a plain double, 5.0 would match no function.
        return QMetaObject::invokeMethod(host->view, function, Q_ARG(QVariant, argument));
    }
    bool Call(const char* function, const QVariant& argument, const QVariant& second)
    {
        return QMetaObject::invokeMethod(host->view, function, Q_ARG(QVariant, argument), Q_ARG(QVariant, second));
    }

    bool PaneOpen() const { return host->Find(u"SplitView"_s)->property("isPaneOpen").toBool(); }

    // Gives null for a row that has no delegate at the moment, since a ListView makes items only
    // for the rows in or near its visible part. The pointer starts as null, so a call that fails
    // gives null too.
    static QQuickItem* RowAt(QQuickItem* list, int row)
    {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
        return item;
    }
};

} // namespace

TEST_F(MainPageViewFixture, ShowsTheTabsOfThePageAndTheSideMenuWithoutWarnings)
{
    auto* view = ShowPage();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->objectName(), u"MainPageView"_s);

    auto* pivot = host->Find(u"PivotPageContent"_s)->property("pivot").value<QQuickItem*>();
    ASSERT_TRUE(pivot);
    // Without this, the comparison of the two counts would also pass for a page with no tabs and
    // an empty pivot.
    EXPECT_GT(page->Items().Count(), 0);
    EXPECT_EQ(pivot->property("count").toInt(), page->Items().Count());

    auto* topMenu = host->Find(u"TopMenuList"_s);
    auto* bottomMenu = host->Find(u"BottomMenuList"_s);
    ASSERT_TRUE(topMenu && bottomMenu);
    EXPECT_EQ(topMenu->property("count").toInt(), page->TopMenuItems().Count());
    EXPECT_EQ(bottomMenu->property("count").toInt(), page->BottomMenuItems().Count());
    // Every entry gets the template of its kind; the rows laid out show their labels.
    for (auto [list, entries] : { std::pair { topMenu, &page->TopMenuItems() }, std::pair { bottomMenu, &page->BottomMenuItems() } }) {
        auto* model = list->property("model").value<QAbstractItemModel*>();
        ASSERT_TRUE(model);
        for (int row = 0; row < entries->Count(); ++row) {
            auto* entry = entries->At(row).get();
            const auto kind = Views::SideMenuRowKind(entry);
            // The model knows its roles by number, so the number is looked up backwards from the
            // role's name. The kind stored in the row must equal the one worked out directly from
            // the entry.
            EXPECT_EQ(model->data(model->index(row, 0), model->roleNames().key("rowKind")).toInt(), int(kind));
            // The enumerator's own name plus "Template" is the object name expected of the
            // delegate, so renaming an enumerator without its template, or the other way round,
            // fails here.
            const QString templateName = QString::fromLatin1(QMetaEnum::fromType<Views::SideMenuRows::Kind>().valueToKey(int(kind))) + u"Template"_s;
            // Rows without a delegate are passed over; their kind has been checked in the model
            // all the same.
            if (auto* delegate = RowAt(list, row)) {
                EXPECT_EQ(delegate->objectName(), templateName);
                EXPECT_TRUE(VisibleTexts(delegate).contains(entry->Label()) || entry->Label().isEmpty())
                    << entry->Label().toStdString() << " in " << VisibleTexts(delegate).join(u'|').toStdString();
            }
        }
        // Since the loop skips rows that are not laid out, this makes sure that at least the first
        // row had a delegate to check. It fails for an empty menu as well.
        EXPECT_TRUE(RowAt(list, 0));
    }
    QStringList warnings;
    for (const auto& warning : host->warnings) {
        // Pictures at the fake service's addresses cannot load here.
        if (!warning.contains(u"QQuickImage: "_s))
            warnings << warning;
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

TEST_F(MainPageViewFixture, TheHamburgerTogglesThePaneAndASwipeOfMoreThanFiveOpensIt)
{
    ShowPage(500);
    EXPECT_FALSE(PaneOpen());
    // The same handler is called twice, so the two checks together show that it toggles: closed,
    // open, closed.
    Call("hamburgerButton_OnTapped");
    EXPECT_TRUE(PaneOpen());
    Call("hamburgerButton_OnTapped");
    EXPECT_FALSE(PaneOpen());

    // Exactly 5.0 is not enough and 5.1 is, so the limit itself is excluded. The -40.0 between
    // them shows that the direction counts: a long swipe the other way opens nothing, though its
    // length is well over five.
    Call("splitViewOpener_OnManipulationCompleted", 5.0);
    EXPECT_FALSE(PaneOpen());
    Call("splitViewOpener_OnManipulationCompleted", -40.0);
    EXPECT_FALSE(PaneOpen());
    Call("splitViewOpener_OnManipulationCompleted", 5.1);
    EXPECT_TRUE(PaneOpen());
    // The gesture never closes the pane.
    Call("splitViewOpener_OnManipulationCompleted", 0.0);
    EXPECT_TRUE(PaneOpen());
    QStringList warnings;
    for (const auto& warning : host->warnings) {
        // Pictures at the fake service's addresses cannot load here.
        if (!warning.contains(u"QQuickImage: "_s))
            warnings << warning;
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

TEST_F(MainPageViewFixture, LeavingThePageClosesThePaneOnlyOutsideTheWideLayout)
{
    ShowPage(500);
    EXPECT_EQ(host->Find<QObject>(u"SplitViewGroup"_s)->property("state").toString(), u"Narrow"_s);
    Call("hamburgerButton_OnTapped");
    Call("handleNavigatingFrom");
    EXPECT_FALSE(PaneOpen());

    host->Resize(1200, 800);
    EXPECT_EQ(host->Find<QObject>(u"SplitViewGroup"_s)->property("state").toString(), u"Wide"_s);
    EXPECT_TRUE(host->Find<QObject>(u"WideStateTrigger"_s)->property("isActive").toBool());
    // The pane is still closed from the narrow half, so this tap opens it. If the change to the
    // wide layout opened it by itself, the tap would close it and the last check of the pane would
    // fail.
    Call("hamburgerButton_OnTapped");
    Call("handleNavigatingFrom");
    EXPECT_TRUE(PaneOpen());

    // A third state lies between the two widths used above: 500 gives Narrow, 800 Medium and 1200
    // Wide.
    host->Resize(800, 800);
    EXPECT_EQ(host->Find<QObject>(u"SplitViewGroup"_s)->property("state").toString(), u"Medium"_s);
}

TEST_F(MainPageViewFixture, TheSearchBoxStaysInTheWideLayoutAndCollapsesOtherwiseWhenItLosesFocus)
{
    ShowPage(1200);
    auto* box = host->Find(u"SearchBox"_s);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    // The handler takes the box as an object, so the pointer is wrapped as QObject* in a QVariant.
    // Focus is not really moved; the handler is called directly, as if it had been lost.
    Call("searchBox_OnLostFocus", QVariant::fromValue<QObject*>(box));
    EXPECT_TRUE(box->isVisible());

    host->Resize(500, 800);
    // The button brings up the box in the narrow layout, so that the check after the lost focus
    // starts from a box known to be visible.
    Call("searchAppBarButton_OnTapped");
    EXPECT_TRUE(box->isVisible());
    Call("searchBox_OnLostFocus", QVariant::fromValue<QObject*>(box));
    EXPECT_FALSE(box->isVisible());
}

// The list of suggestions is made the first time there are suggestions for typed text, not with the
// box: suggestions that come while the box holds no text make nothing.
TEST_F(MainPageViewFixture, TheSuggestionListIsMadeOnlyWhenThereAreSuggestionsForTypedText)
{
    ShowPage(1200);
    auto* box = host->Find(u"SearchBox"_s);
    auto* field = host->Find(u"SearchBoxField"_s);
    ASSERT_TRUE(box && field);
    // Looks the list up afresh at each call, because a pointer taken now would stay null after the
    // list is made.
    const auto suggestionList = [box] { return box->findChild<QQuickItem*>(u"SuggestionList"_s); };
    EXPECT_EQ(suggestionList(), nullptr);

    page->SetSuggestions({ u"Arsenal"_s, u"Aston Villa"_s });
    Pump();
    EXPECT_EQ(suggestionList(), nullptr) << "made with no text typed";

    // Cleared so that the same two suggestions arrive anew below. What differs from the first
    // attempt is then the focused field with its typed text, not the suggestions.
    page->SetSuggestions({});
    field->forceActiveFocus();
    field->setProperty("text", u"as"_s);
    page->SetSuggestions({ u"Arsenal"_s, u"Aston Villa"_s });
    Pump();
    QQuickItem* list = suggestionList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->property("count").toInt(), 2);
    EXPECT_TRUE(list->isVisible());
}

TEST_F(MainPageViewFixture, SubmittingSearchesForTheChosenSuggestionElseForTheTypedText)
{
    ShowPage(1200);
    Call("searchBox_OnQuerySubmitted", u"typed"_s, u"suggested"_s);
    // An invalid QVariant reaches the markup as undefined, which here means that no suggestion was
    // chosen, so the typed text is searched for.
    Call("searchBox_OnQuerySubmitted", u"typed"_s, QVariant());
    // The requests are read straight after the calls, with no pumping between, so the handler has
    // to navigate before it returns. The size is asserted first because the lines below index into
    // the list.
    ASSERT_EQ(navigation->Requests.size(), 2);
    EXPECT_TRUE(navigation->Requests[0].ViewModel.endsWith(u"SearchPageViewModel"_s));
    EXPECT_EQ(navigation->Requests[0].Parameter.toString(), u"suggested"_s);
    EXPECT_EQ(navigation->Requests[1].Parameter.toString(), u"typed"_s);
}

TEST_F(MainPageViewFixture, OnlyTypedTextAsksForSuggestions)
{
    ShowPage(1200);
    // Counts the recorded calls by method name; each comparison adds 1 or 0. It is evaluated anew
    // at every call, so it can be polled while waiting.
    auto suggestionCalls = [this] {
        int count = 0;
        for (const auto& call : data->Calls)
            count += call.first == u"GetSearchSuggestAsync"_s;
        return count;
    };
    Call("searchBox_OnTextChanged", u"set by code"_s, u"ProgrammaticChange"_s);
    Call("searchBox_OnTextChanged", u"chosen"_s, u"SuggestionChosen"_s);
    // Gives a request that should not have been made the time to appear; checked at once, the zero
    // would prove little.
    Pump(40);
    EXPECT_EQ(suggestionCalls(), 0);
    Call("searchBox_OnTextChanged", u"arse"_s, u"UserInput"_s);
    // Waits, because the request need not have been made by the time the handler returns. The wait
    // ends as soon as one call is counted.
    EXPECT_TRUE(WaitUntil([&] { return suggestionCalls() == 1; }, 3000));
}

TEST_F(MainPageViewFixture, AMenuEntryTapRunsTheSelectionOfItsViewModel)
{
    ShowPage(1200);
    // The search entry of the menu opens the search page.
    auto* topMenu = host->Find(u"TopMenuList"_s);
    // Stays -1 when no entry carries the search glyph, and the test is then skipped rather than
    // failed. The glyph identifies the entry without relying on its label or its place in the
    // menu.
    int searchRow = -1;
    for (int row = 0; row < page->TopMenuItems().Count(); ++row)
        if (page->TopMenuItems().At(row)->Glyph() == Resources::MDL2Glyphs::Search())
            searchRow = row;
    if (searchRow < 0)
        GTEST_SKIP() << "no search entry in the menu";
    auto* entry = RowAt(topMenu, searchRow);
    ASSERT_TRUE(entry);
    // Hands over the item held by the delegate, so the test also covers that the row is bound to
    // the right entry.
    QMetaObject::invokeMethod(host->view, "selectMenuEntry", Q_ARG(QVariant, entry->property("item")));
    ASSERT_FALSE(navigation->Requests.isEmpty());
    EXPECT_TRUE(navigation->Requests.last().ViewModel.endsWith(u"SearchPageViewModel"_s));
}

// One page goes through football, motor racing, tennis and cricket in turn. Each stage starts from
// the sport and the state the stage before left behind, so the stages cannot be reordered or run
// alone.
TEST_F(MainPageViewFixture, TheSportChoiceOpensFromTheHeaderAndTheChosenSportSetsTheTabsAndIsKept)
{
    // The fake's answers are set before the refresh and before motor racing is chosen, so that
    // both loads find them. SetUp has already activated the page with the earlier answers, which
    // is why a refresh is needed.
    data->GetFormulaRaceNextAsyncValue = PlayerRankingRacingTests::Weekend(API::Model::Status::NotStarted());
    // A day of many categories lies under the list of sports.
    auto categories = std::make_shared<API::Model::CategoryList>();
    for (int id = 1; id <= 20; ++id)
        *categories << Tests::Home::MakeCategoryRecord(id, u"Country %1"_s.arg(id), 50);
    data->GetListCategoriesAsyncValue = categories;
    page->Refresh();
    auto games = std::dynamic_pointer_cast<ViewModels::Tabs::GamesTabViewModel>(page->Items().At(0));
    ASSERT_TRUE(games);
    // Twenty categories give 21 items, as the tab's list holds one entry besides them. Waiting for
    // the full number ensures that there are rows beneath the flyout when it is clicked.
    ASSERT_TRUE(WaitUntil([&] { return games->Items() && games->Items()->Count() == 21; }));
    ShowPage(1200);
    // The clicks and key presses below are sent through the window, so it has to be exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host->window));
    using Localization::Strings;
    // Keeps the last part of the qualified class name:
    // "Qorvalynx::ViewModels::Tabs::GamesTabViewModel" becomes "GamesTabViewModel". The order of
    // the tabs is kept, so comparisons check it too.
    const auto tabTypes = [this] {
        QStringList types;
        for (const auto& tab : page->Items())
            types << QString::fromLatin1(tab->metaObject()->className()).section(u"::"_s, -1);
        return types;
    };
    // Finds a sport by its slug, so the test depends neither on the order of the list nor on
    // translated names. Gives -1 when the slug is missing.
    const auto rowOf = [this](const QString& slug) {
        for (int row = 0; row < page->SportList()->Count(); ++row) {
            auto* sport = dynamic_cast<ViewModels::Items::SportViewModel*>(page->SportList()->At(row).get());
            if (sport->Model()->Slug == slug)
                return row;
        }
        return -1;
    };

    // The header names the current sport on a button a screen reader calls by the sport and the
    // choice ("Football, choose sport").
    QQuickItem* choice = FindByAccessibleName(host->view, Strings::AccessibleSportChoice().arg(page->CurrentSport()->Name()));
    ASSERT_TRUE(choice);
    EXPECT_TRUE(VisibleTexts(choice).contains(page->CurrentSport()->Name()));
    EXPECT_EQ(page->CurrentSport()->Model()->Slug, u"football"_s);

    // A click opens the list of all seventeen sports, made only then.
    EXPECT_EQ(host->view->findChild<QObject*>(u"SportSelectFlyout"_s), nullptr);
    Click(host->window, choice);
    // This pointer and the inner list's are used again after the flyout has closed, so the test
    // relies on the flyout being hidden and reopened, not destroyed and made anew.
    auto* flyout = host->view->findChild<QObject*>(u"SportSelectFlyout"_s);
    ASSERT_TRUE(flyout);
    ASSERT_TRUE(WaitUntil([&] { return flyout->property("opened").toBool(); }));
    auto* list = flyout->property("list").value<QQuickItem*>();
    auto* inner = list->property("listView").value<QQuickItem*>();
    ASSERT_EQ(list->property("rows").value<QAbstractItemModel*>()->rowCount(), 17);

    // Clicking motor racing closes the list; the page shows race, season and favourites, and the
    // header names the new sport.
    const int formula = rowOf(u"formula"_s);
    ASSERT_GE(formula, 0);
    // Scrolls first, because a row far down the list may have no delegate for RowAt to find. The 0
    // is ListView.Beginning, which puts the row at the top of the view as far as the list's end
    // allows.
    QMetaObject::invokeMethod(inner, "positionViewAtIndex", Q_ARG(int, formula), Q_ARG(int, 0));
    QQuickItem* formulaRow = RowAt(inner, formula);
    ASSERT_TRUE(formulaRow);
    EXPECT_EQ(AccessibleName(formulaRow), dynamic_cast<ViewModels::Items::SportViewModel*>(page->SportList()->At(formula).get())->Name());
    const auto scheduledRequests = [this] {
        int count = 0;
        for (const auto& call : data->Calls)
            count += call.first == u"GetListScheduledAsync"_s;
        return count;
    };
    // Starting from zero, any count after the click would have to come from the click passing
    // through the list to a category below.
    ASSERT_EQ(scheduledRequests(), 0);
    Click(host->window, formulaRow);
    EXPECT_TRUE(WaitUntil([&] { return !flyout->property("visible").toBool(); }));
    // The click chose the sport and nothing under the list: no category was opened.
    Pump();
    EXPECT_EQ(scheduledRequests(), 0);
    EXPECT_TRUE(navigation->Requests.isEmpty());
    EXPECT_EQ(page->CurrentSport()->Model()->Slug, u"formula"_s);
    EXPECT_EQ(tabTypes(), (QStringList { u"FormulaRaceTabViewModel"_s, u"FormulaSeasonTabViewModel"_s, u"FavoritesTabViewModel"_s }));
    auto* pivot = host->Find(u"PivotPageContent"_s);
    // Both sides must be on the first tab: the view model's index and the pivot's own. They may
    // settle at different moments after the tabs are replaced, hence the wait.
    const auto showsFirstTab = [&] {
        return WaitUntil([&] { return page->ActiveItemIndex() == 0 && pivot->property("currentIndex").toInt() == 0; });
    };
    EXPECT_TRUE(showsFirstTab()) << page->ActiveItemIndex() << " " << pivot->property("currentIndex").toInt();
    EXPECT_TRUE(WaitUntil([&] { return VisibleTexts(choice).contains(page->CurrentSport()->Name()); }));

    // The next race shows under the list; clicking tennis over it chooses tennis and opens no race.
    auto race = std::dynamic_pointer_cast<ViewModels::Tabs::FormulaRaceTabViewModel>(page->Items().At(0));
    ASSERT_TRUE(race);
    // The race has to be loaded before the list opens over it; otherwise there would be nothing
    // underneath for a stray click to open.
    ASSERT_TRUE(WaitUntil([&] { return race->Race() != nullptr; }));
    Pump();
    Click(host->window, choice);
    ASSERT_TRUE(WaitUntil([&] { return flyout->property("opened").toBool(); }));
    // (The list opens on the sport shown, further down.)
    QMetaObject::invokeMethod(inner, "positionViewAtIndex", Q_ARG(int, rowOf(u"tennis"_s)), Q_ARG(int, 0));
    QQuickItem* tennisRow = RowAt(inner, rowOf(u"tennis"_s));
    ASSERT_TRUE(tennisRow);
    Click(host->window, tennisRow);
    EXPECT_TRUE(WaitUntil([&] { return page->CurrentSport()->Model()->Slug == u"tennis"_s; }))
        << page->CurrentSport()->Model()->Slug.toStdString() << " " << navigation->Requests.size();
    Pump();
    EXPECT_TRUE(navigation->Requests.isEmpty()) << navigation->Requests.size();

    // By keyboard, from the sport shown (tennis): the arrows move to cricket and Return chooses it;
    // every other sport has games, favourites and leagues.
    Click(host->window, choice);
    ASSERT_TRUE(WaitUntil([&] { return flyout->property("opened").toBool(); }));
    const int cricket = rowOf(u"cricket"_s);
    // Only Down is pressed, so cricket must come after tennis. The number of presses is the
    // distance between the rows: from row 3 to row 6 it would be three. This holds only if the
    // list opens with the current sport as its current row.
    ASSERT_GT(cricket, rowOf(u"tennis"_s));
    for (int step = rowOf(u"tennis"_s); step < cricket; ++step)
        QTest::keyClick(&host->window, Qt::Key_Down);
    QTest::keyClick(&host->window, Qt::Key_Return);
    EXPECT_TRUE(WaitUntil([&] { return !flyout->property("visible").toBool(); }));
    EXPECT_EQ(page->CurrentSport()->Model()->Slug, u"cricket"_s);
    EXPECT_EQ(tabTypes(), (QStringList { u"GamesTabViewModel"_s, u"FavoritesTabViewModel"_s, u"LeaguesTabViewModel"_s }));
    // The games tab is the one shown, with its own command bar.
    EXPECT_TRUE(showsFirstTab()) << page->ActiveItemIndex() << " " << pivot->property("currentIndex").toInt();
    auto* commandBars = pivot->property("commandBarContainer").value<QQuickItem*>();
    ASSERT_TRUE(commandBars);
    // Declared outside the lambda so that the failure message can name the bar last seen, or
    // "none".
    QQuickItem* shownBar = nullptr;
    EXPECT_TRUE(WaitUntil([&] {
        shownBar = commandBars->property("shown").value<QQuickItem*>();
        return shownBar && shownBar->objectName() == u"GamesCommandBar"_s;
    })) << (shownBar ? shownBar->objectName().toStdString() : "none");

    // The choice is kept for the next start.
    Services::SportService next(settings);
    EXPECT_EQ(next.CurrentSport()->Slug, u"cricket"_s);
    // Checked at the end, so it covers the warnings of the whole run through all four sports.
    QStringList warnings;
    for (const auto& warning : host->warnings) {
        // Pictures at the fake service's addresses cannot load here.
        if (!warning.contains(u"QQuickImage: "_s))
            warnings << warning;
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}
