/*
 * Checks that the league, team and player match tabs pick the same row templates for the same
 * kinds of item. MatchRows builds a header and two matches through the view model factory, a tab
 * receives them directly through SetItems, and the shown view is searched for template names from
 * top to bottom. No data is loaded, so the result depends on the items and the view alone.
 */
#include "CompViewsFixture.h"

#include "api/model/Event.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "api/model/Tournament.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "viewmodels/competitions/CompetitionRecords.h"
#include "viewmodels/items/EventViewModel.h"
#include "viewmodels/items/TournamentViewModel.h"
#include "viewmodels/tabs/LeagueMatchesTabViewModel.h"
#include "viewmodels/tabs/PlayerMatchesTabViewModel.h"
#include "viewmodels/tabs/TeamMatchesTabViewModel.h"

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
        // Builds one match row. The sport is set on both the event and its tournament so the two
        // agree, and the screen is attached to the context before the factory creates the view
        // model from it.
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
        // The order here is the order expected on screen: header, football row, basketball row.
        ViewModels::ViewModelCollection::Items items { header, row(1, Status::Finished(), Sport::Football()),
                                                       row(2, Status::InProgress(), Sport::Basketball()) };
        return std::make_shared<ViewModels::ViewModelCollection>(std::move(items));
    }

    static QStringList Templates(QQuickItem* view)
    {
        // Rows come back sorted by their position, so the order of the names passed in does not
        // matter. Without a visible list the result is empty and the comparison fails.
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

    // Earlier views stay in the window until tear-down. Searching below this tab's own view keeps
    // their rows out of the result.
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
