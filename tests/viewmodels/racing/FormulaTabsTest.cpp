/*
 * Checks how the race tab and the season tab turn replies of the fake data service into view
 * models. Each test puts a value into the fake, activates or refreshes a tab, and then reads the
 * tab's state and the calls the fake recorded. The race tab has to keep one race object across
 * refreshes. The season tab first needs the season list, whose outcome decides which season is
 * requested next, if any. The checks follow the calls directly, without pumping events, so they
 * rely on the fake's replies being handled by then.
 */
#include "FormulaRecords.h"
#include "viewmodels/common/PlayerRankingRacingTestSupport.h"

#include "foundation/infrastructure/IViewModelFactory.h"
#include "viewmodels/racing/FormulaRaceViewModel.h"
#include "viewmodels/racing/FormulaStandingsItemViewModel.h"
#include "viewmodels/racing/FormulaSeasonGroupHeaderItemViewModel.h"
#include "viewmodels/racing/FormulaRaceTabViewModel.h"
#include "viewmodels/racing/FormulaSeasonTabViewModel.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::ViewModels;
using namespace Qorvalynx::ViewModels::Items;
using Qorvalynx::ViewModels::Tabs::FormulaRaceTabViewModel;
using Qorvalynx::ViewModels::Tabs::FormulaSeasonTabViewModel;

namespace PlayerRankingRacingTests {

using FormulaHomeTabsTest = ViewModelFixture;

TEST_F(FormulaHomeTabsTest, RaceTabKeepsItsRaceOnAFailedReplyAndMergesALaterOneInPlace)
{
    auto tab = std::make_shared<FormulaRaceTabViewModel>();
    EXPECT_EQ(tab->Header(), u"Race"_s);
    // No race has been put into the fake yet. A reply without a race still ends loading, so the
    // tab counts as loaded while its race is null.
    tab->Activate();
    EXPECT_EQ(tab->Race(), nullptr);
    EXPECT_TRUE(tab->IsLoaded());

    auto race = Weekend(Status::NotStarted());
    data->GetFormulaRaceNextAsyncValue = race;
    tab->Refresh();
    const auto shown = tab->Race();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->ApplicationContext(), Contexts::ApplicationContext::FormulaRace);
    EXPECT_EQ(shown->CurrentStatus(), u"Practice 1"_s);

    // A null value plays the failed reply. The race already shown must survive it, which is
    // checked by comparing pointers.
    data->GetFormulaRaceNextAsyncValue = nullptr;
    tab->Refresh();
    EXPECT_EQ(tab->Race(), shown);

    // This is a new record with the same id, 77, and only its first practice differs. The tab must
    // keep the view model it already shows and update its status, so anything holding that object
    // sees the change.
    auto later = Weekend(Status::NotStarted());
    later->Practice1->Status = Status::InProgress();
    data->GetFormulaRaceNextAsyncValue = later;
    tab->Refresh();
    EXPECT_EQ(tab->Race(), shown);
    EXPECT_EQ(shown->CurrentStatus(), u"Practice 1 in progress"_s);
}

class FormulaSeasonTabTest : public ViewModelFixture
{
protected:
    // Reduces the rows to their type names, so that one comparison checks both the order and the
    // kind of each row.
    static QStringList TypeNames(const ViewModelCollection& items)
    {
        QStringList names;
        for (const auto& item : items.ItemList())
            names << item->TypeName();
        return names;
    }

    // The cast is unchecked, so the index has to point at a standings row. In the lists built here
    // those are rows 1 and 2, right after the first group header.
    static std::optional<int> EntrySeason(const ViewModelCollection& items, int index)
    {
        return static_cast<FormulaStandingsItemViewModel*>(items.At(index).get())->FormulaStandingsSeason();
    }
};

TEST_F(FormulaSeasonTabTest, OpensOnTheFirstDeliveredSeasonWithStandingsAndRaces)
{
    data->GetFormulaSeasonsAsyncValue = QList<int> { 2017, 2016, 2015 };
    data->GetFormulaSeasonRacesAsyncValue = QList<std::shared_ptr<FormulaRace>> { Weekend(Status::Finished()), Weekend(Status::Finished()) };
    FormulaSeasonTabViewModel tab;
    tab.Activate();

    EXPECT_EQ(tab.CurrentFormulaSeason(), 2017);
    ASSERT_NE(tab.Items(), nullptr);
    EXPECT_EQ(TypeNames(*tab.Items()),
              (QStringList { u"FormulaSeasonGroupHeaderItemViewModel"_s, u"FormulaStandingsItemViewModel"_s,
                             u"FormulaStandingsItemViewModel"_s, u"FormulaSeasonGroupHeaderItemViewModel"_s,
                             u"FormulaRaceViewModel"_s, u"FormulaRaceViewModel"_s }));
    EXPECT_EQ(EntrySeason(*tab.Items(), 1), 2017);
    EXPECT_EQ(EntrySeason(*tab.Items(), 2), 2017);
    // The season travels as text in the recorded arguments, and the request made for the chosen
    // season is the last call.
    EXPECT_EQ(data->Calls.last().second, QStringList { u"2017"_s });
    auto* race = static_cast<FormulaRaceViewModel*>(tab.Items()->At(4).get());
    EXPECT_EQ(race->ApplicationContext(), Contexts::ApplicationContext::FormulaSeason);

    // Picking another season empties the list first, then shows that season without fetching the
    // season list again.
    data->GetFormulaSeasonRacesAsyncValue = QList<std::shared_ptr<FormulaRace>> {};
    // The spy has to exist before the command runs. It then counts two changes: one for the
    // emptied list and one for the new rows.
    QSignalSpy itemsChanged(&tab, &FormulaSeasonTabViewModel::ItemsChanged);
    const auto seasonCalls = std::count_if(data->Calls.begin(), data->Calls.end(),
                                           [](const auto& call) { return call.first == u"GetFormulaSeasonsAsync"_s; });
    tab.FormulaSeasonSelectedCommand()->Execute(QVariant(2015));
    EXPECT_EQ(itemsChanged.count(), 2);
    EXPECT_EQ(tab.CurrentFormulaSeason(), 2015);
    ASSERT_NE(tab.Items(), nullptr);
    // Without races the second group header disappears as well: six rows less two races and one
    // header leave three.
    EXPECT_EQ(tab.Items()->Count(), 3);
    EXPECT_EQ(EntrySeason(*tab.Items(), 2), 2015);
    EXPECT_EQ(data->Calls.last().second, QStringList { u"2015"_s });
    EXPECT_EQ(std::count_if(data->Calls.begin(), data->Calls.end(),
                            [](const auto& call) { return call.first == u"GetFormulaSeasonsAsync"_s; }),
              seasonCalls);
}

// Separates two replies that are easily confused: an empty season list is a valid answer, whereas
// a missing one is a failure.
TEST_F(FormulaSeasonTabTest, EmptySeasonListAsksForSeasonZeroAndAFailedOneShowsNothing)
{
    data->GetFormulaSeasonsAsyncValue = QList<int> {};
    data->GetFormulaSeasonRacesAsyncValue = QList<std::shared_ptr<Qorvalynx::API::Model::FormulaRace>> {};
    FormulaSeasonTabViewModel tab;
    tab.Activate();
    // With no season to pick, the tab falls back to 0 and still requests races for it. The header
    // and two standings rows appear even so.
    EXPECT_EQ(tab.CurrentFormulaSeason(), 0);
    EXPECT_EQ(data->Calls.last(), (QPair<QString, QStringList> { u"GetFormulaSeasonRacesAsync"_s, { u"0"_s } }));
    ASSERT_NE(tab.Items(), nullptr);
    EXPECT_EQ(tab.Items()->Count(), 3);

    // A missing list leaves the season unset, not 0, and the item collection null, not empty. A
    // second tab is used so that nothing from the first load can hide this.
    data->GetFormulaSeasonsAsyncValue = std::nullopt;
    FormulaSeasonTabViewModel failed;
    failed.Activate();
    EXPECT_FALSE(failed.CurrentFormulaSeason().has_value());
    EXPECT_EQ(failed.Items(), nullptr);
    EXPECT_TRUE(failed.ShowLoadFailed());
}

} // namespace PlayerRankingRacingTests
