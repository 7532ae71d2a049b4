/*
 * Checks the search tab from the query to the finished rows, and the page that hosts it. Tests put
 * teams and players into the fake data service, start a search through the tab's message handler
 * and wait until loading ends. The result is one flat list in which category headers, sport
 * headers, entries and an optional load-more row follow each other, so many checks depend on exact
 * row positions. The last test instead closes the tab while follow changes are still being passed
 * around.
 */
#include "viewmodels/home/HomeRecords.h"
#include "viewmodels/home/HomeTestSupport.h"

#include "api/model/Player.h"
#include "api/model/UniqueTournamentList.h"
#include "foundation/async/TaskExtensions.h"
#include "viewmodels/common/TeamViewModel.h"
#include "viewmodels/search/SearchCategoryHeaderViewModel.h"
#include "viewmodels/search/SearchSportHeaderViewModel.h"
#include "viewmodels/search/SearchLoadMoreViewModel.h"
#include "viewmodels/search/SearchPageViewModel.h"
#include "viewmodels/search/SearchTabViewModel.h"

#include <QThreadPool>

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::Home;
using namespace Qt::StringLiterals;
using namespace ViewModels::Other::Search;
using ViewModels::Tabs::SearchTabViewModel;

namespace SearchTests {

// Ids restart at 1 on every call, so two lists joined together share ids. The first test does this
// with nine football teams and one tennis team, and expects ten separate rows.
QList<std::shared_ptr<API::Model::Team>> Teams(int count, std::shared_ptr<API::Model::Sport> sport = API::Model::Sport::Football())
{
    QList<std::shared_ptr<API::Model::Team>> teams;
    for (int i = 1; i <= count; ++i) {
        auto team = std::make_shared<API::Model::Team>();
        team->Id = i;
        team->Name = QStringLiteral("Team %1").arg(i);
        team->Sport = sport;
        teams << team;
    }
    return teams;
}

// The sport is set on the player's team, not on the player. Team ids start above 900 to stay clear
// of those from Teams.
std::shared_ptr<API::Model::Player> MakePlayer(int id)
{
    auto player = std::make_shared<API::Model::Player>();
    player->Id = id;
    player->Name = QStringLiteral("Player %1").arg(id);
    player->Team = std::make_shared<API::Model::Team>();
    player->Team->Id = 900 + id;
    player->Team->Sport = API::Model::Sport::Tennis();
    return player;
}

struct SearchFixture : HomeFixture
{
    std::shared_ptr<SearchTabViewModel> tab;
    void SetUp() override
    {
        // The base set-up runs first, so its services are in place before the tab is created.
        HomeFixture::SetUp();
        tab = std::make_shared<SearchTabViewModel>();
    }
    void Search(const QString& query)
    {
        tab->Handle(ViewModels::Tabs::InitiateSearchMessage { query });
        // A failed assertion here leaves only this helper, and the calling test carries on. The
        // pump afterwards delivers events still queued when loading ended.
        ASSERT_TRUE(WaitUntil([&] { return !tab->IsLoading(); }));
        Pump();
    }
    QStringList Kinds() const
    {
        QStringList kinds;
        for (const auto& row : tab->Items()->ItemList())
            kinds << row->TypeName();
        return kinds;
    }
};

} // namespace SearchTests

using namespace SearchTests;

TEST_F(SearchFixture, KindsComeInTheirOrderGroupedBySportWithAMoreEntryFromTenResults)
{
    auto teams = Teams(9);
    teams << Teams(1, API::Model::Sport::Tennis());
    data->GetSearchTeamsAsyncValue = teams;
    data->GetSearchPlayersAsyncValue = QList<std::shared_ptr<API::Model::Player>> { MakePlayer(1) };
    Search(u"Ab"_s);
    // The query "Ab" reaches the service in lower case.
    EXPECT_EQ(data->Calls.first().second.first(), u"ab"_s);
    const QStringList kinds = Kinds();
    // Rows 0 and 1 are the category and football headers, 2 to 10 the football teams, 11 and 12
    // the tennis header and team, 13 the load-more row, and 14 to 16 the players' two headers and
    // the player: 17 in all.
    ASSERT_EQ(kinds.size(), 1 + 1 + 9 + 1 + 1 + 1 + 1 + 1 + 1);
    EXPECT_EQ(kinds.first(), u"SearchCategoryHeaderViewModel"_s);
    EXPECT_EQ(kinds[1], u"SearchSportHeaderViewModel"_s);
    EXPECT_EQ(kinds[13], u"SearchLoadMoreViewModel"_s);
    EXPECT_EQ(kinds[14], u"SearchCategoryHeaderViewModel"_s);
    auto* firstSport = dynamic_cast<SearchSportHeaderViewModel*>(tab->Items()->At(1).get());
    auto* secondSport = dynamic_cast<SearchSportHeaderViewModel*>(tab->Items()->At(11).get());
    // The first sport of a category has no divider above it, while a following one does.
    EXPECT_EQ(firstSport->DividerVisibility(), ViewModels::Visibility::Collapsed);
    EXPECT_EQ(secondSport->DividerVisibility(), ViewModels::Visibility::Visible);
    EXPECT_FALSE(tab->ShowNoResultsState());

    // The longer list replaces exactly the teams section.
    data->GetMoreSearchTeamsAsyncValue = Teams(12);
    auto more = std::dynamic_pointer_cast<SearchLoadMoreViewModel>(tab->Items()->At(13));
    ASSERT_NE(more, nullptr);
    Async::Detach(tab->LoadMoreItems(more));
    // The total is 17 both before and after, because twelve teams under one sport fill the same 14
    // rows as before. The count therefore cannot show that loading is done, but row 13 changing
    // from the load-more entry to a team can.
    ASSERT_TRUE(WaitUntil([&] { return tab->Items()->At(13)->TypeName() == u"TeamViewModel"_s; }));
    EXPECT_EQ(tab->Items()->Count(), 1 + 1 + 12 + 3);
    EXPECT_EQ(tab->Items()->At(14)->TypeName(), u"SearchCategoryHeaderViewModel"_s);
    EXPECT_EQ(tab->Items()->At(16)->TypeName(), u"PlayerViewModel"_s);
}

TEST_F(SearchFixture, NineResultsOfferNoMoreAndUnknownSportsAreLeftOut)
{
    data->GetSearchTeamsAsyncValue = Teams(9);
    Search(u"x"_s);
    EXPECT_FALSE(Kinds().contains(u"SearchLoadMoreViewModel"_s));

    // Three teams of a sport the tab does not know produce neither entries nor a sport header.
    data->GetSearchTeamsAsyncValue = Teams(3, API::Model::Sport::FromSlug(u"curling"_s));
    Search(u"y"_s);
    // The header shows because the service found entries; no sport of them is known.
    EXPECT_EQ(Kinds(), QStringList { u"SearchCategoryHeaderViewModel"_s });
}

TEST_F(SearchFixture, AnEmptyQueryAsksNothingAndShowsNoResults)
{
    EXPECT_TRUE(tab->ShowInitialState());
    // The empty query still counts as a search: the initial state gives way to the no-results
    // state although the service is never called.
    Search(QString());
    EXPECT_TRUE(data->Calls.isEmpty());
    EXPECT_TRUE(tab->ShowNoResultsState());
    EXPECT_FALSE(tab->ShowInitialState());
}

TEST_F(SearchFixture, ThePageSearchesItsQueryOnceOnFirstActivation)
{
    data->GetSearchTeamsAsyncValue = Teams(1);
    ViewModels::Pages::SearchPageViewModel page(tab);
    // The parameter has to be set before activation, since activation starts the search with it.
    page.SetParameter(QVariant(u"Real"_s));
    page.Activate();
    ASSERT_TRUE(WaitUntil([&] { return tab->Items()->Count() > 0; }));
    EXPECT_EQ(page.PageHeader(), u"Real"_s);
    const int calls = static_cast<int>(data->Calls.size());
    page.Deactivate();
    page.Activate();
    // Gives a second search the chance to show up before the calls are counted again.
    Pump();
    EXPECT_EQ(data->Calls.size(), calls);
}

TEST_F(SearchFixture, ClosingTheTabWhileTheFollowOfOneOfItsRowsIsDeliveredIsSafe)
{
    // The favourites announce the change on a worker, where the tab passes it on to its rows; the
    // tab and its rows go on this thread meanwhile, again and again.
    data->GetSearchTeamsAsyncValue = Teams(1);
    for (int round = 0; round < 25; ++round) {
        Search(u"Team"_s);
        // Category header, sport header and the single team, which is therefore row 2.
        ASSERT_EQ(tab->Items()->Count(), 3);
        auto* team = qobject_cast<ViewModels::Items::TeamViewModel*>(tab->Items()->At(2).get());
        ASSERT_NE(team, nullptr);
        // Even rounds follow and odd rounds unfollow, so consecutive rounds ask for opposite
        // changes.
        auto* command = round % 2 == 0 ? team->FollowWithoutMessageCommand() : team->UnfollowCommand();
        command->Execute(QVariant());
        // Drops the tab right after the command, without waiting for its effects. The row and
        // command pointers must not be used from here on, and the next round needs the new tab.
        tab.reset();
        tab = std::make_shared<SearchTabViewModel>();
    }
    // Waits in steps of 10 ms and handles events in between, so workers that depend on this thread
    // can finish. The final pump delivers what they posted last.
    while (!QThreadPool::globalInstance()->waitForDone(10))
        QCoreApplication::processEvents();
    Pump();
}
