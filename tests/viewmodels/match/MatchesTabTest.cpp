/*
 * Checks the tab that lists earlier and coming matches in five groups that open and close. The
 * first load asks for the head-to-head list alone, and the lists of the two teams are requested
 * when a group is opened. The tests set the answers in the fixture's data object, load the tab,
 * select a header and then look at its rows and at the number of calls made. An empty list and a
 * null answer mean different things throughout: the first is a result without matches, the second
 * a failure.
 */
#include "viewmodels/match/EventTabsFixture.h"

#include "api/model/EventGroup.h"
#include "api/model/EventList.h"
#include "api/model/TeamLastNext.h"
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/match/LastMatchesFilterSelectorViewModel.h"
#include "viewmodels/match/MatchesHeaderViewModel.h"
#include "viewmodels/match/MatchesTabViewModel.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API::Model;
using namespace Qorvalynx::ViewModels;
using Qorvalynx::Async::WaitFor;
using Qorvalynx::ViewModels::Items::Matches::LastMatchesFilterSelectorViewModel;
using Qorvalynx::ViewModels::Items::Matches::MatchesHeaderType;
using Qorvalynx::ViewModels::Items::Matches::MatchesHeaderViewModel;
using Qorvalynx::ViewModels::Tabs::MatchesTabViewModel;

namespace {

// A list of events in one tournament group; the home team of each is given, the away team 99.
std::shared_ptr<EventList> MatchList(const QList<std::pair<int, int>>& homeAndTournament)
{
    auto list = std::make_shared<EventList>();
    list->Tournaments.emplace();
    int id = 1000;
    // Every event gets a group of its own, even when the tournament repeats, so the tab has to
    // gather matches across groups. Ids count up from 1000 in list order.
    for (const auto& [homeId, tournamentId] : homeAndTournament) {
        auto group = std::make_shared<EventGroup>();
        auto event = std::make_shared<Event>();
        event->Id = id++;
        event->Status = Status::Finished();
        event->Sport = Sport::Football();
        event->HomeTeam = std::make_shared<Team>();
        event->HomeTeam->Id = homeId;
        event->AwayTeam = std::make_shared<Team>();
        // Team 10 plays in each match: a pair starting with 10 is its home match against 99, and
        // one starting with 50 is an away match at team 50.
        event->AwayTeam->Id = homeId == 10 ? 99 : 10;
        event->Tournament = std::make_shared<Tournament>();
        event->Tournament->Id = tournamentId;
        group->Tournament = event->Tournament;
        group->Events.emplace();
        group->Events->append(event);
        list->Tournaments->append(group);
    }
    return list;
}

// Counts the matches alone. A filter selector or an empty state row doesn't cast to the event type
// and adds nothing.
int EventRows(const ViewModelCollection& rows)
{
    int count = 0;
    for (const auto& row : rows.ItemList())
        count += std::dynamic_pointer_cast<Items::EventViewModel>(row) ? 1 : 0;
    return count;
}

QStringList RowKinds(const ViewModelCollection& rows)
{
    QStringList kinds;
    for (const auto& row : rows.ItemList())
        kinds.append(row->TypeName());
    return kinds;
}

class MatchesTabTest : public EventTabsTesting::EventTabsFixture
{
protected:
    // The service answers, with no matches, unless a test gives some.
    void SetUp() override
    {
        // Runs before the answers are placed, so that the base set-up can't overwrite them.
        EventTabsTesting::EventTabsFixture::SetUp();
        data->GetEventHead2HeadAsyncValue = std::make_shared<EventList>();
        auto none = std::make_shared<TeamLastNext>();
        // Both lists are empty but present. A null here would be read as no answer and keep the
        // groups closed.
        none->Last = std::make_shared<EventList>();
        none->Next = std::make_shared<EventList>();
        data->GetTeamLastNextAsyncValue = none;
    }

    std::shared_ptr<MatchesHeaderViewModel> HeaderAt(MatchesTabViewModel& tab, int index)
    {
        return std::dynamic_pointer_cast<MatchesHeaderViewModel>(tab.Items()->At(index));
    }

    // Replaces the answer for later requests. Calling it after the first load is early enough,
    // because the team lists are not fetched until a group is opened. Next stays empty but not
    // null.
    void GiveLastMatches(const QList<std::pair<int, int>>& last)
    {
        auto home = std::make_shared<TeamLastNext>();
        home->Last = MatchList(last);
        home->Next = std::make_shared<EventList>();
        data->GetTeamLastNextAsyncValue = home;
    }
};

} // namespace

TEST_F(MatchesTabTest, FirstLoadShowsTheSummaryAndFiveClosedGroupsWithoutListRequests)
{
    MatchesTabViewModel tab;
    tab.Handle(MakeEvent(1));
    WaitFor(tab.LoadMatches());
    ASSERT_EQ(tab.Items()->Count(), 5);
    // The order on screen is fixed, and the other tests rely on it: index 1 is the home team's
    // last matches and index 2 its next ones.
    const MatchesHeaderType order[] = { MatchesHeaderType::Head2HeadMatches, MatchesHeaderType::LastMatchesHome,
        MatchesHeaderType::NextMatchesHome, MatchesHeaderType::LastMatchesAway, MatchesHeaderType::NextMatchesAway };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(HeaderAt(tab, i)->MatchesHeaderType(), order[i]);
        EXPECT_FALSE(HeaderAt(tab, i)->IsExpanded());
    }
    EXPECT_EQ(CallCount(u"GetEventHead2HeadAsync"_s), 1);
    EXPECT_EQ(CallCount(u"GetTeamLastNextAsync"_s), 0);

    // Loading again with every group closed repeats the head-to-head request and still leaves the
    // team lists alone.
    WaitFor(tab.LoadMatches());
    EXPECT_EQ(CallCount(u"GetEventHead2HeadAsync"_s), 2);
    EXPECT_EQ(CallCount(u"GetTeamLastNextAsync"_s), 0);
}

TEST_F(MatchesTabTest, OpeningAGroupRequestsEveryListAndClosingEmptiesIt)
{
    MatchesTabViewModel tab;
    tab.Handle(MakeEvent(1));
    WaitFor(tab.LoadMatches());
    auto next = HeaderAt(tab, 2);
    WaitFor(tab.OnItemSelectedAsync(next.get()));
    // One head-to-head call comes from the load and one from opening the group. The two team calls
    // both come from the opening.
    EXPECT_EQ(CallCount(u"GetEventHead2HeadAsync"_s), 2);
    EXPECT_EQ(CallCount(u"GetTeamLastNextAsync"_s), 2);
    EXPECT_TRUE(next->IsExpanded());
    EXPECT_FALSE(next->IsLoading());
    // An open group without matches holds a single row that says so, and is not left blank.
    EXPECT_EQ(RowKinds(*next->GroupItems()), QStringList { u"NextMatchesEmptyStateItem"_s });

    WaitFor(tab.OnItemSelectedAsync(next.get()));
    EXPECT_FALSE(next->IsExpanded());
    EXPECT_EQ(next->GroupItems()->Count(), 0);
    // Closing needs no data, so the count of team calls stays at two.
    EXPECT_EQ(CallCount(u"GetTeamLastNextAsync"_s), 2);
}

TEST_F(MatchesTabTest, FootballLastMatchesStartWithTheFilterAndObeyIt)
{
    MatchesTabViewModel tab;
    tab.Handle(MakeEvent(1));
    WaitFor(tab.LoadMatches());
    QList<std::pair<int, int>> last;
    // Twelve matches, at home for even i and in tournament 5 for the first three. Events 0 and 2
    // are thus the ones that pass both filters.
    for (int i = 0; i < 12; ++i)
        last.append({ i % 2 == 0 ? 10 : 50, i < 3 ? 5 : 6 });
    GiveLastMatches(last);
    auto homeLast = HeaderAt(tab, 1);
    WaitFor(tab.OnItemSelectedAsync(homeLast.get()));
    ASSERT_GT(homeLast->GroupItems()->Count(), 0);
    auto selector = std::dynamic_pointer_cast<LastMatchesFilterSelectorViewModel>(homeLast->GroupItems()->At(0));
    ASSERT_NE(selector, nullptr);
    // The selector is the first row of the group, and ten of the twelve matches follow it.
    EXPECT_EQ(EventRows(*homeLast->GroupItems()), 10);

    tab.Activate();
    selector->SetIsTypeFilterChecked(true);
    Drain();
    // Six of the twelve are home matches, but five are expected: the list is cut to ten first and
    // filtered afterwards, which leaves 0, 2, 4, 6 and 8.
    EXPECT_EQ(EventRows(*homeLast->GroupItems()), 5);
    selector->SetIsThisTournamentFilterChecked(true);
    Drain();
    // Home matches of tournament 5: events 0 and 2.
    EXPECT_EQ(EventRows(*homeLast->GroupItems()), 2);
    tab.Deactivate();
}

TEST_F(MatchesTabTest, TennisLastMatchesHaveNoFilterAndAtMostTen)
{
    MatchesTabViewModel tab;
    tab.Handle(MakeEvent(1, Status::Finished(), Sport::Tennis()));
    WaitFor(tab.LoadMatches());
    QList<std::pair<int, int>> last;
    for (int i = 0; i < 12; ++i)
        last.append({ 10, 5 });
    GiveLastMatches(last);
    auto homeLast = HeaderAt(tab, 1);
    WaitFor(tab.OnItemSelectedAsync(homeLast.get()));
    // For tennis the first row is already a match. The cap of ten still holds without the filter.
    EXPECT_EQ(std::dynamic_pointer_cast<LastMatchesFilterSelectorViewModel>(homeLast->GroupItems()->At(0)), nullptr);
    EXPECT_EQ(EventRows(*homeLast->GroupItems()), 10);
}

TEST_F(MatchesTabTest, ThisTournamentFilterKeepsOtherStagesOfTheCompetition)
{
    MatchesTabViewModel tab;
    auto event = MakeEvent(1);
    event->Tournament->UniqueId = 77;
    tab.Handle(event);
    // This match keeps the tournament that the fixture gives the tab's own event as well, and
    // passes although no UniqueId is set on it here.
    auto same = MakeEvent(2);
    auto stage = MakeEvent(3);
    // A different tournament Id with the same UniqueId 77 counts as the same competition. The last
    // match has another Id and no such link, so it is dropped.
    stage->Tournament->Id = 6;
    stage->Tournament->UniqueId = 77;
    auto other = MakeEvent(4);
    other->Tournament->Id = 8;
    const auto kept = tab.ApplyThisTournamentFilter({ same, stage, other });
    EXPECT_EQ(kept, (MatchesTabViewModel::EventList { same, stage }));
}

TEST_F(MatchesTabTest, SameMatchRefreshesTheHeaderAnotherIsIgnored)
{
    MatchesTabViewModel tab;
    auto event = MakeEvent(1);
    tab.Handle(event);
    auto header = tab.EventHeader();
    // Events are told apart by id: 2 is ignored, while a second object with id 1 replaces the
    // first.
    tab.Handle(MakeEvent(2));
    EXPECT_EQ(tab.Event(), event);
    auto again = MakeEvent(1);
    tab.Handle(again);
    EXPECT_EQ(tab.Event(), again);
    // The header view model must be the same object after the refresh, so whatever holds it stays
    // connected.
    EXPECT_EQ(tab.EventHeader(), header);
}

// No answer is not a list without matches: the tab says that it failed and shows no groups; once
// answered it shows them; a group opened while there is no answer stays closed and the tab's
// groups are marked as not current.
TEST_F(MatchesTabTest, WithoutAnswerTheTabFailsAndAClosedGroupStaysClosed)
{
    data->GetEventHead2HeadAsyncValue = nullptr;
    MatchesTabViewModel tab;
    tab.Handle(MakeEvent(1));
    WaitFor(tab.LoadMatches());
    EXPECT_TRUE(tab.ShowLoadFailed());
    // Items is a null pointer after a failed first load, not an empty collection, so it has to be
    // tested before it is used.
    EXPECT_EQ(tab.Items(), nullptr);

    data->GetEventHead2HeadAsyncValue = std::make_shared<EventList>();
    WaitFor(tab.LoadMatches());
    EXPECT_FALSE(tab.ShowLoadFailed());
    ASSERT_EQ(tab.Items()->Count(), 5);

    // The head-to-head request still gets its answer here. The missing team lists alone are enough
    // to keep the group from opening.
    data->GetTeamLastNextAsyncValue = nullptr;
    auto next = HeaderAt(tab, 2);
    WaitFor(tab.OnItemSelectedAsync(next.get()));
    EXPECT_FALSE(next->IsExpanded());
    EXPECT_FALSE(next->IsLoading());
    // No empty state row may appear either, since that would claim there are no matches when
    // nothing is known.
    EXPECT_EQ(next->GroupItems()->Count(), 0);
    EXPECT_FALSE(tab.StaleSince().isEmpty());
}
