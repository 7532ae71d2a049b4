/*
 * Runs the teams editor tab end to end: followed teams and the fake service's answer go through
 * the tab view model to rows on screen, and a click on a follow button goes back to the stored
 * favourites. Both sources must be filled before Activate, and the view is shown only once the tab
 * has its items or has stopped loading.
 */
#include "EditorViewsFixture.h"

#include "api/model/Team.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/async/TaskExtensions.h"
#include "viewmodels/editor/SuggestedTeamViewModel.h"
#include "viewmodels/editor/FavoritesEditorTabViewModel.h"
#include "views/common/FollowButton.h"

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::EditorViews;
using namespace Qt::StringLiterals;

namespace EditorViewTests {

// Returns a plain model, since the favourites helper and the fake service both take models rather
// than view models.
std::shared_ptr<API::Model::Team> EditorTeam(int id, const QString& name)
{
    auto team = std::make_shared<API::Model::Team>();
    team->Id = id;
    team->Name = name;
    team->Sport = API::Model::Sport::Football();
    return team;
}

struct EditorViewFixture : EditorViewsFixture
{
    // A member, not a local, because the view uses it as data context through a raw pointer and
    // outlives the test body.
    std::shared_ptr<ViewModels::Tabs::TeamsEditorTabViewModel> tab;

    void TearDown() override
    {
        // Removes the view before the tab it is bound to.
        host->Clear();
        tab.reset();
        EditorViewsFixture::TearDown();
    }
};

} // namespace EditorViewTests

using namespace EditorViewTests;

TEST_F(EditorViewFixture, FollowedAndSuggestedTeamsGetTheirOwnRowsAndTheFollowButtonFollows)
{
    auto favorites = Infrastructure::IoC::Resolve<Helpers::FavoritesHelper>();
    auto followed = EditorTeam(1, u"Alpha"_s);
    // Detach does not wait for the task; the Pump after it lets the follow finish before the tab
    // is created.
    Async::Detach(favorites->FollowTeams({ followed }, false));
    Pump();
    // Alpha is offered by the service too but must not be suggested again. That gives the five
    // items awaited below: sport header, Alpha, category header, suggestions' sport header, Beta.
    data->GetMccTeamsAsyncValue = QList<std::shared_ptr<API::Model::Team>> { followed, EditorTeam(2, u"Beta"_s) };

    tab = std::make_shared<ViewModels::Tabs::TeamsEditorTabViewModel>();
    tab->Activate();
    ASSERT_TRUE(WaitUntil([&] { return tab->Items() && tab->Items()->Count() == 5; }));
    QQuickItem* view = Show(tab.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objectName(), u"TeamsEditorTabView"_s);

    auto* inner = Named(view, u"EditorList"_s);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(Templates(inner), (QStringList { u"FavoritesEditorSportHeaderTemplate"_s, u"FavoritesEditorTeamTemplate"_s,
                                               u"FavoritesEditorCategoryHeaderTemplate"_s,
                                               u"FavoritesEditorSuggestedSportHeaderTemplate"_s,
                                               u"FavoritesEditorSuggestedTeamTemplate"_s }));
    EXPECT_FALSE(Named(view, u"EmptyState"_s)->isVisible());

    const auto rows = Rows(inner);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(TextOf(rows[1], u"NameText"_s), u"Alpha"_s);
    EXPECT_EQ(TextOf(rows[4], u"NameText"_s), u"Beta"_s);
    EXPECT_TRUE(Named<Views::FollowButton>(rows[1], u"FollowButton"_s)->IsFollowing());

    auto* suggestion = qobject_cast<ViewModels::Other::FavoritesEditor::SuggestedTeamViewModel*>(tab->Items()->At(4).get());
    ASSERT_NE(suggestion, nullptr);
    auto* button = Named<Views::FollowButton>(rows[4], u"FollowButton"_s);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsFollowing());
    button->Click();
    // The click takes effect asynchronously, so the test waits for the view model first and then
    // pumps to let the view catch up.
    ASSERT_TRUE(WaitUntil([&] { return suggestion->IsFollowing(); }));
    Pump();
    // Rows are fetched again and Beta is found by name, as the list may have rebuilt them.
    // Starting at false makes a missing Beta row fail the test.
    bool shownAsFollowed = false;
    for (QQuickItem* row : Rows(inner)) {
        if (FindNamed(row, u"NameText"_s) && TextOf(row, u"NameText"_s) == u"Beta"_s) // headers have no name
            shownAsFollowed = Named<Views::FollowButton>(row, u"FollowButton"_s)->IsFollowing();
    }
    EXPECT_TRUE(shownAsFollowed) << "the row shows the new state";
    EXPECT_TRUE(favorites->IsTeamFollowed(2));
}

TEST_F(EditorViewFixture, AnEditorWithNothingToShowSaysSo)
{
    tab = std::make_shared<ViewModels::Tabs::TeamsEditorTabViewModel>();
    tab->Activate();
    // Lets loading begin, so the wait below is not satisfied by a flag that has yet to be raised.
    Pump();
    ASSERT_TRUE(WaitUntil([&] { return !tab->IsLoading(); }));
    QQuickItem* view = Show(tab.get());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Named(view, u"EmptyState"_s)->isVisible());
}
