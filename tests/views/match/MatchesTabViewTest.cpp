/*
 * Loads the matches tab with fixed data and checks the rendered headers, the head-to-head record
 * and the opening and closing of a header. The canned answers are put into the fixture's data
 * object first, the tab loads them, and only then is its view shown. After that the test drives
 * the view model directly and reads the outcome from the view, calling Settle after each selection
 * so that the view can catch up.
 */
#include "EventViewsFixture.h"

#include "api/model/EventGroup.h"
#include "api/model/EventList.h"
#include "api/model/TeamLastNext.h"
#include "foundation/async/WaitFor.h"

#include <QAbstractItemModel>
#include "viewmodels/match/Head2HeadInfoViewModel.h"
#include "viewmodels/match/MatchesHeaderViewModel.h"
#include "viewmodels/match/MatchesTabViewModel.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::API::Model;
using Qorvalynx::Tests::TextOf;
using Qorvalynx::Async::WaitFor;
using Qorvalynx::ViewModels::Items::Matches::MatchesHeaderViewModel;
using Qorvalynx::ViewModels::Tabs::MatchesTabViewModel;

namespace {

// Earlier meetings of teams 10 and 20: the home side won the first two, the third was a draw.
std::shared_ptr<EventList> MatchesViewMeetings()
{
    auto list = std::make_shared<EventList>();
    list->Tournaments.emplace();
    auto group = std::make_shared<EventGroup>();
    group->Tournament = std::make_shared<Tournament>();
    group->Tournament->Id = 5;
    group->Tournament->Name = u"League"_s;
    group->Events.emplace();
    for (int i = 0; i < 3; ++i) {
        auto event = std::make_shared<Event>();
        event->Id = 500 + i;
        event->Status = Status::Finished();
        event->Sport = Sport::Football();
        event->HomeTeam = std::make_shared<Team>();
        event->HomeTeam->Id = 10;
        event->HomeTeam->Name = u"Home FC"_s;
        event->AwayTeam = std::make_shared<Team>();
        event->AwayTeam->Id = 20;
        event->AwayTeam->Name = u"Away FC"_s;
        event->Tournament = group->Tournament;
        // Code 1 is a home win and 3 a draw, so i = 0, 1, 2 gives two wins and one draw, the
        // numbers the record must show.
        event->WinnerCode = i < 2 ? 1 : 3;
        group->Events->append(event);
    }
    list->Tournaments->append(group);
    return list;
}

class MatchesTabViewTest : public EventViewsTesting::EventViewsFixture
{
};

} // namespace

TEST_F(MatchesTabViewTest, HeadersOpenWithTheirMatchesAndTheRecordShowsOnTop)
{
    MatchesTabViewModel tab;
    tab.Handle(MakeEvent(1));
    data->GetEventHead2HeadAsyncValue = MatchesViewMeetings();
    auto lastNext = std::make_shared<TeamLastNext>();
    // Both lists exist but hold no tournaments, which is what makes the opened header show its
    // empty row.
    lastNext->Last = std::make_shared<EventList>();
    lastNext->Next = std::make_shared<EventList>();
    data->GetTeamLastNextAsyncValue = lastNext;
    WaitFor(tab.LoadMatches());

    auto* view = ShowView(&tab);
    ASSERT_TRUE(view);
    EXPECT_EQ(Shown(view, u"ExpandArrow"_s).size(), 5);
    EXPECT_TRUE(Find(view, u"Head2HeadFrame"_s)->isVisible());
    EXPECT_EQ(TextOf(view, u"HomeWinsTextBlock"_s), u"2"_s);
    EXPECT_EQ(TextOf(view, u"DrawsTextBlock"_s), u"1"_s);

    // The home side's next matches: none, so one empty row.
    auto next = std::dynamic_pointer_cast<MatchesHeaderViewModel>(tab.Items()->At(2));
    WaitFor(tab.OnItemSelectedAsync(next.get()));
    Settle();
    EXPECT_EQ(Shown(view, u"NoMatchesRow"_s).size(), 1);
    EXPECT_EQ(Shown(view, u"HomeMark"_s).size(), 2) << "the home side's two headers carry the home mark";

    // Selecting the same header a second time closes it, so this call must follow the one that
    // opened it.
    WaitFor(tab.OnItemSelectedAsync(next.get()));
    Settle();
    // Closed again: the list holds the five headers only.
    auto* rows = qobject_cast<QAbstractItemModel*>(Find<QObject>(view, u"GroupListView"_s)->property("flatItems").value<QObject*>());
    ASSERT_TRUE(rows);
    // The flattened model counts headers together with the rows of open ones; five rows therefore
    // mean that nothing is left open.
    EXPECT_EQ(rows->rowCount(), 5);
}
