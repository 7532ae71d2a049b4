/*
 * Checks what the favorites tab shows for followed matches on past and coming days, and which
 * empty state it picks when there are none. Matches and teams are followed through
 * FavoritesHelper, and the tab is then activated and polled with WaitUntil. Match dates are
 * counted from the fixture's clock, so the results do not depend on the day the tests run.
 */
#include "HomeRecords.h"
#include "HomeTestSupport.h"

#include "data/favorites/FavoritesHelper.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/settings/IApplicationSettings.h"
#include "localization/Strings.h"
#include "services/fakes/FakeRegistrationService.h"
#include "services/fakes/FakeTransientMessagePresenter.h"
#include "services/notifications/DisableNotificationsHelper.h"
#include "services/registration/IRegistrationService.h"
#include "viewmodels/common/EmptyItemViewModel.h"
#include "viewmodels/home/FavoritesDateInfoHeaderViewModel.h"
#include "viewmodels/home/ItemSeparatorViewModel.h"
#include "viewmodels/home/FavoritesTabViewModel.h"

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::Home;
using namespace Qt::StringLiterals;
using Localization::Strings;
using ViewModels::Other::Favorites::FavoritesDateInfoHeaderViewModel;

namespace FavoritesTabTests {

struct FavoritesFixture : HomeFixture
{
    std::shared_ptr<Services::Fakes::FakeRegistrationService> registration = std::make_shared<Services::Fakes::FakeRegistrationService>();
    // Filled in SetUp, so it is null until then. Tests follow teams and matches through it.
    std::shared_ptr<Helpers::FavoritesHelper> favorites;

    void SetUp() override
    {
        HomeFixture::SetUp();
        using Infrastructure::IoC;
        // The container gets the same fake that the helper below receives directly, so both record
        // into one object.
        IoC::RegisterSingleton<Services::IRegistrationService>(registration);
        IoC::RegisterSingleton<Services::DisableNotificationsHelper>(std::make_shared<Services::DisableNotificationsHelper>(
            registration, IoC::Resolve<Settings::IApplicationSettings>(), clock,
            std::make_shared<Services::Fakes::FakeTransientMessagePresenter>()));
        // Resolved last, so whatever it takes from the container is what was registered above.
        favorites = IoC::Resolve<Helpers::FavoritesHelper>();
    }

    // A followed match as the service gives it: with its sport and its tournament's category (a
    // match without them cannot be stored, and following it fails).
    void Follow(int id, const QDateTime& start)
    {
        // The start time is passed in whole seconds since the epoch. Pump then lets the detached
        // task finish, so the match is followed by the time Follow returns.
        Async::Detach(favorites->FollowEvent(MakeFollowableMatch(id, start.toSecsSinceEpoch())));
        Pump();
    }

    QStringList Kinds(const ViewModels::ViewModelCollection& items) const
    {
        QStringList kinds;
        for (const auto& row : items.ItemList())
            kinds << row->TypeName();
        return kinds;
    }
};

} // namespace FavoritesTabTests

using namespace FavoritesTabTests;

// A match from two days ago is not listed at first; it only makes the previous days header
// visible. Today still gets its header, with a count of 0 and an empty item in place of matches.
TEST_F(FavoritesFixture, OnlyPreviousDaysGiveATodayHeaderWithAnEmptyItem)
{
    Follow(1, clock->Now().addDays(-2));
    ViewModels::Tabs::FavoritesTabViewModel tab;
    tab.Activate();
    ASSERT_TRUE(WaitUntil([&] { return tab.Items()->Count() > 0; }));
    EXPECT_EQ(Kinds(*tab.Items()), (QStringList { u"ItemSeparatorViewModel"_s, u"FavoritesDateInfoHeaderViewModel"_s, u"EmptyItemViewModel"_s }));
    auto* header = dynamic_cast<FavoritesDateInfoHeaderViewModel*>(tab.Items()->At(1).get());
    EXPECT_EQ(header->AdditionalText(), Strings::MainPageViewToday());
    EXPECT_EQ(header->NumberOfEventsString(), Strings::Number_of_events().arg(0));
    EXPECT_TRUE(tab.IsPreviousDaysHeaderVisible());

    // Unfolding twice without folding does not duplicate: the second press folds.
    tab.TogglePreviousDays();
    // Folded, the list has three rows, so more than three means the previous days have been added.
    ASSERT_TRUE(WaitUntil([&] { return tab.Items()->Count() > 3; }, 2000));
    // The unfolded count is kept so that the second toggle can be shown to remove rows, not add
    // them again.
    const int unfolded = tab.Items()->Count();
    tab.TogglePreviousDays();
    Pump();
    EXPECT_EQ(tab.Items()->At(0)->TypeName(), u"ItemSeparatorViewModel"_s);
    EXPECT_LT(tab.Items()->Count(), unfolded);
    EXPECT_EQ(tab.PreviousDaysHeaderText(), Strings::SHOW_LAST_7_DAYS());
}

// The two empty states exclude each other: the first applies while nothing is followed, the second
// once a team is followed but there is still no match to show.
TEST_F(FavoritesFixture, EmptyStatesDependOnFollowedTeamsAndCompetitions)
{
    ViewModels::Tabs::FavoritesTabViewModel tab;
    tab.Activate();
    ASSERT_TRUE(WaitUntil([&] { return tab.ShowEmptyState(); }));
    EXPECT_FALSE(tab.ShowEmptyState2());
    EXPECT_FALSE(tab.RemoveFinishedIsEnabled());

    auto team = std::make_shared<API::Model::Team>();
    team->Id = 5;
    team->Sport = API::Model::Sport::Football();
    Async::Detach(favorites->FollowTeams({ team }, false));
    Pump();
    // The team was followed while the tab was already active, and Refresh makes it work out its
    // empty state again.
    tab.Refresh();
    ASSERT_TRUE(WaitUntil([&] { return tab.ShowEmptyState2(); }));
    EXPECT_FALSE(tab.ShowEmptyState());
}

TEST_F(FavoritesFixture, AComingDayThatIsNotNamedGetsTheNextText)
{
    // Three days ahead is neither today nor tomorrow, so the header shows the general text for the
    // next day with matches.
    Follow(1, clock->Now().addDays(3));
    ViewModels::Tabs::FavoritesTabViewModel tab;
    tab.Activate();
    // More than one row is needed because the header sits at index 1, behind the separator.
    ASSERT_TRUE(WaitUntil([&] { return tab.Items()->Count() > 1; }));
    auto* header = dynamic_cast<FavoritesDateInfoHeaderViewModel*>(tab.Items()->At(1).get());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->AdditionalText(), Strings::Next());
    EXPECT_FALSE(tab.IsPreviousDaysHeaderVisible());
}
