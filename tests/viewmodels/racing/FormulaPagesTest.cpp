/*
 * Tests the race page with its details and results tabs, and the season standings page. Both are
 * opened with a navigation parameter: the race page with a selected race item, the standings page
 * with the parameter its entry really sent. The tabs then load from the fake data service, whose
 * recorded calls show what was asked for. The results tab gets the closest look: which session it
 * opens on, how three qualifying sessions become one list, and what a refresh keeps.
 */
#include "FormulaRecords.h"
#include "viewmodels/common/PlayerRankingRacingTestSupport.h"

#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/resources/Constants.h"
#include "viewmodels/racing/FormulaDriverRankingViewModel.h"
#include "viewmodels/racing/FormulaDriverRankingHeaderViewModel.h"
#include "viewmodels/racing/FormulaRaceViewModel.h"
#include "viewmodels/racing/FormulaSessionDriverViewModel.h"
#include "viewmodels/racing/FormulaStandingsItemViewModel.h"
#include "viewmodels/racing/FormulaRaceDetailsPageViewModel.h"
#include "viewmodels/racing/FormulaSeasonStandingsPageViewModel.h"
#include "viewmodels/racing/FormulaRaceDetailsTabViewModel.h"
#include "viewmodels/racing/FormulaRaceResultsTabViewModel.h"
#include "viewmodels/racing/FormulaSeasonStandingsTabViewModel.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::ViewModels;
using namespace Qorvalynx::ViewModels::Items;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Infrastructure::IViewModelFactory;
using Qorvalynx::Resources::Constants;
using Qorvalynx::ViewModels::Pages::FormulaRaceDetailsPageViewModel;
using Qorvalynx::ViewModels::Pages::FormulaSeasonStandingsPageViewModel;
using Qorvalynx::ViewModels::Tabs::FormulaRaceResultsTabViewModel;
using Qorvalynx::ViewModels::Tabs::FormulaRaceSessionViewModel;
using Qorvalynx::ViewModels::Tabs::FormulaSeasonStandingsTabViewModel;

namespace PlayerRankingRacingTests {

// Opens the race page the way the season list does and gives access to the results tab and its
// rows.
class FormulaRacePageTest : public ViewModelFixture
{
protected:
    // Opens the race page on a season-tab item of the race and shows its results tab.
    std::shared_ptr<FormulaRaceDetailsPageViewModel> OpenRacePage(const std::shared_ptr<FormulaRace>& race)
    {
        auto context = std::make_shared<ModelWrapperContext<FormulaRace>>(race);
        context->WithPropertyOfType(Contexts::ApplicationContext::FormulaSeason);
        selected = IoC::Resolve<IViewModelFactory>()->CreateViewModel<FormulaRaceViewModel>(context);
        // Set before activation, because the details tab requests the race as soon as it is shown.
        // The same record serves the selected item and the answer, so a test that needs newer
        // results replaces this value later.
        data->GetFormulaRaceAsyncValue = race;
        auto page = IoC::Resolve<FormulaRaceDetailsPageViewModel>();
        page->SetParameter(QVariant::fromValue(BasePageViewModel::NavigationParameter::Create(selected)));
        page->Activate();
        return page;
    }

    // The results tab is the second item and is not active when the page opens. It is activated
    // here, which makes it show its sessions, so the page's active item changes as a side effect.
    static std::shared_ptr<FormulaRaceResultsTabViewModel> ResultsTab(FormulaRaceDetailsPageViewModel& page)
    {
        auto tab = std::dynamic_pointer_cast<FormulaRaceResultsTabViewModel>(page.Items().At(1));
        page.ActivateItem(tab);
        return tab;
    }

    // Returns null for an item that is not a driver row. Index 0 is the header, so the first
    // driver is at index 1.
    static FormulaSessionDriverViewModel* Row(const FormulaRaceResultsTabViewModel& tab, int index)
    {
        return dynamic_cast<FormulaSessionDriverViewModel*>(tab.Results()->At(index).get());
    }

    // Kept so that a test can check that the page holds this same item, while the details tab
    // builds its own.
    std::shared_ptr<FormulaRaceViewModel> selected;
};

TEST_F(FormulaRacePageTest, PageTakesTheSelectedItemAndTheDetailsTabFetchesTheRaceAgain)
{
    auto page = OpenRacePage(Weekend(Status::NotStarted()));
    EXPECT_EQ(page->Race(), selected);
    ASSERT_EQ(page->Items().Count(), 2);
    auto details = std::dynamic_pointer_cast<Tabs::FormulaRaceDetailsTabViewModel>(page->ActiveItem());
    ASSERT_NE(details, nullptr);
    ASSERT_NE(details->Race(), nullptr);
    // The season item carries only the header fields, so the details tab fetches race 77 again and
    // creates a new item for the details screen. Had it reused the selected one, schedule and info
    // would be missing.
    EXPECT_NE(details->Race(), selected);
    EXPECT_EQ(details->Race()->ApplicationContext(), Contexts::ApplicationContext::FormulaRaceDetails);
    EXPECT_EQ(data->Calls.last(), (QPair<QString, QStringList> { u"GetFormulaRaceAsync"_s, { u"77"_s } }));

    // A failed refresh keeps the race; the chat entry without the setting does not navigate.
    const auto shown = details->Race();
    // A null answer plays the failed load. The tab must keep the item it was showing, so a lost
    // connection does not blank the page.
    data->GetFormulaRaceAsyncValue = nullptr;
    page->RefreshCurrentItemCommand()->Execute();
    EXPECT_EQ(details->Race(), shown);
    details->NavigateToChatCommand()->Execute();
    EXPECT_TRUE(navigation->Requests.isEmpty());

    page->ShareCommand()->Execute();
    ASSERT_EQ(share->Shares.size(), 1);
    EXPECT_TRUE(share->Shares[0].Text.endsWith(u"\nMonaco GP"_s));
    EXPECT_TRUE(share->Shares[0].WithScreenshot);
}

// The tab offers five entries: three practices, all qualifying sessions as one, and the race, with
// indices 0 to 4. It opens on the latest one that has started, or on the first when none has.
TEST_F(FormulaRacePageTest, ResultsOpenOnTheLatestStartedSession)
{
    struct Case
    {
        const char* name;
        std::function<void(FormulaRace&)> arrange;
        int index;
        bool empty;
    };
    // With Qualifying 1 running, the combined entry at index 3 is chosen and its one driver is
    // enough to avoid the empty state. When all is finished the race at index 4 wins. A weekend
    // not yet started stays at 0 and shows the empty state.
    const Case cases[] = {
        { "not started", [](FormulaRace&) {}, 0, true },
        { "first qualifying running",
          [](FormulaRace& race) {
              race.Practice1->Status = race.Practice2->Status = race.Practice3->Status = Status::Finished();
              race.Qualifying1->Status = Status::InProgress();
              race.Qualifying1->Drivers.emplace();
              race.Qualifying1->Drivers->append(DriverResult(1, 1, 1));
          },
          3, false },
        { "finished",
          [](FormulaRace& race) {
              for (auto* session : { &race.Practice1, &race.Practice2, &race.Practice3, &race.Qualifying1,
                                     &race.Qualifying2, &race.Qualifying3, &race.Race })
                  (*session)->Status = Status::Finished();
              race.Race = Session(Status::Finished(), 4);
          },
          4, false },
    };
    for (const auto& c : cases) {
        // A new weekend for each case, since arrange changes the record in place.
        auto race = Weekend(Status::NotStarted());
        c.arrange(*race);
        auto page = OpenRacePage(race);
        auto tab = ResultsTab(*page);
        ASSERT_TRUE(tab->RaceSessions().has_value()) << c.name;
        EXPECT_EQ(tab->RaceSessions()->size(), 5) << c.name;
        EXPECT_EQ(tab->CurrentRaceSessionIndex(), c.index) << c.name;
        EXPECT_EQ(tab->CurrentRaceSession(), tab->RaceSessions()->at(c.index)) << c.name;
        EXPECT_EQ(tab->ShowEmptyState(), c.empty) << c.name;
    }
}

// Each driver appears once, in the block of the last session he took part in: Q3 first, then Q2,
// then Q1. With 20 drivers in Q1, 15 in Q2 and 10 in Q3 this gives 10 + 5 + 5 rows, plus the
// header 21.
TEST_F(FormulaRacePageTest, QualifyingPlacesEachDriverByTheLastSessionHeTookPartIn)
{
    auto race = Weekend(Status::Finished());
    race->Qualifying1 = Session(Status::Finished(), 20);
    race->Qualifying2 = Session(Status::InProgress());
    // The driver list is optional, so an empty one has to be created before anything can be
    // appended.
    race->Qualifying2->Drivers.emplace();
    race->Qualifying3 = Session(Status::NotStarted());
    race->Qualifying3->Drivers.emplace();
    // Q2: drivers 20 down to 6 (delivered in that order); Q3: drivers 6 to 15, driver 15 without a time.
    for (int id = 20; id >= 6; --id)
        race->Qualifying2->Drivers->append(DriverResult(id, 100 + id, 21 - id, u"Q2-%1"_s.arg(id)));
    // Ranks run from 1 for driver 6 to 10 for driver 15. Driver 15 took part but has no time, so
    // he keeps his place in the Q3 block and shows "-", unlike a driver who never reached Q3,
    // whose Q3 text is null.
    for (int id = 6; id <= 15; ++id)
        race->Qualifying3->Drivers->append(DriverResult(id, 100 + id, id - 5, id == 15 ? QString() : u"Q3-%1"_s.arg(id)));
    race->Race = Session(Status::NotStarted());

    // The function is static and works on the session list alone, so the blocks can be checked
    // without opening a page.
    const auto rows = FormulaRaceResultsTabViewModel::GetQualificationsSessionItems(
        QList<FormulaRaceResultsTabViewModel::SessionPtr> { race->Qualifying1, race->Qualifying2, race->Qualifying3 });
    ASSERT_EQ(rows.size(), 21u);
    auto row = [&](int index) { return static_cast<FormulaSessionDriverViewModel*>(rows.at(static_cast<size_t>(index)).get()); };
    // Ten rows placed by Q3, in Q3's order, with all three times.
    EXPECT_EQ(row(1)->DriverName(), u"D6"_s);
    EXPECT_EQ(row(1)->Q3(), u"Q3-6"_s);
    EXPECT_EQ(row(1)->Q2(), u"Q2-6"_s);
    EXPECT_EQ(row(1)->Q1(), u"1:20.000"_s);
    EXPECT_EQ(row(10)->Q3(), u"-"_s);
    // Five placed by Q2 (drivers 20 to 16 in Q2's order), their Q2 times in the in-progress colour.
    EXPECT_EQ(row(11)->DriverName(), u"D20"_s);
    EXPECT_EQ(row(15)->DriverName(), u"D16"_s);
    // Only the time of the running session is coloured. The Q1 time in the same row belongs to a
    // finished session and stays black.
    EXPECT_EQ(row(11)->Q2ForegroundBrush().Key, Constants::QorvalynxRed1Brush().Key);
    EXPECT_EQ(row(11)->Q1ForegroundBrush().Key, Constants::QorvalynxBlackBrush().Key);
    EXPECT_TRUE(row(11)->Q3().isNull());
    EXPECT_FALSE(row(11)->Q1().isEmpty());
    // Five with a Q1 time only (drivers 1 to 5).
    EXPECT_EQ(row(16)->DriverName(), u"D1"_s);
    EXPECT_TRUE(row(16)->Q2().isNull());
    EXPECT_EQ(row(20)->DriverName(), u"D5"_s);
    // A list with a single session gives no rows at all, not even the header.
    EXPECT_EQ(FormulaRaceResultsTabViewModel::GetQualificationsSessionItems(
                  QList<FormulaRaceResultsTabViewModel::SessionPtr> { race->Qualifying1 })
                  .size(),
              0u);
}

TEST_F(FormulaRacePageTest, AnotherEntryShowsANewListARefreshMergesAndTheNoteFollowsTheSession)
{
    auto race = Weekend(Status::Finished());
    race->Race = Session(Status::Finished(), 3);
    race->Race->Note = u"Red flag on lap 12"_s;
    race->Practice1 = Session(Status::Finished(), 2);
    auto page = OpenRacePage(race);
    auto tab = ResultsTab(*page);
    ASSERT_NE(tab->Results(), nullptr);
    EXPECT_EQ(tab->Note(), u"Red flag on lap 12"_s);
    // Held for comparison with the state after the refresh. Index 1 is the first driver, as the
    // header comes before it.
    const auto raceRows = tab->Results();
    const auto firstRow = raceRows->At(1);

    // A refresh with fresh results merges them into the same rows.
    auto fresh = Weekend(Status::Finished());
    // The fresh race is in progress and has no note, so a merge has to turn the times red and
    // clear the old note while leaving the list and row objects in place. Replacing them would
    // lose what the view has bound to them.
    fresh->Race = Session(Status::InProgress(), 3);
    fresh->Practice1 = Session(Status::Finished(), 2);
    data->GetFormulaRaceAsyncValue = fresh;
    tab->Refresh();
    EXPECT_EQ(tab->Results(), raceRows);
    EXPECT_EQ(tab->Results()->At(1), firstRow);
    EXPECT_EQ(Row(*tab, 1)->TimeForegroundBrush().Key, Constants::QorvalynxRed1Brush().Key);
    EXPECT_TRUE(tab->Note().isNull());
    EXPECT_EQ(tab->CurrentRaceSessionIndex(), 4);

    // Created only after the refresh, so it counts nothing but the change of session.
    QSignalSpy results(tab.get(), &FormulaRaceResultsTabViewModel::ResultsChanged);
    tab->SetCurrentRaceSession(tab->RaceSessions()->at(0));
    ASSERT_GE(results.count(), 2); // cleared, then the new list
    // Another session means other results, so nothing is merged: the list is a new object.
    // Practice 1 has two drivers, which with the header makes three items.
    EXPECT_NE(tab->Results(), raceRows);
    EXPECT_EQ(tab->Results()->Count(), 3);
    EXPECT_EQ(tab->Results()->At(0)->TypeName(), u"FormulaSessionDriverHeaderViewModel"_s);
}

// The entry for all qualifying sessions needs at least one of them. A missing list and an empty
// list are reported by different exceptions, so a caller can tell the two apart.
TEST_F(FormulaRacePageTest, SessionEntryRejectsAMissingOrEmptySessionList)
{
    using Type = FormulaRaceSessionViewModel::FormulaRaceSessionType;
    EXPECT_THROW(FormulaRaceSessionViewModel(Type::Qualifications, std::optional<QList<FormulaRaceSessionViewModel::SessionPtr>>()),
                 Qorvalynx::Infrastructure::ArgumentNullException);
    EXPECT_THROW(FormulaRaceSessionViewModel(Type::Qualifications, std::optional(QList<FormulaRaceSessionViewModel::SessionPtr>())),
                 Qorvalynx::Infrastructure::ArgumentException);
    // A single session may be null, unlike the list. The name comes from the entry type, so
    // "Practice 2" is still shown, and only the start date is empty.
    const FormulaRaceSessionViewModel missing(Type::Practice2, nullptr);
    EXPECT_EQ(missing.SessionName(), u"Practice 2"_s);
    EXPECT_TRUE(missing.SessionStartDate().isEmpty());
}

class FormulaStandingsPageTest : public ViewModelFixture
{
protected:
    // Goes through the real entry: it is selected, and the parameter it sent opens the page. This
    // way the type and season are checked across the navigation and not set on the page by hand.
    std::shared_ptr<FormulaSeasonStandingsPageViewModel> Open(FormulaStandingsItemViewModel::FormulaStandingsType type,
                                                             std::optional<int> season)
    {
        auto context = std::make_shared<ViewModelContext>();
        context->WithPropertyOfType(type);
        // Without a season the property is not added at all, which is how the entry learns that
        // none was chosen.
        if (season)
            context->WithNamedPropertyOfType(FormulaStandingsItemViewModel::SeasonPropertyName, season);
        auto entry = IoC::Resolve<IViewModelFactory>()->CreateViewModel<FormulaStandingsItemViewModel>(context);
        entry->OnSelected();
        // An EXPECT rather than an ASSERT, because ASSERT returns without a value and would not
        // compile in a function that returns a page.
        EXPECT_EQ(navigation->Requests.last().ViewModel,
                  u"Qorvalynx::ViewModels::Pages::FormulaSeasonStandingsPageViewModel"_s);
        auto page = IoC::Resolve<FormulaSeasonStandingsPageViewModel>();
        page->SetParameter(navigation->Requests.last().Parameter);
        page->Activate();
        return page;
    }

    // Returns a reference to the tab the page owns, so the page must outlive it. It may be called
    // only while the active item is a standings tab, since the cast result is dereferenced at
    // once.
    static FormulaSeasonStandingsTabViewModel& Tab(FormulaSeasonStandingsPageViewModel& page)
    {
        return *std::dynamic_pointer_cast<FormulaSeasonStandingsTabViewModel>(page.ActiveItem());
    }
};

// Drivers 5 and 7 share second place. Their rows keep the order of the answer, and both show "2";
// with the header at index 0 they sit at 2 and 3.
TEST_F(FormulaStandingsPageTest, DriversOfASeasonInTheDeliveredOrder)
{
    auto rankings = std::make_shared<FormulaSeasonRankings>();
    rankings->Drivers = QList<std::shared_ptr<FormulaRanking>> { Standing(1, 44, 9, 300, 8), Standing(2, 5, 9, 250, 3),
                                                                 Standing(2, 7, 4, 250, 0) };
    data->GetFormulaRankingAsyncValue = rankings;
    auto page = Open(FormulaStandingsItemViewModel::FormulaStandingsType::Drivers, 2016);
    EXPECT_EQ(page->Season(), u"2016"_s);
    auto& tab = Tab(*page);
    EXPECT_EQ(tab.Header(), u"Drivers"_s);
    EXPECT_EQ(data->Calls.last(), (QPair<QString, QStringList> { u"GetFormulaRankingAsync"_s, { u"2016"_s } }));
    ASSERT_EQ(tab.Items()->Count(), 4);
    EXPECT_EQ(tab.Items()->At(0)->TypeName(), u"FormulaDriverRankingHeaderViewModel"_s);
    auto* second = static_cast<FormulaDriverRankingViewModel*>(tab.Items()->At(2).get());
    auto* third = static_cast<FormulaDriverRankingViewModel*>(tab.Items()->At(3).get());
    EXPECT_EQ(second->Pos(), u"2"_s);
    EXPECT_EQ(third->Pos(), u"2"_s);
    EXPECT_EQ(third->DriverName(), u"Driver 7"_s);
    EXPECT_FALSE(tab.ShowEmptyState());
}

// The fake is given no rankings, which stands for a failed load. The tab must not claim there are
// no standings: the item list stays null and the load-failed flag is set instead of the empty
// state.
TEST_F(FormulaStandingsPageTest, TeamsWithoutSeasonAskForSeasonZeroAndAFailureSaysSoNotEmpty)
{
    auto page = Open(FormulaStandingsItemViewModel::FormulaStandingsType::Teams, std::nullopt);
    EXPECT_TRUE(page->Season().isNull());
    auto& tab = Tab(*page);
    EXPECT_EQ(tab.Header(), u"Teams"_s);
    // A missing season is sent as "0", while the page's own season text stays null, so no "0" is
    // shown.
    EXPECT_EQ(data->Calls.last().second, QStringList { u"0"_s });
    // No answer: the failed state, not the empty one.
    EXPECT_EQ(tab.Items(), nullptr);
    EXPECT_FALSE(tab.ShowEmptyState());
    EXPECT_TRUE(tab.ShowLoadFailed());
}

} // namespace PlayerRankingRacingTests
