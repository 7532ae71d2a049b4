/*
 * Checks what the search tab's Qt Quick view draws for the state of its view model. The fixture
 * creates a tab view model and a page view model built around it. The result tests fill the
 * answers of the data service, send a query through the page, wait until the tab has settled and
 * then read named items and rows from the view. The answers must be in place before the query is
 * sent, since the query starts the asynchronous search. The focus test shows the page instead of
 * the tab and needs no results.
 */
#include "views/editor/EditorViewsFixture.h"

#include "api/model/Player.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"
#include "viewmodels/common/PlayerViewModel.h"
#include "viewmodels/common/TeamViewModel.h"
#include "viewmodels/search/SearchCategoryHeaderViewModel.h"
#include "viewmodels/search/SearchSportHeaderViewModel.h"
#include "viewmodels/search/SearchLoadMoreViewModel.h"
#include "viewmodels/search/SearchPageViewModel.h"
#include "viewmodels/search/SearchTabViewModel.h"

#include "localization/Strings.h"
#include "views/common/FollowButton.h"

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::EditorViews;
using namespace Qt::StringLiterals;
using ViewModels::Tabs::SearchTabViewModel;

namespace SearchViewTests {

// Ids and names count from 1, so FoundTeams(10) yields "Team 1" to "Team 10", and a count of zero
// yields an empty list. The teams share one sport, which is why the tests expect a single sport
// header above them.
QList<std::shared_ptr<API::Model::Team>> FoundTeams(int count)
{
    QList<std::shared_ptr<API::Model::Team>> teams;
    for (int i = 1; i <= count; ++i) {
        auto team = std::make_shared<API::Model::Team>();
        team->Id = i;
        team->Name = u"Team %1"_s.arg(i);
        team->Sport = API::Model::Sport::Football();
        teams << team;
    }
    return teams;
}

// The club's id is offset by 500, so player 1 plays for team 501, named "Club 1", and does not
// collide with the small ids of FoundTeams. The sport is set on the club, not on the player.
std::shared_ptr<API::Model::Player> FoundPlayer(int id)
{
    auto player = std::make_shared<API::Model::Player>();
    player->Id = id;
    player->Name = u"Player %1"_s.arg(id);
    player->Team = std::make_shared<API::Model::Team>();
    player->Team->Id = 500 + id;
    player->Team->Name = u"Club %1"_s.arg(id);
    player->Team->Sport = API::Model::Sport::Tennis();
    return player;
}

struct SearchViewFixture : EditorViewsFixture
{
    // Shared with the page, which is constructed around it; tests send queries through the page
    // and read the outcome here.
    std::shared_ptr<SearchTabViewModel> tab;
    std::unique_ptr<ViewModels::Pages::SearchPageViewModel> page;

    void SetUp() override
    {
        EditorViewsFixture::SetUp();
        tab = std::make_shared<SearchTabViewModel>();
        page = std::make_unique<ViewModels::Pages::SearchPageViewModel>(tab);
    }
    void TearDown() override
    {
        // The views go first, because Show was given raw pointers to these view models. The base
        // fixture is torn down last, as it provides the host used here.
        host->Clear();
        page.reset();
        tab.reset();
        EditorViewsFixture::TearDown();
    }
    // The item named ListView is a wrapper that exposes the real list through its "listView"
    // property. The result is null when the wrapper is missing or the property holds no item.
    QQuickItem* InnerList(QQuickItem* view) const
    {
        auto* list = Named(view, u"ListView"_s);
        return list ? list->property("listView").value<QQuickItem*>() : nullptr;
    }
};

} // namespace SearchViewTests

using namespace SearchViewTests;

TEST_F(SearchViewFixture, ASubmittedQueryReachesTheTabAndEachRowGetsTheTemplateOfItsKind)
{
    QQuickItem* view = Show(tab.get());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Named(view, u"InitialState"_s)->isVisible());
    EXPECT_FALSE(Named(view, u"ListView"_s)->isVisible());

    auto teams = FoundTeams(10);
    data->GetSearchTeamsAsyncValue = teams;
    data->GetSearchPlayersAsyncValue = QList<std::shared_ptr<API::Model::Player>> { FoundPlayer(1) };
    // What the search box of the page does on submission.
    page->OnSearchByQuery(u"Team"_s);
    // Items() is tested for null first, and IsLoading() keeps the test from reading a
    // half-finished search.
    ASSERT_TRUE(WaitUntil([&] { return tab->Items() && tab->Items()->Count() > 0 && !tab->IsLoading(); }));
    Pump();
    EXPECT_EQ(tab->CurrentQuery(), u"Team"_s);
    EXPECT_FALSE(Named(view, u"InitialState"_s)->isVisible());
    EXPECT_FALSE(Named(view, u"NoResultsState"_s)->isVisible());
    ASSERT_TRUE(Named(view, u"ListView"_s)->isVisible());

    // Sixteen rows in order: team category 0, sport 1, teams 2 to 11, "more" 12, player category
    // 13, sport 14 and the player 15. The ten teams are followed by a "more" row, the single
    // player is not.
    QStringList expected { u"SearchCategoryHeaderTemplate"_s, u"SearchSportHeaderTemplate"_s };
    for (int i = 0; i < 10; ++i)
        expected << u"SearchTeamTemplate"_s;
    expected << u"SearchMoreItemsTemplate"_s << u"SearchCategoryHeaderTemplate"_s << u"SearchSportHeaderTemplate"_s
             << u"SearchPlayerTemplate"_s;
    EXPECT_EQ(Templates(InnerList(view)), expected);

    const auto rows = Rows(InnerList(view));
    // Stops the test on a wrong count, before the fixed indexes below could run past the end.
    ASSERT_EQ(rows.size(), size_t(expected.size()));
    EXPECT_EQ(TextOf(rows[0], u"Text"_s), Localization::Strings::SearchPageViewTeams());
    EXPECT_EQ(TextOf(rows[2], u"NameText"_s), u"Team 1"_s);
    // The view shows this label in capitals, so the localized text is converted before comparing.
    EXPECT_EQ(TextOf(rows[12], u"Text"_s), Localization::Strings::SearchPageViewMore().toUpper());
    EXPECT_EQ(TextOf(rows[15], u"NameText"_s), u"Player 1"_s);
    EXPECT_EQ(TextOf(rows[15], u"TeamNameText"_s), u"Club 1"_s);
}

TEST_F(SearchViewFixture, ASearchWithoutResultsShowsItsState)
{
    // The service answers, with nothing found.
    data->GetSearchTeamsAsyncValue = QList<std::shared_ptr<API::Model::Team>> {};
    data->GetSearchPlayersAsyncValue = QList<std::shared_ptr<API::Model::Player>> {};
    // Tournaments come back as one list object, so "nothing found" is an empty object here and not
    // a null pointer.
    data->GetSearchUniqueTournamentsAsyncValue = std::make_shared<API::Model::UniqueTournamentList>();
    QQuickItem* view = Show(tab.get());
    ASSERT_NE(view, nullptr);
    page->OnSearchByQuery(u"zzz"_s);
    // There are no rows to wait for, so the state itself signals that the search has ended.
    ASSERT_TRUE(WaitUntil([&] { return tab->ShowNoResultsState(); }));
    Pump();
    EXPECT_TRUE(Named(view, u"NoResultsState"_s)->isVisible());
    EXPECT_FALSE(Named(view, u"InitialState"_s)->isVisible());
    EXPECT_FALSE(Named(view, u"ListView"_s)->isVisible());
}

TEST_F(SearchViewFixture, TheListScrollsToTheRowTheViewModelAsksFor)
{
    QQuickItem* view = Show(tab.get());
    ASSERT_NE(view, nullptr);
    data->GetSearchTeamsAsyncValue = FoundTeams(10);
    data->GetSearchPlayersAsyncValue = QList<std::shared_ptr<API::Model::Player>> { FoundPlayer(1) };
    page->OnSearchByQuery(u"Team"_s);
    // More than 14 rows guarantees that index 13, used below, exists.
    ASSERT_TRUE(WaitUntil([&] { return tab->Items() && tab->Items()->Count() > 14 && !tab->IsLoading(); }));
    Pump();
    auto* list = InnerList(view);
    ASSERT_NE(list, nullptr);
    // A low view makes the content overflow. In a tall one row 13 could already be in sight, and
    // the list would have no need to move.
    view->setHeight(150);
    Pump();
    // Sets the baseline: resizing alone has not scrolled the list, so a later offset comes from
    // the signal.
    EXPECT_EQ(list->property("contentY").toDouble(), 0.0);

    // The players' header, below the teams: the list brings it into sight.
    emit tab->scrollToItem(tab->Items()->At(13).get());
    ASSERT_TRUE(WaitUntil([&] { return list->property("contentY").toDouble() > 0; }));
}

TEST_F(SearchViewFixture, ATeamRowsFollowButtonRunsTheTeamsCommandsAndShowsItsState)
{
    QQuickItem* view = Show(tab.get());
    data->GetSearchTeamsAsyncValue = FoundTeams(1);
    page->OnSearchByQuery(u"Team"_s);
    // One team gives exactly three rows: category header, sport header and team. Index 2 is
    // therefore the team both in the view and in Items().
    ASSERT_TRUE(WaitUntil([&] { return tab->Items() && tab->Items()->Count() == 3; }));
    Pump();
    const auto rows = Rows(InnerList(view));
    ASSERT_EQ(rows.size(), 3u);
    auto* button = Named<Views::FollowButton>(rows[2], u"FollowButton"_s);
    ASSERT_NE(button, nullptr);
    auto* team = qobject_cast<ViewModels::Items::TeamViewModel*>(tab->Items()->At(2).get());
    ASSERT_NE(team, nullptr);
    // Compares object identity: the button must hold the very commands of this team's view model.
    EXPECT_EQ(button->FollowCommand(), team->property("FollowCommand").value<QObject*>());
    EXPECT_EQ(button->UnfollowCommand(), team->property("UnfollowCommand").value<QObject*>());
    EXPECT_FALSE(button->IsFollowing());
    team->SetIsFollowing(true);
    EXPECT_TRUE(button->IsFollowing()) << "the row changes in place";
}

// The search box of the page selects what it holds when it gets the focus, so that typing replaces
// the last query.
TEST_F(SearchViewFixture, TheSearchBoxSelectsItsWholeTextWhenItGetsTheFocus)
{
    QQuickItem* view = Show(page.get());
    ASSERT_NE(view, nullptr);
    auto* field = Named<QQuickItem>(view, u"SearchBoxField"_s);
    ASSERT_NE(field, nullptr);
    field->setProperty("text", u"arsenal"_s);
    // Text set from code leaves nothing selected, so the selection found below must come from the
    // handler.
    ASSERT_TRUE(field->property("selectedText").toString().isEmpty());
    // What the box's focus handler runs.
    ASSERT_TRUE(QMetaObject::invokeMethod(view, "searchBox_OnGotFocus"));
    EXPECT_EQ(field->property("selectedText").toString(), u"arsenal"_s);
}
