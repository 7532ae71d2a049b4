/*
 * Drives the views of the games, favourites and leagues tabs and the sport flyout over real view
 * models, with replies set on a fake data service. As a rule a test sets the replies, activates
 * the tab, waits for its rows, shows the view, and then compares the row model and the built
 * delegates with the expected lists. Taps and choices are made by calling QML methods and signals
 * by name, and their effect is read from the view, the view model or the recorded service calls.
 * The host holds the window and collects QML warnings, which TearDown turns into a failure.
 */
#include "viewmodels/home/HomeRecords.h"
#include "viewmodels/home/HomeTestSupport.h"

#include "api/model/CategoryTournaments.h"
#include "api/model/CategoryTournamentsSection.h"
#include "api/model/Score.h"
#include "api/model/TournamentList.h"
#include "data/favorites/FavoritesHelper.h"
#include "data/sync/ISyncService.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/settings/IApplicationSettings.h"
#include "localization/Strings.h"
#include "platform/InMemoryCredentialStore.h"
#include "services/fakes/FakeLiveTileService.h"
#include "services/fakes/FakeRegistrationService.h"
#include "services/fakes/FakeTransientMessagePresenter.h"
#include "services/notifications/DisableNotificationsHelper.h"
#include "services/registration/IRegistrationService.h"
#include "services/social/SocialMediaClient.h"
#include "services/tile/ILiveTileService.h"
#include "viewmodels/common/CategoryViewModel.h"
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/home/GroupHeaderViewModel.h"
#include "viewmodels/home/FavoritesDateInfoHeaderViewModel.h"
#include "viewmodels/common/SportViewModel.h"
#include "viewmodels/home/MainPageViewModel.h"
#include "viewmodels/home/FavoritesTabViewModel.h"
#include "viewmodels/racing/FormulaRaceTabViewModel.h"
#include "viewmodels/racing/FormulaSeasonTabViewModel.h"
#include "viewmodels/home/GamesTabViewModel.h"
#include "viewmodels/home/LeaguesTabViewModel.h"

#include "common/ViewTestHost.h"
#include "views/common/RowKinds.h"

#include <QAbstractItemModel>

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::Home;
using namespace Qt::StringLiterals;
using Infrastructure::IoC;
using Qorvalynx::Tests::ViewTestHost;

namespace HomeTabViewsTests {

// The home tabs' views over their real view models and the fake service, in the shared view-test
// host; any QML warning fails the test.
struct HomeViewsFixture : HomeFixture
{
    // Made together with the fixture, so it is there when SetUp registers the services with it.
    std::shared_ptr<Services::Fakes::FakeRegistrationService> registration = std::make_shared<Services::Fakes::FakeRegistrationService>();
    std::unique_ptr<ViewTestHost> host;

    void SetUp() override
    {
        // The base comes first: the lines below register services and resolve the settings from
        // the container.
        HomeFixture::SetUp();
        RegisterShellServices(registration);
        // With the pinned leagues closed, their group adds a single row to the games list, and the
        // row counts in the tests build on that.
        IoC::Resolve<Settings::IApplicationSettings>()->SetIsPinnedLeaguesExpanded(false);

        // The pictures of the package are not part of the test program.
        host = std::make_unique<ViewTestHost>(QSize(480, 3000), false, QStringList { u"Cannot open"_s, u"ms-appx"_s });
    }

    void TearDown() override
    {
        // The text is taken while the host still exists and kept in a local, so it can be checked
        // after everything is torn down.
        const QString warnings = host->Finish();
        host.reset();
        // Work left over from the destroyed views runs here, before the base fixture is torn down.
        Pump();
        HomeFixture::TearDown();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.toStdString();
    }

    // The view of the view model, found by name, in the window with the view model as data context.
    QQuickItem* ShowView(QObject* viewModel)
    {
        // The great height matters: a list view builds delegates just for rows in or near its
        // visible part, and the tests ask for delegates by row. A test that needs scrolling
        // shrinks the view or loads more rows than fit.
        QQuickItem* view = host->ShowView(viewModel, { 480, 3000 });
        if (view)
            Pump();
        return view;
    }

    // The leagues tab, loaded, in its view: the view's list (null when the tab did not load).
    QQuickItem* ShowLoadedLeaguesTab(const std::shared_ptr<ViewModels::Tabs::LeaguesTabViewModel>& tab)
    {
        // The tab is loaded before its view exists, so the list starts with its rows in place.
        // Items may still be null while the load runs, hence the check before counting.
        tab->Activate();
        if (!WaitUntil([&] { return tab->Items() && tab->Items()->Count() > 0; }))
            return nullptr;
        // A view that was not found passes through as null, so the caller needs one check for both
        // failures.
        return Named<QQuickItem>(ShowView(tab.get()), u"ListView"_s);
    }

    QObject* Create(const QByteArray& markup) { return host->Create(markup, u"HomeTabViewsScene.qml"_s); }

    // The search follows QObject children and leaves out the root itself. List rows are visual
    // children without a QObject parent, so the tests fetch a delegate first and search below
    // that.
    template<typename T = QObject>
    static T* Named(QObject* root, const QString& name)
    {
        return root ? root->findChild<T*>(name) : nullptr;
    }

    // The kind of each row of a list model (its "rowKind" role), by the name of the list's kind.
    template <class Kind>
    static QStringList RowKinds(QAbstractItemModel* model)
    {
        QStringList names;
        if (!model)
            return names;
        // The role table maps ids to names, so the id is found by a reverse lookup.
        const int roleId = model->roleNames().key("rowKind", -1);
        // The enum must be known to the meta-object system. A value without a key gives an empty
        // name, which then shows up as a difference in the compared list.
        const QMetaEnum kinds = QMetaEnum::fromType<Kind>();
        for (int row = 0; row < model->rowCount(); ++row)
            names << QString::fromLatin1(kinds.valueToKey(model->data(model->index(row, 0), roleId).toInt()));
        return names;
    }

    // The QML type of the delegate shown for each row of a list (its file name).
    static QStringList DelegateTypes(QQuickItem* listView, int count)
    {
        QStringList types;
        // The rows added since the last frame get their delegates now.
        QMetaObject::invokeMethod(listView, "forceLayout");
        // The result has exactly one entry for each row asked for, so callers may index it up to
        // the count. A row whose delegate is not built gives an empty string.
        for (int row = 0; row < count; ++row) {
            QQuickItem* delegate = nullptr;
            QMetaObject::invokeMethod(listView, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate), Q_ARG(int, row));
            // The engine adds a suffix to the type's name: a class name such as
            // CategoryTemplate_QMLTYPE_12 is cut at "_QML" and gives CategoryTemplate.
            types << (delegate ? QString::fromLatin1(delegate->metaObject()->className()).section(u"_QML"_s, 0, 0) : QString());
        }
        return types;
    }

    // Counts the recorded calls of that name since the record was last cleared.
    int Requests(const QString& name) const
    {
        int count = 0;
        for (const auto& call : data->Calls)
            count += call.first == name ? 1 : 0;
        return count;
    }
};

} // namespace HomeTabViewsTests

using namespace HomeTabViewsTests;

// ---- games tab ------------------------------------------------------------------------------

TEST_F(HomeViewsFixture, GamesTabShowsCategoriesAndAnOpenedCategorysTournamentAndMatchRows)
{
    auto categories = std::make_shared<API::Model::CategoryList>();
    *categories << MakeCategoryRecord(1, u"Spain"_s, 50) << MakeCategoryRecord(2, u"Austria"_s, 10);
    data->GetListCategoriesAsyncValue = categories;
    // Tournament 10 has matches 1 and 2, starting at the test clock's present time.
    data->GetListScheduledAsyncValue = MakeEventList({ { 10, { 1, 2 } } }, clock->UtcNow().toSecsSinceEpoch());
    auto tab = std::make_shared<ViewModels::Tabs::GamesTabViewModel>();
    tab->Activate();
    // Three items: the pinned leagues group and the two categories.
    ASSERT_TRUE(WaitUntil([&] { return tab->Items() && tab->Items()->Count() == 3; }));

    QQuickItem* view = ShowView(tab.get());
    ASSERT_NE(view, nullptr);
    auto* list = Named<QQuickItem>(view, u"ListView"_s);
    ASSERT_NE(list, nullptr);
    // The named list wraps a plain list view. Its "rows" model is the flat sequence of rows, its
    // "listView" builds the delegates, and taps go to the wrapper.
    auto* rows = list->property("rows").value<QAbstractItemModel*>();
    EXPECT_EQ(RowKinds<Views::GamesRows::Kind>(rows),
              (QStringList { u"PinnedLeaguesCategory"_s, u"Category"_s, u"Category"_s }));
    EXPECT_TRUE(Named<QQuickItem>(view, u"GamesContainer"_s)->isVisible());
    EXPECT_FALSE(Named<QQuickItem>(view, u"LiveContainer"_s)->isVisible());

    // Opening a category (a tap on its row) adds its tournament header and match rows under it.
    auto* inner = list->property("listView").value<QQuickItem*>();
    ASSERT_NE(inner, nullptr);
    // Row 0 is the pinned group, so row 1 is Spain. Nothing is open yet, so the row number and the
    // item number are the same.
    QMetaObject::invokeMethod(list, "OnItemTapped", Q_ARG(int, 1));
    auto* spain = dynamic_cast<ViewModels::Items::CategoryViewModel*>(tab->Items()->At(1).get());
    // Opening adds three rows to the three there were: one tournament header and two matches. The
    // load runs on its own, so both the open state and the rows are waited for.
    ASSERT_TRUE(WaitUntil([&] { return spain->IsExpanded() && rows->rowCount() == 6; }))
        << spain->IsExpanded() << " " << RowKinds<Views::GamesRows::Kind>(rows).join(u',').toStdString();
    EXPECT_EQ(RowKinds<Views::GamesRows::Kind>(rows),
              (QStringList { u"PinnedLeaguesCategory"_s, u"Category"_s, u"Tournament"_s,
                             u"FootballEvent"_s, u"FootballEvent"_s, u"Category"_s }));
    Pump();
    // The kinds above tell what the model says; this tells which template the view chose for each
    // kind.
    EXPECT_EQ(DelegateTypes(inner, 6),
              (QStringList { u"PinnedLeaguesGroupTemplate"_s, u"CategoryTemplate"_s, u"PinnableTournamentTemplate"_s,
                             u"FootballEventTemplate"_s, u"FootballEventTemplate"_s, u"CategoryTemplate"_s }));

    // A group the tab announces as opened comes to the top of a list too short for all rows.
    view->setHeight(120);
    Pump();
    // The list must stand at the top beforehand, or a position above zero would not prove that the
    // signal moved it.
    EXPECT_EQ(inner->property("contentY").toDouble(), 0.0);
    // The test sends the signal itself, so what is tried here is the view's answer to it, apart
    // from any opening by a tap.
    emit tab->groupOpened(tab->Items()->At(2).get());
    ASSERT_TRUE(WaitUntil([&] { return inner->property("contentY").toDouble() > 0; }));
}

TEST_F(HomeViewsFixture, GamesTabCalendarChoiceClosesTheFlyoutAndLoadsOnlyAnotherDay)
{
    auto categories = std::make_shared<API::Model::CategoryList>();
    *categories << MakeCategoryRecord(1, u"Spain"_s, 50);
    data->GetListCategoriesAsyncValue = categories;
    auto tab = std::make_shared<ViewModels::Tabs::GamesTabViewModel>();
    tab->Activate();
    ASSERT_TRUE(WaitUntil([&] { return tab->Items() != nullptr; }));
    QQuickItem* view = ShowView(tab.get());
    ASSERT_NE(view, nullptr);
    auto* dayButton = Named<QObject>(view, u"CalendarButton"_s);
    ASSERT_NE(dayButton, nullptr);
    EXPECT_EQ(dayButton->property("text").toString(), Localization::Strings::MainPageViewToday());

    // The tab's own day again: the flyout (made as it first opens) closes, nothing reloads.
    EXPECT_EQ(view->property("calendarFlyout").value<QObject*>(), nullptr);
    QMetaObject::invokeMethod(view, "openCalendar");
    auto* flyout = view->property("calendarFlyout").value<QObject*>();
    auto* calendar = view->property("calendarView").value<QObject*>();
    ASSERT_TRUE(flyout && calendar);
    EXPECT_TRUE(flyout->property("visible").toBool());
    // The calendar opens with a day already selected, before anything is chosen in it.
    EXPECT_EQ(calendar->property("selectedDay").toInt(), 17);
    // Clearing the record lets the counts below start from zero: none after the same day is
    // chosen, one after another day.
    data->Calls.clear();
    const QDate today = tab->CurrentDate().date();
    QMetaObject::invokeMethod(calendar, "select", Q_ARG(QVariant, today.year()), Q_ARG(QVariant, today.month()), Q_ARG(QVariant, today.day()));
    // A reload started by mistake would get its chance to run here, so the count of zero below
    // means something.
    Pump();
    EXPECT_FALSE(flyout->property("visible").toBool());
    EXPECT_EQ(Requests(u"GetListCategoriesAsync"_s), 0);

    // Another day: the flyout closes and the tab loads that day.
    QMetaObject::invokeMethod(view, "openCalendar");
    // Months are counted from 1 here, unlike in a JavaScript Date: 12 gives December, as the date
    // check below shows.
    QMetaObject::invokeMethod(calendar, "select", Q_ARG(QVariant, 2026), Q_ARG(QVariant, 12), Q_ARG(QVariant, 19));
    EXPECT_FALSE(flyout->property("visible").toBool());
    EXPECT_EQ(tab->CurrentDate().date(), QDate(2026, 12, 19));
    // The chosen day is held as midnight UTC, not as local time or with the present time of day.
    EXPECT_EQ(tab->CurrentDate(), QDateTime(QDate(2026, 12, 19), QTime(0, 0), Qt::UTC));
    ASSERT_TRUE(WaitUntil([&] { return Requests(u"GetListCategoriesAsync"_s) == 1; }));
    for (const auto& call : data->Calls) {
        if (call.first == u"GetListCategoriesAsync"_s) {
            // The day is the second argument of the call, written as year-month-day.
            EXPECT_EQ(call.second.at(1), u"2026-12-19"_s);
        }
    }
    // The button's text follows the new date, and may do so later than the request.
    ASSERT_TRUE(WaitUntil([&] { return dayButton->property("text").toString() != Localization::Strings::MainPageViewToday(); }));
}

TEST_F(HomeViewsFixture, GamesTabLiveSwitchShowsTheLiveListWithItsTemplates)
{
    data->GetListLiveAsyncValue = MakeEventList({ { 10, { 1, 2 } } });
    auto tab = std::make_shared<ViewModels::Tabs::GamesTabViewModel>();
    tab->Activate();
    // The count is a text and counts matches, not rows: one tournament with two matches gives "2".
    ASSERT_TRUE(WaitUntil([&] { return tab->LiveGamesCount() == u"2"_s; }));
    QQuickItem* view = ShowView(tab.get());
    ASSERT_NE(view, nullptr);
    auto* toggle = Named<QObject>(view, u"LiveToggleButton"_s);
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->property("text").toString().contains(u"2"_s));
    // Emitting the button's own signal runs its handler, so the wiring between button and tab is
    // tried as well.
    QMetaObject::invokeMethod(toggle, "clicked");
    ASSERT_TRUE(tab->ShowLiveGames());
    EXPECT_TRUE(Named<QQuickItem>(view, u"LiveContainer"_s)->isVisible());
    EXPECT_FALSE(Named<QQuickItem>(view, u"GamesContainer"_s)->isVisible());
    auto* live = Named<QQuickItem>(view, u"LiveListView"_s);
    auto* rows = live->property("rows").value<QAbstractItemModel*>();
    // Three rows: the tournament header and its two matches.
    ASSERT_TRUE(WaitUntil([&] { return rows->rowCount() == 3; }));
    EXPECT_EQ(RowKinds<Views::GamesRows::Kind>(rows), (QStringList { u"Tournament"_s, u"FootballEvent"_s, u"FootballEvent"_s }));
}

TEST_F(HomeViewsFixture, GamesTabLiveRefreshChangesARowInPlaceAndAFailedLoadShowsTheServiceState)
{
    // Match 1 is being played, 1 - 0; the next state of the service moves its score.
    const auto liveList = [](int homeGoals) {
        // Every call builds new records. Were one list changed and given again, the tab could
        // already hold the changed match and the refresh would have nothing to bring.
        auto list = MakeEventList({ { 10, { 1, 2 } } });
        auto match = (*(*list->Tournaments)[0]->Events)[0];
        match->Sport = API::Model::Sport::Football();
        match->Status = API::Model::Status::InProgress();
        match->HomeScore = std::make_shared<API::Model::Score>();
        match->HomeScore->Current = homeGoals;
        match->AwayScore = std::make_shared<API::Model::Score>();
        match->AwayScore->Current = 0;
        return list;
    };
    data->GetListLiveAsyncValue = liveList(1);
    auto tab = std::make_shared<ViewModels::Tabs::GamesTabViewModel>();
    tab->Activate();
    ASSERT_TRUE(WaitUntil([&] { return tab->LiveGamesCount() == u"2"_s; }));
    QQuickItem* view = ShowView(tab.get());
    ASSERT_NE(view, nullptr);
    tab->OnLiveToggled();
    auto* live = Named<QQuickItem>(view, u"LiveListView"_s);
    auto* inner = live->property("listView").value<QQuickItem*>();
    // Row 0 is the tournament header and row 1 is match 1. Either match template will do, since
    // the test is about the score and not the choice of template.
    ASSERT_TRUE(WaitUntil([&] { return DelegateTypes(inner, 3).at(1) == u"EventTemplate"_s || DelegateTypes(inner, 3).at(1) == u"FootballEventTemplate"_s; }));
    QQuickItem* delegate = nullptr;
    QMetaObject::invokeMethod(inner, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate), Q_ARG(int, 1));
    ASSERT_NE(delegate, nullptr);
    // The view model and the delegate of the row are remembered, to be compared by address after
    // the refresh.
    QObject* row = tab->LiveItems()->At(1).get();
    // The text is looked up and read anew at every call, and a missing element gives an empty
    // string, which equals neither score.
    const auto homeScore = [&] {
        auto* text = delegate->findChild<QQuickItem*>(u"HomeScoreText"_s);
        return text ? text->property("text").toString() : QString();
    };
    const auto scoreShown = [&](const QString& goals) { return homeScore() == goals; };
    ASSERT_TRUE(scoreShown(u"1"_s));

    // The refresh changes the row in place: the same view model and the same delegate show 2 - 0.
    // (A refresh while a load runs does nothing: the timer's next tick brings the new state.)
    data->GetListLiveAsyncValue = liveList(2);
    // The condition itself asks for a refresh until the score shows, because a refresh that falls
    // into a running load is lost. Once the new score is there it asks for no more.
    ASSERT_TRUE(WaitUntil([&] {
        if (!scoreShown(u"2"_s))
            tab->Refresh();
        return scoreShown(u"2"_s);
    })) << homeScore().toStdString() << " "
        << dynamic_cast<ViewModels::Items::EventViewModel*>(tab->LiveItems()->At(1).get())->HomeScore().toStdString();
    // The same address means the row was updated and not replaced. A replaced row would get a new
    // delegate and lose its state on screen.
    EXPECT_EQ(tab->LiveItems()->At(1).get(), row);
    QQuickItem* after = nullptr;
    QMetaObject::invokeMethod(inner, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, after), Q_ARG(int, 1));
    EXPECT_EQ(after, delegate);

    // The service stops answering: the rows stay and no state covers them.
    data->GetListLiveAsyncValue = nullptr;
    tab->Refresh();
    ASSERT_TRUE(WaitUntil([&] { return tab->LiveLoadFailed(); }));
    Pump();
    // The failure is noted on the tab, yet the header and both matches stay, and neither the empty
    // nor the error state may cover them.
    EXPECT_EQ(tab->LiveItems()->Count(), 3);
    EXPECT_FALSE(Named<QQuickItem>(view, u"LiveEmptyState"_s)->isVisible());
    EXPECT_FALSE(Named<QQuickItem>(view, u"LiveErrorState"_s)->isVisible());

    // With nothing loaded yet (another day), the day's list shows the service's state, not "no
    // games scheduled".
    data->GetListCategoriesAsyncValue = nullptr;
    // This switches back from the live list to the day's list, where the states checked below
    // belong.
    tab->OnLiveToggled();
    // The day after the current one has nothing loaded, so the failure has no rows to fall back
    // on.
    tab->CurrentDateViewModel()->SetDate(tab->CurrentDate().addDays(1));
    ASSERT_TRUE(WaitUntil([&] { return tab->ShowErrorState(); }));
    EXPECT_TRUE(Named<QQuickItem>(view, u"GamesErrorState"_s)->isVisible());
    EXPECT_FALSE(Named<QQuickItem>(view, u"GamesEmptyState"_s)->isVisible());
}

// ---- sport flyout ---------------------------------------------------------------------------

TEST_F(HomeViewsFixture, SportFlyoutListsTheSportsAndHandsAChoiceToThePage)
{
    auto page = IoC::Resolve<ViewModels::Pages::MainPageViewModel>();
    auto* flyout = Create("import QtQuick\nimport Qorvalynx.Views\nSportSelectFlyout {}\n");
    ASSERT_NE(flyout, nullptr);
    // A popup can open only with a parent item inside a window, so it gets the window's content
    // item first.
    flyout->setProperty("parent", QVariant::fromValue(host->window.contentItem()));
    flyout->setProperty("dataContext", QVariant::fromValue<QObject*>(page.get()));
    QMetaObject::invokeMethod(flyout, "open");
    Pump();
    auto* list = flyout->property("list").value<QQuickItem*>();
    ASSERT_NE(list, nullptr);
    auto* rows = list->property("rows").value<QAbstractItemModel*>();
    ASSERT_EQ(rows->rowCount(), page->SportList()->Count());
    auto* inner = list->property("listView").value<QQuickItem*>();
    QQuickItem* firstRow = nullptr;
    QMetaObject::invokeMethod(inner, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, firstRow), Q_ARG(int, 0));
    ASSERT_NE(firstRow, nullptr);
    auto* first = dynamic_cast<ViewModels::Items::SportViewModel*>(page->SportList()->At(0).get());
    EXPECT_EQ(Named<QObject>(firstRow, u"SportName"_s)->property("text").toString(), first->Name());

    // A sport's counts change in place on its row; a null count shows nothing.
    first->SetLiveEvents(u"4"_s);
    first->SetTotalEvents(QString());
    EXPECT_EQ(Named<QObject>(firstRow, u"LiveEventsRun"_s)->property("text").toString(), u"4"_s);
    EXPECT_EQ(Named<QObject>(firstRow, u"TotalEventsRun"_s)->property("text").toString(), QString());

    // Choosing another sport's row: the page takes it and the flyout closes.
    int other = -1;
    for (int row = 0; row < page->SportList()->Count(); ++row) {
        auto* sport = dynamic_cast<ViewModels::Items::SportViewModel*>(page->SportList()->At(row).get());
        if (sport->Model()->Slug != page->CurrentSport()->Model()->Slug) {
            other = row;
            break;
        }
    }
    // The index is still -1 if the list held just the current sport, and the test stops before
    // using it.
    ASSERT_GE(other, 0);
    // The slug is copied before the choice, so the check does not depend on the list staying as it
    // is.
    const QString slug = dynamic_cast<ViewModels::Items::SportViewModel*>(page->SportList()->At(other).get())->Model()->Slug;
    QMetaObject::invokeMethod(list, "OnItemSelected", Q_ARG(int, other));
    Pump();
    EXPECT_EQ(page->CurrentSport()->Model()->Slug, slug);
    EXPECT_FALSE(flyout->property("visible").toBool());
}

// ---- favourites tab -------------------------------------------------------------------------

TEST_F(HomeViewsFixture, FavoritesTabListsFollowedMatchesByDay)
{
    auto favorites = IoC::Resolve<Helpers::FavoritesHelper>();
    // Following runs as a detached task, and the pump lets it go on before the next match is
    // followed.
    auto follow = [&](int id, const QDateTime& start) {
        Async::Detach(favorites->FollowEvent(MakeFollowableMatch(id, start.toSecsSinceEpoch())));
        Pump();
    };
    // One match an hour from now and one a day from now, so the list has to make two day groups.
    follow(1, clock->Now().addSecs(3600));
    follow(2, clock->Now().addDays(1));
    ViewModels::Tabs::FavoritesTabViewModel tab;
    tab.Activate();
    // Seven rows: the separator, and for each of the two days a date header, a tournament and a
    // match.
    ASSERT_TRUE(WaitUntil([&] { return tab.Items()->Count() >= 7; }));

    QQuickItem* view = ShowView(&tab);
    ASSERT_NE(view, nullptr);
    auto* list = Named<QQuickItem>(view, u"ListView"_s);
    auto* rows = view->property("rows").value<QAbstractItemModel*>();
    const QStringList expected { u"Separator"_s, u"DateInfoHeader"_s, u"Tournament"_s, u"FootballEvent"_s,
                                 u"DateInfoHeader"_s, u"Tournament"_s, u"FootballEvent"_s };
    EXPECT_EQ(RowKinds<Views::FavoritesRows::Kind>(rows), expected);

    auto* inner = list->property("listView").value<QQuickItem*>();
    // While the tab inserts rows above, the list holds still and moves by what the tab asks.
    const double top = inner->property("contentY").toDouble();
    // The signals are sent by hand, so the test covers the view's side alone. Frozen, the list
    // refuses the user's scrolling but still takes moves from code.
    emit tab.listFreezeChanged(true);
    EXPECT_FALSE(inner->property("interactive").toBool());
    emit tab.scrollByRequested(2);
    EXPECT_EQ(inner->property("contentY").toDouble(), top + 2);
    emit tab.listFreezeChanged(false);
    EXPECT_TRUE(inner->property("interactive").toBool());
    // The list goes back to where it was, so the checks of the header row start from the position
    // before the scroll.
    inner->setProperty("contentY", top);
    QQuickItem* header = nullptr;
    // Row 1 is the header of the first day, since row 0 is the separator.
    QMetaObject::invokeMethod(inner, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, header), Q_ARG(int, 1));
    ASSERT_NE(header, nullptr);
    auto* additional = Named<QQuickItem>(header, u"AdditionalText"_s);
    EXPECT_EQ(additional->property("text").toString(), Localization::Strings::MainPageViewToday());
    EXPECT_TRUE(additional->isVisible());
    // The count is that of the header's own day: one match, although two are followed.
    EXPECT_EQ(Named<QObject>(header, u"NumberOfEventsText"_s)->property("text").toString(), Localization::Strings::Number_of_events().arg(1));
    // One match reads right too (the count follows the word, so no plural goes wrong).
    EXPECT_EQ(Named<QObject>(header, u"NumberOfEventsText"_s)->property("text").toString(), u"Matches: 1"_s);

    // The additional text hides in place when it is emptied.
    auto* headerItem = dynamic_cast<ViewModels::Other::Favorites::FavoritesDateInfoHeaderViewModel*>(tab.Items()->At(1).get());
    ASSERT_NE(headerItem, nullptr);
    // The delegate's text element was fetched before this change, so the same element has to hide.
    headerItem->SetAdditionalText(QString());
    EXPECT_FALSE(additional->isVisible());
}

TEST_F(HomeViewsFixture, FavoritesNotificationsButtonOpensAFlyoutWhoseButtonsMuteAndClose)
{
    ViewModels::Tabs::FavoritesTabViewModel tab;
    // No rows are waited for, because the command bar does not depend on followed matches.
    tab.Activate();
    QQuickItem* view = ShowView(&tab);
    ASSERT_NE(view, nullptr);
    auto* bar = view->property("commandBar").value<QQuickItem*>();
    // The bar is reached through a property of the view, and the buttons are searched below the
    // bar itself.
    ASSERT_NE(bar, nullptr);
    auto* button = Named<QQuickItem>(bar, u"NotificationsButton"_s);
    ASSERT_NE(button, nullptr);
    // The bar at the bottom of the tab, where the page shows it.
    bar->setParentItem(view);
    // The width and position are set by hand, since no page is there to lay the bar out.
    bar->setWidth(view->width());
    bar->setY(view->height() - bar->height());
    EXPECT_EQ(button->property("currentState").toInt(), 0);
    // Its neighbour, removing finished matches, is a button of the same kind: a picture above its
    // label, the labels on one line.
    auto* remove = Named<QQuickItem>(bar, u"RemoveFinishedButton"_s);
    ASSERT_NE(remove, nullptr);
    auto* picture = Named<QQuickItem>(remove, u"RemoveFinishedPicture"_s);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->property("source").toString().contains(u"ic_app_bar_delete"_s));
    // The position is measured in the bar's coordinates, so labels inside different buttons can be
    // compared. Just a visible text equal to the label counts, and -1 means none was found.
    const auto labelY = [&](QQuickItem* item, const QString& label) {
        for (QQuickItem* text : item->findChildren<QQuickItem*>())
            if (text->inherits("QQuickText") && text->isVisible() && text->property("text").toString() == label)
                return text->mapToItem(bar, QPointF()).y();
        return -1.0;
    };
    const qreal removeLabel = labelY(remove, Localization::Strings::Delete_events_Header());
    // Without this check two missing labels would both give -1 and pass as being on one line.
    EXPECT_GE(removeLabel, 0);
    EXPECT_DOUBLE_EQ(removeLabel, labelY(button, button->property("label").toString()));

    QMetaObject::invokeMethod(button, "Click");
    // The flyout is let go once it closes, so it is held by a guarded pointer that turns null
    // instead of dangling.
    QPointer<QObject> first = view->property("notificationsFlyout").value<QObject*>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->property("visible").toBool());
    // Above the button.
    EXPECT_LT(first->property("y").toDouble() + first->property("height").toDouble(), button->mapToItem(view, QPointF(0, 0)).y() + 1);
    // Closed, the flyout is let go; the next click makes a new one.
    QMetaObject::invokeMethod(first, "close");
    // The view gives up the closed flyout from the event loop, so the property is read after a
    // pump.
    Pump();
    EXPECT_EQ(view->property("notificationsFlyout").value<QObject*>(), nullptr);
    QMetaObject::invokeMethod(button, "Click");
    auto* second = view->property("notificationsFlyout").value<QObject*>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->property("visible").toBool());

    // The button is looked up in the visual tree below the flyout's content item, not below the
    // view.
    auto* mute = ViewTestHost::FindItem(second->property("contentItem").value<QQuickItem*>(), u"MuteTwoHoursButton"_s);
    ASSERT_NE(mute, nullptr);
    QMetaObject::invokeMethod(mute, "clicked");
    Pump();
    // The button's effect is read from the shared helper, so this covers the whole way from the
    // click to the service.
    EXPECT_EQ(IoC::Resolve<Services::DisableNotificationsHelper>()->CurrentStatus(), Services::DisableNotificationsPeriod::TwoHours);
    EXPECT_EQ(view->property("notificationsFlyout").value<QObject*>(), nullptr);
    // Muted: the button is in its second state, and a click unmutes without a flyout.
    EXPECT_EQ(button->property("currentState").toInt(), 1);
    QMetaObject::invokeMethod(button, "Click");
    EXPECT_EQ(view->property("notificationsFlyout").value<QObject*>(), nullptr);
    // The second click must leave the muted state without asking for a period again.
    EXPECT_EQ(IoC::Resolve<Services::DisableNotificationsHelper>()->CurrentStatus(), Services::DisableNotificationsPeriod::Enabled);
}

// ---- leagues tab ----------------------------------------------------------------------------

TEST_F(HomeViewsFixture, LeaguesTabListsCategoriesAndAnOpenedCategorysTournaments)
{
    API::ListOf<API::Model::Category> categories = QList<std::shared_ptr<API::Model::Category>> {
        MakeCategoryRecord(1, u"Spain"_s, 50), MakeCategoryRecord(2, u"Austria"_s, 10) };
    data->GetSportCategoriesAsyncValue = categories;
    // One reply serves whichever category is opened; here that is Spain alone.
    auto tournaments = std::make_shared<API::Model::TournamentList>();
    *tournaments << MakeTournament(10, 1010, u"Liga"_s) << MakeTournament(11, 1011, u"Copa"_s);
    data->GetCategoryTournamentsAsyncValue = tournaments;
    auto tab = std::make_shared<ViewModels::Tabs::LeaguesTabViewModel>();
    auto* list = ShowLoadedLeaguesTab(tab);
    ASSERT_NE(list, nullptr);
    auto* rows = list->property("rows").value<QAbstractItemModel*>();
    // Football: the rankings block, the special competition, then the categories.
    const QStringList head { u"GroupHeader"_s, u"RankingItem"_s, u"RankingItem"_s, u"GroupHeader"_s,
                             u"Euro2016Item"_s };
    // The head takes rows 0 to 4, so the two categories are rows 5 and 6. The tap below relies on
    // this.
    EXPECT_EQ(RowKinds<Views::LeaguesRows::Kind>(rows), head + QStringList({ u"Category"_s, u"Category"_s }));

    auto* inner = list->property("listView").value<QQuickItem*>();
    QQuickItem* groupHeader = nullptr;
    QMetaObject::invokeMethod(inner, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, groupHeader), Q_ARG(int, 0));
    ASSERT_NE(groupHeader, nullptr);
    auto* title = Named<QObject>(groupHeader, u"TitleText"_s);
    const QString shown = title->property("text").toString();
    EXPECT_FALSE(shown.isEmpty());
    // Bound once: a later change of the header's title does not reach the shown row.
    dynamic_cast<ViewModels::Items::GroupHeaderViewModel*>(tab->Items()->At(0).get())->SetTitle(u"Changed"_s);
    EXPECT_EQ(title->property("text").toString(), shown);

    // Row 5 is Spain, the first row after the five of the head.
    QMetaObject::invokeMethod(list, "OnItemTapped", Q_ARG(int, 5));
    // Nine rows: five of the head, two categories and the two tournaments of the opened one.
    ASSERT_TRUE(WaitUntil([&] { return rows->rowCount() == 9; })) << RowKinds<Views::LeaguesRows::Kind>(rows).join(u',').toStdString();
    EXPECT_EQ(RowKinds<Views::LeaguesRows::Kind>(rows),
              head + QStringList({ u"Category"_s, u"Tournament"_s, u"Tournament"_s, u"Category"_s }));
    Pump();
    // The first five delegates are left out, since the templates of the head are not compared
    // here.
    EXPECT_EQ(DelegateTypes(inner, 9).mid(5), (QStringList { u"PlainCategoryTemplate"_s, u"LeaguesTournamentTemplate"_s,
                                                              u"LeaguesTournamentTemplate"_s, u"PlainCategoryTemplate"_s }));
}

TEST_F(HomeViewsFixture, LeaguesTabScrollsAnOpenedTennisCategoryToTheSectionToGoTo)
{
    // The sport is changed before the tab is made, so its first load is already one for tennis.
    IoC::Resolve<Services::ISportService>()->ChangeCurrentSport(API::Model::Sport::Tennis());
    data->GetSportCategoriesAsyncValue = API::ListOf<API::Model::Category>(
        QList<std::shared_ptr<API::Model::Category>> { MakeCategoryRecord(1, u"ATP"_s, 50) });
    // Far more sections than the window shows; the reply names a late one to go to.
    auto reply = std::make_shared<API::Model::CategoryTournaments>();
    // The type tells that the tournaments come grouped in sections and not as one plain list.
    reply->Type = API::Model::CategoryTournaments::SectionsType;
    reply->GoToItem = 30;
    QList<std::shared_ptr<API::Model::CategoryTournamentsSection>> sections;
    for (int index = 0; index < 40; ++index) {
        auto section = std::make_shared<API::Model::CategoryTournamentsSection>();
        section->Title = u"Week %1"_s.arg(index);
        section->Tournaments = QList<std::shared_ptr<API::Model::Tournament>> {
            MakeTournament(100 + 2 * index, 1100 + 2 * index, u"Open %1"_s.arg(index)),
            MakeTournament(101 + 2 * index, 1101 + 2 * index, u"Cup %1"_s.arg(index)) };
        sections << section;
    }
    reply->Sections = sections;
    // Tennis has a reply value of its own on the fake service, apart from the one the football
    // test sets.
    data->GetCategoryTournamentsTennisAsyncValue = reply;
    auto tab = std::make_shared<ViewModels::Tabs::LeaguesTabViewModel>();
    auto* list = ShowLoadedLeaguesTab(tab);
    ASSERT_NE(list, nullptr);
    auto* inner = list->property("listView").value<QQuickItem*>();
    auto* rows = list->property("flatItems").value<QAbstractItemModel*>();
    // The single category is the last row while it is closed, so its place is found without
    // counting the rows above it. It is read before the tap, as opening adds rows below.
    const int categoryRow = rows->rowCount() - 1;
    // Starting at the top makes any later position above zero the result of opening the category.
    EXPECT_EQ(inner->property("contentY").toDouble(), 0.0);

    QMetaObject::invokeMethod(list, "OnItemTapped", Q_ARG(int, categoryRow));
    // The tab must have picked the section first; the pump after it gives the list time to scroll
    // there.
    ASSERT_TRUE(WaitUntil([&] { return tab->NearestSection() != nullptr; }));
    Pump();
    // The section to go to is in view, the list is scrolled down to it.
    EXPECT_GT(inner->property("contentY").toDouble(), 0.0);
}
