/*
 * Checks the match lists of the league, team and player tabs: which template each row gets, and
 * which row the list opens at. The template test feeds rows in directly, while the league test
 * loads events from the fake data service and then resets and refreshes the same tab. Scroll
 * positions are read by asking the inner list which row lies at a given height, and they are
 * polled because the list moves some time after the tab's state changes.
 */
#include "CompViewsFixture.h"

#include "api/model/Event.h"
#include "api/model/RoundInfo.h"
#include "api/model/Season.h"
#include "controls/lists/CustomListView.h"
#include "localization/Strings.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "api/model/Tournament.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "viewmodels/competition/CompetitionRecords.h"
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"
#include "viewmodels/competition/LeagueMatchesTabViewModel.h"
#include "viewmodels/player/PlayerMatchesTabViewModel.h"
#include "viewmodels/team/TeamMatchesTabViewModel.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::API::Model;
using namespace Qorvalynx::Tests::Competitions;
using Qorvalynx::Tests::CompViews::CompViewsFixture;

namespace {

class CompMatchesViewsTest : public CompViewsFixture
{
protected:
    // A competition header, a finished football match and a basketball match in play.
    std::shared_ptr<ViewModels::ViewModelCollection> MatchRows(ViewModels::Contexts::ApplicationContext where)
    {
        auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
        // Makes a single match row. Event and tournament get the same sport, and the context
        // carries the screen before the view model is created.
        const auto row = [&](int id, const std::shared_ptr<Status>& status, const std::shared_ptr<Sport>& sport)
            -> std::shared_ptr<ViewModels::ViewModel> {
            auto event = MakeEvent(id, 1000 + id, status);
            event->Sport = sport;
            event->Tournament = MakeTournament(17, 7, sport);
            auto context = std::make_shared<ViewModels::ModelWrapperContext<Event>>(event);
            context->WithPropertyOfType<ViewModels::Contexts::ApplicationContext>(where);
            return factory->CreateViewModel<ViewModels::Items::EventViewModel, Event>(context);
        };
        auto header = factory->CreateViewModel<ViewModels::Items::TournamentViewModel, Tournament>(
            std::make_shared<ViewModels::Contexts::BaseTournamentViewModelContext<Tournament>>(MakeTournament(17, 7), Sport::Football()));
        ViewModels::ViewModelCollection::Items items { header, row(1, Status::Finished(), Sport::Football()),
                                                       row(2, Status::InProgress(), Sport::Basketball()) };
        return std::make_shared<ViewModels::ViewModelCollection>(std::move(items));
    }

    // The row of a shown list at a height below its top (1: the top row).
    static int TopRow(QQuickItem* view, qreal below = 1.0)
    {
        auto* list = qobject_cast<Controls::CustomListView*>(FindOne(view, u"ListView"_s));
        // -2 means that the list control or its inner view was not found, which keeps it apart
        // from the -1 that indexAt gives when no row lies at the point.
        if (!list || !list->ListView())
            return -2;
        auto* inner = list->ListView();
        int row = -1;
        // indexAt expects content coordinates, so the scroll offset is added to the height: with
        // contentY at 500 and 38 below, the point asked for is 538.
        QMetaObject::invokeMethod(inner, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, 1.0),
                                  Q_ARG(qreal, inner->property("contentY").toReal() + below));
        return row;
    }

    static QStringList Templates(QQuickItem* view)
    {
        // The names are only a filter; the order of the result comes from the rows' vertical
        // positions.
        auto* list = FindOne(view, u"ListView"_s);
        return list ? RowTemplates(list, { u"TournamentTemplate"_s, u"FootballEventTemplate"_s, u"EventTemplate"_s }) : QStringList();
    }
};

} // namespace

TEST_F(CompMatchesViewsTest, MatchRowsTakeTheirTemplateBySportAndStatusUnderTheCompetitionHeader)
{
    const QStringList expected { u"TournamentTemplate"_s, u"FootballEventTemplate"_s, u"EventTemplate"_s };

    auto league = std::make_shared<ViewModels::Tabs::LeagueMatchesTabViewModel>();
    league->SetItems(MatchRows(ViewModels::Contexts::ApplicationContext::LeagueMatches));
    auto* leagueView = Show(league.get());
    ASSERT_TRUE(leagueView);
    EXPECT_EQ(Templates(leagueView), expected);

    // Each tab gets rows built for its own screen. The league view is still in the window, so the
    // search starts at the view just shown.
    auto team = std::make_shared<ViewModels::Tabs::TeamMatchesTabViewModel>();
    team->SetItems(MatchRows(ViewModels::Contexts::ApplicationContext::TeamMatches));
    auto* teamView = Show(team.get());
    ASSERT_TRUE(teamView);
    EXPECT_EQ(Templates(teamView), expected);

    auto player = std::make_shared<ViewModels::Tabs::PlayerMatchesTabViewModel>();
    player->SetItems(MatchRows(ViewModels::Contexts::ApplicationContext::PlayerMatches));
    auto* playerView = Show(player.get());
    ASSERT_TRUE(playerView);
    EXPECT_EQ(Templates(playerView), expected);
}

TEST_F(CompMatchesViewsTest, TheLeagueMatchesOpenAtTheNextMatchUnderItsRound)
{
    // Six rounds of five matches; the first four rounds are played.
    QList<std::shared_ptr<Event>> events;
    for (int i = 0; i < 30; ++i) {
        auto event = MakeEvent(100 + i, 1700000000 + i * 3600, i < 20 ? Status::Finished() : Status::NotStarted());
        event->RoundInfo = std::make_shared<RoundInfo>();
        // Integer division makes groups of five: matches 0 to 4 are round 1, 15 to 19 are round 4,
        // and match 20, the first not started, opens round 5.
        event->RoundInfo->Round = i / 5 + 1;
        events.append(event);
    }
    // Set before the tab is activated, so that the load finds these events.
    data->GetUniqueTournamentSeasonEventsAsyncValue = MakeEventList(events);
    auto tab = std::make_shared<ViewModels::Tabs::LeagueMatchesTabViewModel>();
    tab->Handle(MakeTournament(17, 7));
    auto season = std::make_shared<Season>();
    season->Id = 3;
    tab->Handle(season);
    tab->Activate();
    ASSERT_TRUE(WaitFor([&] { return tab->IsLoaded(); }));
    ASSERT_TRUE(tab->NearestItem());
    // Rows: the competition, then each round's header and its five matches; the next match (the
    // first of round 5) stands at row 26, the list opens three rows above it on a match of round 4.
    const int nearest = tab->Items()->IndexOf(tab->NearestItem().get());
    // The competition takes row 0 and each round takes six rows, so round 5 has its header at 1 +
    // 4 * 6 = 25 and its first match at 26. Three rows up is 23, the fourth match of round 4,
    // whose header is at 19.
    ASSERT_EQ(nearest, 23);

    // At 300 high the view is far too short for 37 rows, so the expected row can reach the top
    // only by scrolling.
    auto* view = Show(tab.get(), { 400, 300 });
    ASSERT_TRUE(view);
    // The row stands just under the bar of the current round (36 high).
    ASSERT_TRUE(WaitFor([&] { return TopRow(view, 38) == nearest; })) << TopRow(view, 38);
    // The header of the round shown at the top follows the list.
    auto* round = FindOne(view, u"CurrentRoundHeader"_s);
    ASSERT_TRUE(round);
    EXPECT_EQ(Text(round, u"CurrentRoundName"_s), Localization::Strings::RoundInfoRoundStringFormat().arg(4));

    // A new season (the page resets the tab) opens the new list at its own next match.
    tab->ResetViewModelState();
    // Changes the same event objects the first list was built from. The list handed to the data
    // service is then made anew before Refresh asks for it.
    for (int i = 0; i < 30; ++i)
        events[i]->Status = i < 8 ? Status::Finished() : Status::NotStarted();
    data->GetUniqueTournamentSeasonEventsAsyncValue = MakeEventList(events);
    tab->Refresh();
    // Waits for a non-empty list as well as a nearest item, since the index below needs both.
    ASSERT_TRUE(WaitFor([&] { return tab->Items() && tab->Items()->Count() > 0 && tab->NearestItem(); }));
    const int next = tab->Items()->IndexOf(tab->NearestItem().get());
    EXPECT_TRUE(WaitFor([&] { return TopRow(view, 38) == next; })) << TopRow(view, 38) << " " << next;
    // Match 8 is now the first not started. It is the fourth of round 2, whose header is at row 7,
    // so it stands at row 11 and the list opens three rows higher, at 8, the first match of that
    // round.
    EXPECT_EQ(next, 8);
    // The header is looked up again instead of reusing the earlier pointer. If it is not visible,
    // Text returns a "<missing ...>" string and the comparison fails.
    EXPECT_EQ(Text(FindOne(view, u"CurrentRoundHeader"_s), u"CurrentRoundName"_s),
              Localization::Strings::RoundInfoRoundStringFormat().arg(2));
}

TEST_F(CompMatchesViewsTest, TheTeamMatchesOpenAtTheNextMatch)
{
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    ViewModels::ViewModelCollection::Items items;
    // No headers are added here, so a match's index is also its row number.
    for (int i = 0; i < 30; ++i) {
        auto event = MakeEvent(200 + i, 1700000000 + i * 3600, i < 20 ? Status::Finished() : Status::NotStarted());
        event->Tournament = MakeTournament(17, 7);
        auto context = std::make_shared<ViewModels::ModelWrapperContext<Event>>(event);
        context->WithPropertyOfType<ViewModels::Contexts::ApplicationContext>(ViewModels::Contexts::ApplicationContext::TeamMatches);
        items.push_back(factory->CreateViewModel<ViewModels::Items::EventViewModel, Event>(context));
    }
    auto tab = std::make_shared<ViewModels::Tabs::TeamMatchesTabViewModel>();
    tab->SetItems(std::make_shared<ViewModels::ViewModelCollection>(std::move(items)));
    auto* view = Show(tab.get(), { 400, 300 });
    ASSERT_TRUE(view);
    // Establishes the starting point: before a nearest item is set, the list stands at its first
    // row, so the later position must come from the setter.
    EXPECT_EQ(TopRow(view), 0);
    // Set while the view is already shown, so the list has to react to the change. Row 17 still
    // has 12 rows after it; a row too near the end could not be scrolled up to the top.
    tab->SetNearestItem(std::dynamic_pointer_cast<ViewModels::Items::EventViewModel>(tab->Items()->At(17)));
    EXPECT_TRUE(WaitFor([&] { return TopRow(view) == 17; })) << TopRow(view);
}
