/*
 * Drives the games tab of the home page against a fake data service and checks the two lists it
 * builds, live matches and the day's categories. A test puts its replies on the fake, calls
 * Activate or Refresh or taps a row through ItemSelectedCommand, and then waits, because the lists
 * are filled on later turns of the event loop. A null reply plays a failed load, while a reply
 * without matches is an answered but empty list. Row pointers are kept across refreshes to check
 * that rows are merged in place instead of being replaced.
 */
#include "HomeRecords.h"
#include "HomeTestSupport.h"

#include "data/favorites/FavoritesHelper.h"
#include "data/helpers/RegionHelper.h"
#include "data/repositories/IUnitOfWork.h"
#include "foundation/settings/ApplicationDataContainerExtensions.h"
#include "foundation/settings/IApplicationSettings.h"
#include "services/launch/DefaultLeaguesPinning.h"
#include "localization/ResourceContext.h"
#include "localization/Strings.h"
#include "viewmodels/common/CategoryViewModel.h"
#include "viewmodels/home/PinnedLeaguesCategoryViewModel.h"
#include "viewmodels/home/PinnedLeaguesEmptyStateItemViewModel.h"
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"
#include "viewmodels/home/GamesTabViewModel.h"

#include <QSignalSpy>

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::Home;
using namespace Qt::StringLiterals;
using ViewModels::Tabs::GamesTabViewModel;

namespace GamesTabTests {

// Adds the tab under test to the home fixture. Building it loads nothing by itself, so each test
// can still prepare replies and settings before it calls Activate or toggles the view.
struct GamesFixture : HomeFixture
{
    std::shared_ptr<GamesTabViewModel> tab;

    void SetUp() override
    {
        // The base goes first: it registers the services in the container and sets the settings
        // store, and the tab is built on top of them.
        HomeFixture::SetUp();
        tab = std::make_shared<GamesTabViewModel>();
    }
    void TearDown() override
    {
        // The tab is dropped while the container is still filled, and the pump lets work it had
        // queued run out. Resetting the container first would leave that work without its
        // services.
        tab.reset();
        Pump();
        HomeFixture::TearDown();
    }

    // Flattens the live list into text, so one comparison covers both grouping and order. A header
    // gives its name and a match its id: tournament 30 with matches 4 and 5 reads T30, 4, 5. A row
    // of another type is skipped, so it would not show up in the result.
    QStringList LiveRowNames() const
    {
        QStringList names;
        for (const auto& row : tab->LiveItems()->ItemList()) {
            if (auto* tournament = dynamic_cast<ViewModels::Items::TournamentViewModel*>(row.get()))
                names << tournament->Name();
            else if (auto* event = dynamic_cast<ViewModels::Items::EventViewModel*>(row.get()))
                names << QString::number(event->Model()->Id);
        }
        return names;
    }

    // Counts the recorded service calls with this name since the fixture was built or since the
    // test last cleared data->Calls. Tests that look at one step clear the record just before it.
    int Requests(const QString& name) const
    {
        int count = 0;
        for (const auto& call : data->Calls)
            count += call.first == name ? 1 : 0;
        return count;
    }
};

} // namespace GamesTabTests

using namespace GamesTabTests;

TEST_F(GamesFixture, TheLiveListPutsPinnedTournamentsFirstAndCountsOnlyMatches)
{
    // The pin uses the tournament's id, 30. MakeEventList gives the same tournament the unique id
    // 1030, so a mix-up of the two ids would leave T30 in its reply position, last.
    Infrastructure::IoC::Resolve<Helpers::FavoritesHelper>()->PinTournament(30);
    data->GetListLiveAsyncValue = Tests::Home::MakeEventList({ { 10, { 1, 2 } }, { 20, { 3 } }, { 30, { 4, 5 } } });
    tab->Activate();
    // The count is null until a live list with matches is in, which makes it the sign that loading
    // has finished.
    ASSERT_TRUE(WaitUntil([&] { return !tab->LiveGamesCount().isNull(); }));
    EXPECT_EQ(LiveRowNames(), (QStringList { u"T30"_s, u"4"_s, u"5"_s, u"T10"_s, u"1"_s, u"2"_s, u"T20"_s, u"3"_s }));
    // The list has eight rows, three headers and five matches, and the headers are left out of the
    // count.
    EXPECT_EQ(tab->LiveGamesCount(), u"5"_s);
    EXPECT_FALSE(tab->ShowLiveEmptyState());

    // A refresh merges in place: the rows that stay keep their objects.
    auto* firstHeader = tab->LiveItems()->At(0).get();
    // Tournament 20 and the matches 2 and 5 drop out of this reply, while T30 with match 4 and T10
    // with match 1 stay.
    data->GetListLiveAsyncValue = Tests::Home::MakeEventList({ { 30, { 4 } }, { 10, { 1 } } });
    tab->Refresh();
    // The count still reads 5 from the first load, so waiting for 2 proves that the new reply has
    // been applied.
    ASSERT_TRUE(WaitUntil([&] { return tab->LiveGamesCount() == u"2"_s; }));
    EXPECT_EQ(tab->LiveItems()->At(0).get(), firstHeader);

    // A live list without matches is the empty state.
    data->GetListLiveAsyncValue = Tests::Home::MakeEventList({});
    tab->Refresh();
    // With no matches the count goes back to null and not to the text 0, so this waits for the
    // earlier 2 to vanish.
    ASSERT_TRUE(WaitUntil([&] { return tab->LiveGamesCount().isNull(); }));
    EXPECT_EQ(tab->LiveItems()->Count(), 0);
    EXPECT_TRUE(tab->ShowLiveEmptyState());
    EXPECT_FALSE(tab->ShowLiveErrorState());
}

TEST_F(GamesFixture, AFailedLoadIsNotAnEmptyListAndTheNextSuccessClearsIt)
{
    // Registered before Activate, because the very first load already fails and has to report to
    // this presenter.
    auto messages = std::make_shared<Services::Fakes::FakeTransientMessagePresenter>();
    Infrastructure::IoC::RegisterSingleton<Services::ITransientMessagePresenter>(messages);
    // With the pinned group closed, the tap on Spain at the end is the one request for scheduled
    // matches, which the count of 1 below relies on.
    Infrastructure::IoC::Resolve<Settings::IApplicationSettings>()->SetIsPinnedLeaguesExpanded(false);
    auto categories = std::make_shared<API::Model::CategoryList>();
    *categories << MakeCategoryRecord(1, u"Spain"_s, 50);

    // Neither list is answered at first: both show the service's error state, not "no matches",
    // and the person is told once.
    data->GetListLiveAsyncValue = nullptr;
    // Both replies must be null before Activate, which starts loading both lists.
    data->GetListCategoriesAsyncValue = nullptr;
    tab->Activate();
    // The two loads finish independently, so both error states are awaited before anything else is
    // checked.
    ASSERT_TRUE(WaitUntil([&] { return tab->ShowLiveErrorState() && tab->ShowErrorState(); }));
    EXPECT_FALSE(tab->ShowLiveEmptyState());
    EXPECT_FALSE(tab->ShowEmptyState());
    EXPECT_TRUE(tab->LiveLoadFailed());
    EXPECT_TRUE(tab->DayLoadFailed());
    // Two lists have failed but one message is shown: the failures of one round are reported
    // together.
    ASSERT_EQ(messages->Shown.size(), 1);
    EXPECT_EQ(messages->Shown[0].first, Localization::Strings::ServiceUnreachableMessage());

    // The next answered refresh fills both lists and clears the error states.
    data->GetListLiveAsyncValue = Tests::Home::MakeEventList({ { 10, { 1, 2 } } });
    data->GetListCategoriesAsyncValue = categories;
    tab->Refresh();
    ASSERT_TRUE(WaitUntil([&] { return tab->LiveGamesCount() == u"2"_s; }));
    EXPECT_FALSE(tab->ShowLiveErrorState());
    EXPECT_FALSE(tab->ShowErrorState());
    EXPECT_FALSE(tab->LiveLoadFailed());
    // The two rows are the pinned group at index 0, which is there even with nothing pinned, and
    // Spain at index 1.
    ASSERT_EQ(tab->Items()->Count(), 2);

    // A failure while rows are shown keeps them (same objects), keeps the count, shows neither the
    // empty nor the error state, and tells the person again; a failure that goes on is not repeated.
    auto* liveRow = tab->LiveItems()->At(1).get();
    // Index 1 is the first row below the top one in both lists: match 1 under the header T10 in
    // the live list, and Spain under the pinned group here.
    auto* category = tab->Items()->At(1).get();
    data->GetListLiveAsyncValue = nullptr;
    data->GetListCategoriesAsyncValue = nullptr;
    tab->Refresh();
    // The second message is the visible sign that this refresh has failed, since the rows and the
    // count are meant to stay as they were.
    ASSERT_TRUE(WaitUntil([&] { return messages->Shown.size() == 2; }));
    // The message may come before the last queued list update, so the remaining work is run before
    // the rows are compared.
    Pump();
    EXPECT_EQ(tab->LiveItems()->At(1).get(), liveRow);
    EXPECT_EQ(tab->Items()->At(1).get(), category);
    EXPECT_EQ(tab->LiveGamesCount(), u"2"_s);
    EXPECT_FALSE(tab->ShowLiveEmptyState());
    EXPECT_FALSE(tab->ShowLiveErrorState());
    EXPECT_FALSE(tab->ShowEmptyState());
    EXPECT_FALSE(tab->ShowErrorState());
    // Another failure straight after a failed refresh. Nothing is expected to change, so there is
    // no condition to wait for and a bounded pump has to do.
    tab->Refresh();
    Pump();
    EXPECT_EQ(messages->Shown.size(), 2);

    // A category that cannot be loaded stays closed, so that the next tap asks again.
    auto* spain = dynamic_cast<ViewModels::Items::CategoryViewModel*>(category);
    data->GetListScheduledAsyncValue = nullptr;
    tab->ItemSelectedCommand()->Execute(QVariant::fromValue<QObject*>(spain));
    // Both halves are needed: IsLoading is also false before the load begins, and the recorded
    // request shows that it did begin.
    ASSERT_TRUE(WaitUntil([&] { return Requests(u"GetListScheduledAsync"_s) == 1 && !spain->IsLoading(); }));
    EXPECT_FALSE(spain->IsExpanded());
    EXPECT_EQ(spain->GroupItems()->Count(), 0);
}

TEST_F(GamesFixture, CategoriesOfTheDevicesCountryComeFirstAfterThePinnedGroup)
{
    // 219 is the code that Croatia's record carries below, which makes Croatia the category of the
    // device's country.
    Helpers::RegionHelper::SetCurrentMcc(219);
    auto categories = std::make_shared<API::Model::CategoryList>();
    *categories << MakeCategoryRecord(1, u"Spain"_s, 50) << MakeCategoryRecord(2, u"Croatia"_s, 0, { 219 })
                << MakeCategoryRecord(3, u"Austria"_s, 50);
    data->GetListCategoriesAsyncValue = categories;
    tab->Activate();
    // Four rows are the pinned group and three categories. Items() can still be null while the
    // first load is running, so it is tested before it is used.
    ASSERT_TRUE(WaitUntil([&] { return tab->Items() && tab->Items()->Count() == 4; }));
    EXPECT_NE(dynamic_cast<ViewModels::Items::PinnedLeaguesCategoryViewModel*>(tab->Items()->At(0).get()), nullptr);
    // Collects the ids from index 1 on, because index 0 holds the pinned group, which has just
    // been checked.
    QList<int> ids;
    for (int i = 1; i < 4; ++i)
        ids << dynamic_cast<ViewModels::Items::CategoryViewModel*>(tab->Items()->At(i).get())->Model()->Id;
    // Croatia (2) leads through its country code although its priority is 0. Austria (3) and Spain
    // (1) tie at 50 and fall back to name order.
    EXPECT_EQ(ids, (QList<int> { 2, 3, 1 }));
    // The code was set through a static helper and not in the fixture's container, so the test
    // puts it back for the tests that follow.
    Helpers::RegionHelper::SetCurrentMcc(std::nullopt);
}

TEST_F(GamesFixture, OpeningThePinnedGroupWithoutPinnedLeaguesShowsTheEmptyStateAndIsRemembered)
{
    auto settingsObject = Infrastructure::IoC::Resolve<Settings::IApplicationSettings>();
    // Starts closed, so that the tap below is what opens the group and what changes the stored
    // setting.
    settingsObject->SetIsPinnedLeaguesExpanded(false);
    auto categories = std::make_shared<API::Model::CategoryList>();
    *categories << MakeCategoryRecord(1, u"Spain"_s, 50, {}, { 7 });
    data->GetListCategoriesAsyncValue = categories;
    tab->Activate();
    ASSERT_TRUE(WaitUntil([&] { return tab->Items() && tab->Items()->Count() == 2; }));
    auto* pinned = dynamic_cast<ViewModels::Items::PinnedLeaguesCategoryViewModel*>(tab->Items()->At(0).get());
    ASSERT_NE(pinned, nullptr);
    EXPECT_FALSE(pinned->IsExpanded());

    // The command takes the tapped row as a QObject pointer inside a QVariant, the form in which
    // every row type can be handed over.
    tab->ItemSelectedCommand()->Execute(QVariant::fromValue<QObject*>(pinned));
    ASSERT_TRUE(WaitUntil([&] { return pinned->IsExpanded(); }));
    // The single row is the empty-state item. It counts as a row, so an open group without pinned
    // leagues has one item, not none.
    ASSERT_EQ(pinned->GroupItems()->Count(), 1);
    EXPECT_NE(dynamic_cast<ViewModels::Items::PinnedLeaguesEmptyStateItemViewModel*>(pinned->GroupItems()->At(0).get()), nullptr);
    EXPECT_TRUE(settingsObject->IsPinnedLeaguesExpanded());

    tab->ItemSelectedCommand()->Execute(QVariant::fromValue<QObject*>(pinned));
    // Closing needs no wait: the flag, the rows and the stored setting are all checked straight
    // after the command returns.
    EXPECT_FALSE(pinned->IsExpanded());
    EXPECT_EQ(pinned->GroupItems()->Count(), 0);
    EXPECT_FALSE(settingsObject->IsPinnedLeaguesExpanded());
}

TEST_F(GamesFixture, AnOpenCategoryKeepsItsPlaceAndItsRowsOnARefresh)
{
    // Keeps the pinned group from loading matches of its own, so that the request counted at the
    // end belongs to Spain.
    Infrastructure::IoC::Resolve<Settings::IApplicationSettings>()->SetIsPinnedLeaguesExpanded(false);
    auto categories = std::make_shared<API::Model::CategoryList>();
    *categories << MakeCategoryRecord(1, u"Spain"_s, 50);
    data->GetListCategoriesAsyncValue = categories;
    // Starts the matches at the fixture's current time, so that they fall on the day shown. The
    // default start of MakeEventList lies in January 2027, weeks after the fixed clock.
    data->GetListScheduledAsyncValue = Tests::Home::MakeEventList({ { 10, { 1, 2 } } }, clock->UtcNow().toSecsSinceEpoch());
    tab->Activate();
    ASSERT_TRUE(WaitUntil([&] { return tab->Items() && tab->Items()->Count() == 2; }));
    auto* category = dynamic_cast<ViewModels::Items::CategoryViewModel*>(tab->Items()->At(1).get());
    tab->ItemSelectedCommand()->Execute(QVariant::fromValue<QObject*>(category));
    ASSERT_TRUE(WaitUntil([&] { return category->IsExpanded(); }));
    // One header and two matches make three rows, so index 1 below is match 1.
    ASSERT_EQ(category->GroupItems()->Count(), 3);
    auto* firstRow = category->GroupItems()->At(1).get();

    data->GetListScheduledAsyncValue = Tests::Home::MakeEventList({ { 10, { 1, 2, 3 } } }, clock->UtcNow().toSecsSinceEpoch());
    // Forgets the request made by opening Spain. What is counted at the end comes from the refresh
    // alone.
    data->Calls.clear();
    tab->Refresh();
    // The added match 3 takes the rows from three to four, which shows that the refresh also
    // reached the open category.
    ASSERT_TRUE(WaitUntil([&] { return category->GroupItems()->Count() == 4; }));
    EXPECT_EQ(tab->Items()->At(1).get(), category);
    EXPECT_EQ(category->GroupItems()->At(1).get(), firstRow);
    EXPECT_EQ(Requests(u"GetListScheduledAsync"_s), 1);
}

TEST_F(GamesFixture, AnotherDayReloadsBothListsAndMotorRacingLeavesTheTabAlone)
{
    auto categories = std::make_shared<API::Model::CategoryList>();
    *categories << MakeCategoryRecord(1, u"Spain"_s, 50);
    data->GetListCategoriesAsyncValue = categories;
    data->GetListLiveAsyncValue = Tests::Home::MakeEventList({ { 10, { 1 } } });
    tab->Activate();
    ASSERT_TRUE(WaitUntil([&] { return tab->LiveGamesCount() == u"1"_s && tab->Items(); }));

    // Clears the calls made by the activation, so that the counts of 1 and the index 0 below refer
    // to the change of day.
    data->Calls.clear();
    const QDateTime tomorrow = tab->CurrentDate().addDays(1);
    // Changes the day through the date view model that the tab exposes, and the tab has to follow
    // without an explicit refresh.
    tab->CurrentDateViewModel()->SetDate(tomorrow);
    EXPECT_EQ(tab->CurrentDate(), tomorrow);
    EXPECT_FALSE(tab->ShowLiveGames());
    ASSERT_TRUE(WaitUntil([&] { return Requests(u"GetListCategoriesAsync"_s) == 1 && Requests(u"GetListLiveAsync"_s) == 1; }));
    // The first call after the change carries the new day as its second argument, written as year,
    // month and day, such as 2026-12-18.
    EXPECT_EQ(data->Calls[0].second.at(1), tomorrow.toString(u"yyyy-MM-dd"_s));

    // Waits for a list to be there again, since comparing one null pointer with another below
    // would prove nothing.
    ASSERT_TRUE(WaitUntil([&] { return tab->Items() != nullptr; }));
    auto* items = tab->Items().get();
    Infrastructure::IoC::Resolve<Services::ISportService>()->ChangeCurrentSport(API::Model::Sport::Formula());
    // The same list object and the same date show that choosing motor racing neither replaced the
    // list nor reset the day.
    EXPECT_EQ(tab->Items().get(), items);
    EXPECT_EQ(tab->CurrentDate(), tomorrow);
}

TEST_F(GamesFixture, TheToggleSwitchesTheHeaderAndLoadsTheShownList)
{
    // The tab is not activated here, so the call record starts empty and each count of 1 below is
    // the work of one toggle.
    EXPECT_EQ(tab->Header(), Localization::Strings::MainPageViewAllGames());
    tab->OnLiveToggled();
    EXPECT_TRUE(tab->ShowLiveGames());
    EXPECT_EQ(tab->Header(), Localization::Strings::MainPageViewLive());
    ASSERT_TRUE(WaitUntil([&] { return Requests(u"GetListLiveAsync"_s) == 1; }));
    tab->OnLiveToggled();
    EXPECT_EQ(tab->Header(), Localization::Strings::MainPageViewAllGames());
    ASSERT_TRUE(WaitUntil([&] { return Requests(u"GetListCategoriesAsync"_s) == 1; }));
}

TEST_F(GamesFixture, AnOpenedCategoryIsAnnouncedOnceItsRowsAreIn)
{
    Infrastructure::IoC::Resolve<Settings::IApplicationSettings>()->SetIsPinnedLeaguesExpanded(false);
    auto categories = std::make_shared<API::Model::CategoryList>();
    *categories << MakeCategoryRecord(1, u"Spain"_s, 50) << MakeCategoryRecord(2, u"Austria"_s, 10);
    data->GetListCategoriesAsyncValue = categories;
    data->GetListScheduledAsyncValue = Tests::Home::MakeEventList({ { 10, { 1 } } }, clock->UtcNow().toSecsSinceEpoch());
    tab->Activate();
    // The pinned group comes first, then Spain with priority 50 and Austria with 10, which fixes
    // the indexes used below.
    ASSERT_TRUE(WaitUntil([&] { return tab->Items() && tab->Items()->Count() == 3; }));
    auto* spain = dynamic_cast<ViewModels::Items::CategoryViewModel*>(tab->Items()->At(1).get());
    auto* austria = dynamic_cast<ViewModels::Items::CategoryViewModel*>(tab->Items()->At(2).get());

    // With nothing listening, opening fails nothing.
    tab->ItemSelectedCommand()->Execute(QVariant::fromValue<QObject*>(spain));
    ASSERT_TRUE(WaitUntil([&] { return spain->IsExpanded(); }));

    // The spy starts after Spain has opened, so Austria's opening is the first signal it can
    // record.
    QSignalSpy opened(tab.get(), &ViewModels::Tabs::GamesTabViewModel::groupOpened);
    tab->ItemSelectedCommand()->Execute(QVariant::fromValue<QObject*>(austria));
    ASSERT_TRUE(WaitUntil([&] { return austria->IsExpanded(); }));
    ASSERT_EQ(opened.count(), 1);
    // First emission, first argument: the signal carries the opened row itself, so a listener
    // knows which group to act on.
    EXPECT_EQ(opened.at(0).at(0).value<QObject*>(), austria);
    EXPECT_GT(austria->GroupItems()->Count(), 0) << "announced with its rows in";
    // Closing a category announces nothing.
    tab->ItemSelectedCommand()->Execute(QVariant::fromValue<QObject*>(austria));
    EXPECT_EQ(opened.count(), 1);
}

TEST_F(GamesFixture, PinningALeagueShowsItInTheOpenPinnedGroupAtOnceAndUnpinningTakesItOut)
{
    // An expanded setting makes the group open during the load, without a tap.
    Infrastructure::IoC::Resolve<Settings::IApplicationSettings>()->SetIsPinnedLeaguesExpanded(true);
    auto categories = std::make_shared<API::Model::CategoryList>();
    *categories << MakeCategoryRecord(1, u"Spain"_s, 50, {}, { 10 });
    data->GetListCategoriesAsyncValue = categories;
    data->GetListScheduledAsyncValue = Tests::Home::MakeEventList({ { 10, { 1, 2 } } }, clock->UtcNow().toSecsSinceEpoch());
    tab->Activate();
    ViewModels::Items::PinnedLeaguesCategoryViewModel* pinned = nullptr;
    // The pointer is looked up afresh on each poll, because the list may not exist yet. The wait
    // ends when the open group holds its single empty-state row.
    ASSERT_TRUE(WaitUntil([&] {
        pinned = tab->Items() && tab->Items()->Count() == 2
            ? dynamic_cast<ViewModels::Items::PinnedLeaguesCategoryViewModel*>(tab->Items()->At(0).get()) : nullptr;
        return pinned && pinned->IsExpanded() && pinned->GroupItems()->Count() == 1;
    }));
    EXPECT_NE(dynamic_cast<ViewModels::Items::PinnedLeaguesEmptyStateItemViewModel*>(pinned->GroupItems()->At(0).get()), nullptr);

    // No refresh runs in between: the pin alone brings the league's header and matches.
    auto favorites = Infrastructure::IoC::Resolve<Helpers::FavoritesHelper>();
    favorites->PinTournament(10);
    // The empty-state row gives way to one header and two matches, so the count goes from 1 to 3.
    ASSERT_TRUE(WaitUntil([&] { return pinned->GroupItems()->Count() == 3; }));
    auto* header = dynamic_cast<ViewModels::Items::TournamentViewModel*>(pinned->GroupItems()->At(0).get());
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->IsInPinnedLeagues());

    favorites->UnpinTournament(10);
    // Taking out the last pinned league brings the empty-state row back, so the count falls to 1
    // and not to 0.
    ASSERT_TRUE(WaitUntil([&] { return pinned->GroupItems()->Count() == 1; }));
    EXPECT_NE(dynamic_cast<ViewModels::Items::PinnedLeaguesEmptyStateItemViewModel*>(pinned->GroupItems()->At(0).get()), nullptr);
}

// A first start: the activation sequence pins the country's default leagues while the list loads.
// The open group of pinned leagues waits for them and opens with their matches, rather than empty
// until the next refresh.
TEST_F(GamesFixture, OnAFirstStartThePinnedGroupWaitsForTheDefaultLeaguesAndOpensWithTheirMatches)
{
    Infrastructure::IoC::Resolve<Settings::IApplicationSettings>()->SetIsPinnedLeaguesExpanded(true);
    auto categories = std::make_shared<API::Model::CategoryList>();
    *categories << MakeCategoryRecord(1, u"Spain"_s, 50, {}, { 10 });
    data->GetListCategoriesAsyncValue = categories;
    data->GetListScheduledAsyncValue = Tests::Home::MakeEventList({ { 10, { 1, 2 } } }, clock->UtcNow().toSecsSinceEpoch());
    auto defaults = Infrastructure::IoC::Resolve<Services::DefaultLeaguesPinning>();
    // Announces that default leagues are on their way. This has to precede Activate, or the group
    // would have no reason to wait and would open empty.
    defaults->Expect();
    tab->Activate();
    ViewModels::Items::PinnedLeaguesCategoryViewModel* pinned = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        pinned = tab->Items() && tab->Items()->Count() == 2
            ? dynamic_cast<ViewModels::Items::PinnedLeaguesCategoryViewModel*>(tab->Items()->At(0).get()) : nullptr;
        return pinned != nullptr;
    }));
    // Gives a load that does not wait the chance to show itself. Without the pump, the zero
    // requests below could simply mean that nothing had run yet.
    Pump();
    EXPECT_TRUE(pinned->IsLoading());
    EXPECT_FALSE(pinned->IsExpanded());
    EXPECT_EQ(Requests(u"GetListScheduledAsync"_s), 0);

    // The sequence pins league 10 and says so: the group opens with its header and matches.
    Infrastructure::IoC::Resolve<Repositories::IUnitOfWork>()->PinnedLeaguesRepository()->Add({ Repositories::PinnedLeagueDomainModel(10) });
    // The pin and this flag are stored before Settle, which releases the waiting group. The group
    // can then find league 10 when it loads.
    Settings::ApplicationDataContainerExtensions::StoreToContainer(*settings, u"DefaultTournamentsLoaded"_s, true);
    defaults->Settle(true);
    // Header T10 and its two matches make three rows. An empty-state row would leave the count at
    // 1.
    ASSERT_TRUE(WaitUntil([&] { return pinned->IsExpanded() && pinned->GroupItems()->Count() == 3; }));
    auto* header = dynamic_cast<ViewModels::Items::TournamentViewModel*>(pinned->GroupItems()->At(0).get());
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->IsInPinnedLeagues());
    EXPECT_FALSE(pinned->IsLoading());
}

TEST_F(GamesFixture, ASportChosenWhileTheLiveListIsBeingBuiltShowsOnlyTheNewSportsMatches)
{
    // The football rows are still being built when the person picks tennis.
    data->GetListLiveAsyncValue = Tests::Home::MakeEventList({ { 10, { 1, 2 } } });
    tab->Activate();
    // The reply is swapped with no event processing in between, so the football load is still
    // under way when the sport changes.
    data->GetListLiveAsyncValue = Tests::Home::MakeEventList({ { 20, { 7 } } });
    Infrastructure::IoC::Resolve<Services::ISportService>()->ChangeCurrentSport(API::Model::Sport::Tennis());
    // The football list would count 2 matches and the tennis list counts 1, so the text tells
    // which of them is shown.
    ASSERT_TRUE(WaitUntil([&] { return tab->LiveItems() && tab->LiveGamesCount() == u"1"_s; }));
    // Football rows that finish late would arrive during this pump, and the checks after it would
    // then see them.
    Pump();
    EXPECT_EQ(LiveRowNames(), (QStringList { u"T20"_s, u"7"_s }));
    EXPECT_EQ(tab->LiveGamesCount(), u"1"_s);
}

TEST_F(GamesFixture, TheDayTextFollowsALanguageChange)
{
    // The language is shared by the whole process. The destructor sets it back to English even
    // when a failed ASSERT leaves the test early.
    struct RestoreLanguage
    {
        ~RestoreLanguage() { Localization::ResourceContext::SetLanguage(u"en"_s); }
    } restore;
    ASSERT_EQ(tab->DayText(), Localization::Strings::MainPageViewToday());
    // Finds the change signal through the DayText property itself, the same route by which a
    // binding would learn of the change.
    const QMetaProperty dayText = tab->metaObject()->property(tab->metaObject()->indexOfProperty("DayText"));
    QSignalSpy announced(tab.get(), dayText.notifySignal());

    Localization::ResourceContext::SetLanguage(u"qps-ploc"_s);
    Pump();
    // At least one announcement is enough, as a language change may be announced more than once.
    EXPECT_GE(announced.count(), 1);
    EXPECT_EQ(tab->DayText(), Localization::Strings::MainPageViewToday());
    // The check before this one would also pass if both sides had stayed English. This one proves
    // that the text really changed.
    EXPECT_NE(tab->DayText(), u"Today"_s);
}
