/*
 * Checks which template or style name each selector returns for a given item, with no QML scene
 * involved. The fixture builds the items; a test hands them to a selector and compares the
 * returned name, where an empty string means that no rule applies. Selectors decide by the item's
 * type and then by its state at the moment of the call, so several tests change one item and ask
 * again. Mappers are tested beside them because they work from a class name instead of an object.
 */
#include "TemplateTestSupport.h"

#include "foundation/mvvm/contexts/ContextEnums.h"

#include "api/model/TournamentTableRow.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "viewmodels/items/PinnedLeaguesCategoryViewModel.h"
#include "viewmodels/items/PinnedLeaguesEmptyStateItemViewModel.h"
#include "viewmodels/items/EventViewModel.h"
#include "viewmodels/items/TeamViewModel.h"
#include "viewmodels/items/TournamentViewModel.h"
#include "viewmodels/items/incidents/CardIncidentViewModel.h"
#include "viewmodels/items/incidents/GoalIncidentViewModel.h"
#include "viewmodels/items/incidents/PeriodIncidentViewModel.h"
#include "viewmodels/items/matches/MatchesHeaderViewModel.h"
#include "viewmodels/items/standings/TournamentTableRowViewModel.h"
#include "viewmodels/other/editor/SuggestedTeamViewModel.h"
#include "viewmodels/other/search/SearchCategoryHeaderViewModel.h"
#include "views/Selectors/StyleSelectors.h"
#include "views/Selectors/TemplateMappers.h"
#include "views/Selectors/TemplateSelectors.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::Tests;
using namespace Qorvalynx::Views::Selectors;
using API::Model::Sport;
using API::Model::Status;
using ViewModels::Items::EventViewModel;

namespace {

// Builds the items the selectors look at, on top of the services the base fixture provides.
class SelectorTest : public ItemsTest
{
protected:
    // Makes an event row for a sport and a status, the two values the event selector decides by.
    // The rest is filled in with fixed values so that the view model has teams, a tournament and a
    // start time to work with.
    std::shared_ptr<EventViewModel> EventRow(const std::shared_ptr<Sport>& sport, const std::shared_ptr<Status>& status)
    {
        auto event = std::make_shared<API::Model::Event>();
        // The counter gives the rows of one test different event ids, starting at 1.
        event->Id = ++_nextId;
        event->Sport = sport;
        event->Status = status;
        event->HomeTeam = MakeItemTeam(1, u"Home"_s);
        event->AwayTeam = MakeItemTeam(2, u"Away"_s);
        event->Tournament = std::make_shared<API::Model::Tournament>();
        event->Tournament->Category = std::make_shared<API::Model::Category>();
        // The sport is set on the event and on its tournament's category alike, so both places
        // agree.
        event->Tournament->Category->Sport = sport;
        event->StartTimestamp = Now();
        auto context = std::make_shared<ViewModels::ModelWrapperContext<API::Model::Event>>(event);
        context->WithPropertyOfType<ViewModels::Contexts::ApplicationContext>(ViewModels::Contexts::ApplicationContext::AllGames);
        return Build<EventViewModel>(context);
    }

    // Gives a fresh football tournament at each call, with the same id and name and its pinned
    // flag still to be set by the test.
    std::shared_ptr<ViewModels::Items::TournamentViewModel> Tournament()
    {
        auto tournament = std::make_shared<API::Model::Tournament>();
        tournament->Id = 17;
        tournament->Name = u"Premier League"_s;
        return Factory.CreateViewModel<ViewModels::Items::TournamentViewModel, API::Model::Tournament>(
            std::make_shared<ViewModels::Contexts::BaseTournamentViewModelContext<API::Model::Tournament>>(tournament, Sport::Football()));
    }

    // Wraps the same team data in whichever view model type is asked for, so two items made here
    // differ in their type alone and a different template can only come from that.
    template <class T>
    std::shared_ptr<T> TeamItem()
    {
        return Factory.CreateViewModel<T>(std::make_shared<ViewModels::ModelWrapperContext<API::Model::Team>>(MakeItemTeam(5, u"Team"_s)));
    }

private:
    int _nextId = 0;
};

} // namespace

TEST_F(SelectorTest, EventRowsGetTheFootballRowForFootballAndForFinishedOrNotStartedMatches)
{
    struct Case
    {
        std::shared_ptr<Sport> sport;
        std::shared_ptr<Status> status;
        const char* expected;
    };
    // Postponed appears twice to separate the two rules: football gets its own row whatever the
    // status, while a postponed tennis match is neither finished nor not started and falls to the
    // general row.
    const Case cases[] = {
        {Sport::Football(), Status::InProgress(), "FootballEventTemplate"},
        {Sport::Football(), Status::Postponed(), "FootballEventTemplate"},
        {Sport::Basketball(), Status::Finished(), "FootballEventTemplate"},
        {Sport::Basketball(), Status::InProgress(), "EventTemplate"},
        {Sport::Tennis(), Status::NotStarted(), "FootballEventTemplate"},
        {Sport::Tennis(), Status::Postponed(), "EventTemplate"},
        {Sport::IceHockey(), Status::Canceled(), "EventTemplate"},
        {Sport::Cricket(), Status::Interrupted(), "EventTemplate"},
    };
    // One selector serves all the cases, so a choice that leaked from one item to the next would
    // show.
    EventTemplateSelector selector;
    for (const auto& c : cases) {
        auto row = EventRow(c.sport, c.status);
        // SelectTemplate takes a QVariant holding a bare object pointer, which does not keep the
        // row alive; the shared pointer in the loop does.
        EXPECT_EQ(selector.SelectTemplate(QVariant::fromValue<QObject*>(row.get())), QString::fromLatin1(c.expected))
            << c.sport->Slug.toStdString() << " " << c.status->Type.toStdString();
    }
    // Not an event row, or nothing at all: no template.
    auto tournament = Tournament();
    EXPECT_TRUE(selector.SelectTemplateFor(tournament.get()).isEmpty());
    EXPECT_TRUE(selector.SelectTemplate(QVariant()).isEmpty());
}

TEST_F(SelectorTest, ListSelectorsHandEventRowsToTheirNestedSelector)
{
    auto live = EventRow(Sport::Tennis(), Status::InProgress());
    // Declared before the lists that are pointed at it, so it is destroyed after them.
    EventTemplateSelector events;

    GamesTabTemplateSelector games;
    FavoritesTabTemplateSelector favorites;
    MatchesTabTemplateSelector matches;
    LeagueMatchesTabTemplateSelector leagueMatches;
    // Without a nested selector these lists give event rows no template ...
    for (EventRowsSelector* selector : std::initializer_list<EventRowsSelector*>{&games, &favorites, &matches, &leagueMatches}) {
        // The same object is asked before and after the nested selector is set, which shows that
        // the nested one is looked up at each call.
        EXPECT_TRUE(selector->SelectTemplateFor(live.get()).isEmpty()) << selector->metaObject()->className();
        selector->SetNestedEventSelector(&events);
        EXPECT_EQ(selector->SelectTemplateFor(live.get()), u"EventTemplate"_s) << selector->metaObject()->className();
    }
    // ... while a player's and a team's match list fall back to their own event template.
    PlayerMatchesTabTemplateSelector player;
    TeamMatchesTabTemplateSelector team;
    // A name of its own tells the configurable fallback from the built-in one: the team list must
    // return this name, while the untouched player list still returns EventTemplate.
    team.SetEventTemplate(u"PlainEventRow"_s);
    EXPECT_EQ(player.SelectTemplateFor(live.get()), u"EventTemplate"_s);
    EXPECT_EQ(team.SelectTemplateFor(live.get()), u"PlainEventRow"_s);
    team.SetNestedEventSelector(&events);
    // Once set, the nested selector wins over the list's own event template; otherwise
    // PlainEventRow would come back here. The temporary row lives until the end of the statement,
    // so the bare pointer stays valid during the call.
    EXPECT_EQ(team.SelectTemplateFor(EventRow(Sport::Football(), Status::InProgress()).get()), u"FootballEventTemplate"_s);
}

TEST_F(SelectorTest, GamesListTournamentHeadersFollowThePinnedGroup)
{
    GamesTabTemplateSelector games;
    auto tournament = Tournament();
    EXPECT_EQ(games.SelectTemplateFor(tournament.get()), u"TournamentTemplate"_s);
    // The same tournament is asked again after its flag changes: the template follows the item's
    // present state, not the first answer.
    tournament->SetIsInPinnedLeagues(true);
    EXPECT_EQ(games.SelectTemplateFor(tournament.get()), u"PinnedLeaguesTournamentTemplate"_s);

    // These two need no model behind them, as their type alone decides the template.
    ViewModels::Items::PinnedLeaguesCategoryViewModel pinned;
    ViewModels::Items::PinnedLeaguesEmptyStateItemViewModel empty;
    EXPECT_EQ(games.SelectTemplateFor(&pinned), u"PinnedLeaguesCategoryTemplate"_s);
    EXPECT_EQ(games.SelectTemplateFor(&empty), u"PinnedLeaguesEmptyStateTemplate"_s);

    // A template name left empty means "not set": that kind of item gets no template.
    games.SetPinnedLeaguesTournamentTemplate(QString());
    // The tournament is still pinned here, so the emptied name is the one looked up, and the
    // selector does not fall back to TournamentTemplate.
    EXPECT_TRUE(games.SelectTemplateFor(tournament.get()).isEmpty());
}

TEST_F(SelectorTest, DerivedItemsMatchBeforeTheirBases)
{
    // A suggested team is also a team by inheritance. The editor has to test for the derived type
    // first, or both items would get TeamTemplate.
    FavoritesEditorTabTemplateSelector editor;
    auto suggested = TeamItem<ViewModels::Other::FavoritesEditor::SuggestedTeamViewModel>();
    auto team = TeamItem<ViewModels::Items::TeamViewModel>();
    EXPECT_EQ(editor.SelectTemplateFor(suggested.get()), u"SuggestedTeamTemplate"_s);
    EXPECT_EQ(editor.SelectTemplateFor(team.get()), u"TeamTemplate"_s);

    // The search list tests with "is": a suggested team is a team there.
    SearchTabTemplateSelector search;
    EXPECT_EQ(search.SelectTemplateFor(suggested.get()), u"TeamTemplate"_s);

    ViewModels::Items::Matches::MatchesHeaderViewModel header;
    MatchesTabTemplateSelector matches;
    // Both headers are the same object of the same class; the header type set on it picks the
    // template.
    header.SetMatchesHeaderType(ViewModels::Items::Matches::MatchesHeaderType::Head2HeadMatches);
    EXPECT_EQ(matches.SelectTemplateFor(&header), u"Head2HeadHeaderTemplate"_s);
    header.SetMatchesHeaderType(ViewModels::Items::Matches::MatchesHeaderType::NextMatchesAway);
    EXPECT_EQ(matches.SelectTemplateFor(&header), u"LastNextMatchesTemplate"_s);
}

TEST_F(SelectorTest, MappersMatchTheExactTypeOnly)
{
    SearchTabTemplateMapper mapper;
    // Taken from the meta-object, the name is the full one with its namespaces, which is the form
    // the mapper compares.
    const QString header = QString::fromLatin1(ViewModels::Other::Search::SearchCategoryHeaderViewModel::staticMetaObject.className());
    EXPECT_EQ(mapper.GetTemplateNameCore(header), u"CategoryHeaderTemplate"_s);
    EXPECT_EQ(mapper.GetTemplateNameCore(u"Qorvalynx::ViewModels::Items::PlayerViewModel"_s), u"PlayerTemplate"_s);
    // A subclass of a mapped type is not mapped (its container is never reused for a team).
    const QString suggested = QString::fromLatin1(ViewModels::Other::FavoritesEditor::SuggestedTeamViewModel::staticMetaObject.className());
    // The lookup compares whole names and knows nothing of inheritance. The search selector above
    // gives this same type TeamTemplate, so a mapper and a selector can differ on one item.
    EXPECT_TRUE(mapper.GetTemplateNameCore(suggested).isEmpty());
    // No template name leads to a null component, not to a default one.
    EXPECT_EQ(mapper.GetTemplateCore(suggested), nullptr);
    EXPECT_TRUE(mapper.GetTemplateNameCore(u"QObject"_s).isEmpty());

    // The template of a name is the component set under the property of that name.
    QQmlEngine engine;
    // An empty component is enough, because the check compares its address and does not create
    // anything from it.
    QQmlComponent component(&engine);
    mapper.SetCategoryHeaderTemplate(&component);
    EXPECT_EQ(mapper.GetTemplateCore(header), &component);
    EXPECT_EQ(mapper.GetTemplateCore(u"TeamViewModel"_s), nullptr); // not set

    FootballRankingsTabTemplateMapper rankings;
    EXPECT_EQ(rankings.GetTemplateNameCore(u"Qorvalynx::ViewModels::Items::InfoItemViewModel"_s), u"InfoItemTemplate"_s);
    EXPECT_TRUE(rankings.GetTemplateNameCore(u"Qorvalynx::ViewModels::Items::Standings::TournamentTableInfoViewModel"_s).isEmpty());
}

TEST_F(SelectorTest, StyleSelectors)
{
    StandingsTabContainerStyleSelector standings;
    ViewModels::Items::Standings::TournamentTableRowViewModel row;
    row.SetModel(std::make_shared<API::Model::TournamentTableRow>());
    row.SetIsForTeam(true);
    // The row is marked as a team's but its model has no team yet, and that combination gives the
    // disabled style.
    EXPECT_EQ(standings.SelectStyleFor(&row), u"DisabledTeamRowStyle"_s);
    // The team is filled in on the model the row already holds, without setting the model again,
    // so the style must be worked out from the model at each call.
    row.Model()->Team = MakeItemTeam(3, u"Own"_s);
    EXPECT_EQ(standings.SelectStyleFor(&row), u"TeamRowStyle"_s);
    // Other rows: the nested default selector, or no style without one.
    row.SetIsForTeam(false);
    // With the team flag off, the team in the model no longer matters and the row counts as an
    // ordinary one.
    EXPECT_TRUE(standings.SelectStyleFor(&row).isEmpty());
    SelectableItemStyleSelector selectable;
    standings.SetDefaultStyleSelector(&selectable);
    // The expected name is derived from the row's own CanSelect, so this pins the link between the
    // two and not whether such a row can be selected.
    EXPECT_EQ(standings.SelectStyleFor(&row), row.CanSelect() ? u"SelectableStyle"_s : u"NonSelectableStyle"_s);
    QObject plain;
    // An object that is no list item at all is treated as not selectable, so this selector still
    // returns a name where the template selectors return none.
    EXPECT_EQ(selectable.SelectStyleFor(&plain), u"NonSelectableStyle"_s);

    FavoritesEditorTabContainerStyleSelector editor;
    auto suggested = TeamItem<ViewModels::Other::FavoritesEditor::SuggestedTeamViewModel>();
    auto team = TeamItem<ViewModels::Items::TeamViewModel>();
    // Suggestions have their own pair of style names, so the derived type must be told from a
    // plain team here as well.
    EXPECT_EQ(editor.SelectStyleFor(suggested.get()), suggested->CanSelect() ? u"SelectableSuggestionStyle"_s : u"NonSelectableSuggestionStyle"_s);
    EXPECT_EQ(editor.SelectStyleFor(team.get()), team->CanSelect() ? u"SelectableStyle"_s : u"NonSelectableStyle"_s);
}

TEST_F(SelectorTest, AnItemNoRuleNamesGetsNoTemplateAnywhere)
{
    // A bare QObject is of none of the view model types, so it falls through the rules to the end.
    QObject stranger;
    GamesTabTemplateSelector games;
    FavoritesTabTemplateSelector favorites;
    MatchesTabTemplateSelector matches;
    LeaguesTabTemplateSelector leagues;
    LeagueDetailsTabTemplateSelector leagueDetails;
    StandingsTabTemplateSelector standings;
    DetailsTabTemplateSelector details;
    FormulaRaceResultsTabTemplateSelector race;
    QorvalynxNewsTabTemplateSelector news;
    SplitViewTemplateSelector menu;
    InningsTabTemplateSelector innings;
    FootballRankingsTabTemplateSelector rankings;
    // The element type is spelled out because the addresses are of different classes and no common
    // pointer type could be deduced from them.
    for (DataTemplateSelector* selector : std::initializer_list<DataTemplateSelector*>{
             &games, &favorites, &matches, &leagues, &leagueDetails, &standings, &details, &race, &news, &menu, &innings, &rankings}) {
        EXPECT_TRUE(selector->SelectTemplateFor(&stranger).isEmpty()) << selector->metaObject()->className();
        // Null must be answered with an empty name as well, not followed.
        EXPECT_TRUE(selector->SelectTemplateFor(nullptr).isEmpty()) << selector->metaObject()->className();
    }
}

TEST_F(SelectorTest, IncidentsGetTheirSidesRowAndBasketballItsOwn)
{
    DetailsTabTemplateSelector details;
    // The sport is put on the incident itself, where the selector must find it: nothing else here
    // tells a basketball goal from a football one.
    const auto incidentOf = [](const std::shared_ptr<Sport>& sport) {
        auto incident = std::make_shared<API::Model::Incident>();
        incident->Sport = sport;
        return incident;
    };
    struct Case
    {
        std::shared_ptr<Sport> sport;
        bool home;
        bool away;
        const char* expected;
    };
    // The last case has neither side set and expects an empty name, so the away row must not serve
    // as a default for incidents that are not the home side's.
    const Case goals[] = {
        {Sport::Football(), true, false, "HomeGoalIncidentTemplate"},
        {Sport::Football(), false, true, "AwayGoalIncidentTemplate"},
        {Sport::Basketball(), true, false, "BasketballHomeGoalIncidentTemplate"},
        {Sport::Basketball(), false, true, "BasketballAwayGoalIncidentTemplate"},
        {Sport::Football(), false, false, ""},
    };
    for (const auto& c : goals) {
        // A new goal for each case keeps the side flags of the one before from carrying over.
        ViewModels::Items::GoalIncidentViewModel goal;
        goal.SetModel(incidentOf(c.sport));
        goal.SetIsHomeIncident(c.home);
        goal.SetIsAwayIncident(c.away);
        EXPECT_EQ(details.SelectTemplateFor(&goal), QString::fromLatin1(c.expected)) << c.expected;
    }
    ViewModels::Items::CardIncidentViewModel card;
    card.SetModel(incidentOf(Sport::Football()));
    EXPECT_TRUE(details.SelectTemplateFor(&card).isEmpty()); // neither side
    card.SetIsAwayIncident(true);
    EXPECT_EQ(details.SelectTemplateFor(&card), u"AwayCardIncidentTemplate"_s);

    ViewModels::Items::PeriodIncidentViewModel period;
    period.SetModel(incidentOf(Sport::Basketball()));
    EXPECT_EQ(details.SelectTemplateFor(&period), u"BasketballPeriodIncidentTemplate"_s);
    // A period belongs to no side, so the sport alone decides. Replacing the model on the same
    // item is enough to change the answer.
    period.SetModel(incidentOf(Sport::Tennis()));
    EXPECT_EQ(details.SelectTemplateFor(&period), u"PeriodIncidentTemplate"_s);
}
