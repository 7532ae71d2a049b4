/*
 * Checks the teams tab of the favorites editor, the choice of the editor's opening tab, and the
 * switches of the notification settings. The fixture registers its notification services during
 * set-up, before a test resolves or creates a view model that may need them. Work started with
 * Async::Detach is carried forward by Pump, and loading by WaitUntil, so results are read only
 * after one of these. Rows are compared by type name, which checks their number and order in one
 * step.
 */
#include "viewmodels/home/HomeRecords.h"
#include "viewmodels/home/HomeTestSupport.h"

#include "data/favorites/FavoritesHelper.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/settings/IApplicationSettings.h"
#include "foundation/settings/LocalSettings.h"
#include "services/fakes/FakeLiveTileService.h"
#include "services/fakes/FakeRegistrationService.h"
#include "services/fakes/FakeTransientMessagePresenter.h"
#include "services/notifications/DisableNotificationsHelper.h"
#include "services/registration/IRegistrationService.h"
#include "services/tile/ILiveTileService.h"
#include "viewmodels/editor/FavoritesEditorSportHeaderViewModel.h"
#include "viewmodels/editor/SuggestedFavoritesEditorSportHeaderViewModel.h"
#include "viewmodels/editor/FavoritesEditorCategoryHeaderViewModel.h"
#include "viewmodels/settings/NotificationSettingsItemViewModel.h"
#include "viewmodels/editor/FavoritesEditorPageViewModel.h"
#include "viewmodels/settings/SettingsPageViewModel.h"
#include "viewmodels/editor/SuggestedTeamViewModel.h"

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::Home;
using namespace Qt::StringLiterals;

namespace EditorTests {

std::shared_ptr<API::Model::Team> MakeTeam(int id, const QString& name, std::shared_ptr<API::Model::Sport> sport)
{
    auto team = std::make_shared<API::Model::Team>();
    team->Id = id;
    team->Name = name;
    team->Sport = std::move(sport);
    return team;
}

struct EditorFixture : HomeFixture
{
    // Kept as a member because tests read Calls from the very object that was handed to the
    // notification services.
    std::shared_ptr<Services::Fakes::FakeRegistrationService> registration = std::make_shared<Services::Fakes::FakeRegistrationService>();

    void SetUp() override
    {
        // The base set-up goes first, so the notification services registered after it are the
        // ones in place when the test body starts.
        HomeFixture::SetUp();
        RegisterNotificationServices(registration);
    }

    // Lists the type names in row order. A missing, extra or misplaced row therefore shows up as a
    // difference between two string lists.
    QStringList Kinds(const ViewModels::ViewModelCollection& items) const
    {
        QStringList kinds;
        for (const auto& row : items.ItemList())
            kinds << row->TypeName();
        return kinds;
    }
};

} // namespace EditorTests

using namespace EditorTests;

// The expected list names row types only, so it fixes the grouping, a header before each sport's
// teams and suggestions last, but not which of the two sports leads.
TEST_F(EditorFixture, FollowedTeamsComeFirstBySportThenTheSuggestionsNotFollowedYet)
{
    auto favorites = Infrastructure::IoC::Resolve<Helpers::FavoritesHelper>();
    auto followedTennis = EditorTests::MakeTeam(1, u"Zeta"_s, API::Model::Sport::Tennis());
    auto followedFootball = EditorTests::MakeTeam(2, u"Alpha"_s, API::Model::Sport::Football());
    // This team is followed like the other two but leaves no trace in the expected rows, which
    // hold just two sport headers and two teams.
    auto unknownSport = EditorTests::MakeTeam(3, u"Curlers"_s, API::Model::Sport::FromSlug(u"curling"_s));
    Async::Detach(favorites->FollowTeams({ followedTennis, followedFootball, unknownSport }, false));
    // Following has to be finished before the tab is activated, or the tab would load without
    // these teams.
    Pump();
    // Alpha is already followed, so it must be dropped from the suggestions. Only New remains,
    // which gives a single suggested team under a single suggested sport header.
    data->GetMccTeamsAsyncValue = QList<std::shared_ptr<API::Model::Team>> { followedFootball, EditorTests::MakeTeam(4, u"New"_s, API::Model::Sport::Football()) };

    ViewModels::Tabs::TeamsEditorTabViewModel tab;
    tab.Activate();
    // Items is null until the first load completes, so the wait checks for the collection itself.
    ASSERT_TRUE(WaitUntil([&] { return tab.Items() != nullptr; }));
    EXPECT_EQ(Kinds(*tab.Items()), (QStringList { u"FavoritesEditorSportHeaderViewModel"_s, u"TeamViewModel"_s,
                                                  u"FavoritesEditorSportHeaderViewModel"_s, u"TeamViewModel"_s,
                                                  u"FavoritesEditorCategoryHeaderViewModel"_s,
                                                  u"SuggestedFavoritesEditorSportHeaderViewModel"_s, u"SuggestedTeamViewModel"_s }));
    auto* first = dynamic_cast<ViewModels::Other::FavoritesEditor::FavoritesEditorSportHeaderViewModel*>(tab.Items()->At(0).get());
    auto* second = dynamic_cast<ViewModels::Other::FavoritesEditor::FavoritesEditorSportHeaderViewModel*>(tab.Items()->At(2).get());
    // The divider separates a sport from the one above it. The first header has nothing above and
    // hides it.
    EXPECT_EQ(first->DividerVisibility(), ViewModels::Visibility::Collapsed);
    EXPECT_EQ(second->DividerVisibility(), ViewModels::Visibility::Visible);
}

TEST_F(EditorFixture, TheEditorOpensOnTheAskedForTab)
{
    // The teams tab is the second of the three passed in, so a page that ignored the parameter and
    // opened its first tab would fail.
    ViewModels::Pages::FavoritesEditorPageViewModel page(std::make_shared<ViewModels::Tabs::PlayersEditorTabViewModel>(),
        std::make_shared<ViewModels::Tabs::TeamsEditorTabViewModel>(), std::make_shared<ViewModels::Tabs::LeaguesEditorTabViewModel>());
    ViewModels::BasePageViewModel::NavigationParameter parameter;
    // The tab is asked for by its type, not by an index. The parameter has to be set before
    // Activate, which is when the page opens a tab.
    parameter.InitialTabType = std::type_index(typeid(ViewModels::Tabs::TeamsEditorTabViewModel));
    page.SetParameter(QVariant::fromValue(parameter));
    page.Activate();
    EXPECT_NE(dynamic_cast<ViewModels::Tabs::TeamsEditorTabViewModel*>(page.ActiveItem().get()), nullptr);
}

TEST_F(EditorFixture, NotificationSwitchesFollowPushButPlayerSwitchesStayUsable)
{
    auto page = Infrastructure::IoC::Resolve<ViewModels::Pages::SettingsPageViewModel>();
    ViewModels::BasePageViewModel::NavigationParameter parameter;
    parameter.InitialTabType = std::type_index(typeid(ViewModels::Tabs::NotificationsTabViewModel));
    page->SetParameter(QVariant::fromValue(parameter));
    page->Activate();
    auto tab = page->NotificationsTab();
    ASSERT_EQ(page->ActiveItem(), tab);
    ASSERT_TRUE(tab->Items());
    // Guarantees that rows 0 and 1 exist: the sport row and the first switch below it.
    ASSERT_GT(tab->Items()->Count(), 1);
    EXPECT_EQ(tab->Items()->At(0)->TypeName(), u"SportViewModel"_s);

    using ViewModels::Other::NotificationSettings::NotificationSettingsItemViewModel;
    auto* sportSwitch = dynamic_cast<NotificationSettingsItemViewModel*>(tab->Items()->At(1).get());
    ASSERT_NE(sportSwitch, nullptr);
    // Nothing has been stored for this key yet, so the switch starts at its default.
    EXPECT_EQ(sportSwitch->Value(), sportSwitch->DefaultValue());
    sportSwitch->SetValue(!sportSwitch->DefaultValue());
    // Load gets the default as its fallback, so it can return the opposite value only if SetValue
    // really stored it under KeyName.
    EXPECT_EQ(Settings::LocalSettings::Load<bool>(sportSwitch->KeyName(), sportSwitch->DefaultValue()), !sportSwitch->DefaultValue());

    // Earlier calls are dropped so that the count below covers the push change alone, which must
    // reach the registration service exactly once.
    registration->Calls.clear();
    tab->SetIsPushEnabled(false);
    Pump();
    EXPECT_EQ(registration->Calls.size(), 1);
    // Turning push off disables the sport switch, while the player switches checked next must
    // remain enabled.
    EXPECT_FALSE(sportSwitch->IsEnabled());
    for (const auto& row : tab->PlayerSettingItems()->ItemList())
        EXPECT_TRUE(dynamic_cast<NotificationSettingsItemViewModel*>(row.get())->IsEnabled());
}
