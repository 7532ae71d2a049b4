/*
 * Decides which kind of row a list shows for an item, from the item's class and, for some rows,
 * its state at the moment of the call. Each list has its own function and its own Kind
 * enumeration, and an item the list has no row for, null included, gets None. Most functions pass
 * a table of class tests to ByRules, where the first match wins, so order matters once one class
 * derives from another. Event rows share one decision in EventRowKind, which EventKind translates
 * for each list that shows them. RowKindOf wraps the functions in selectors that give the kind as
 * an int.
 */
#include "views/common/RowKinds.h"

#include "api/model/Event.h"
#include "api/model/Incident.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "viewmodels/common/CategoryViewModel.h"
#include "viewmodels/common/EmptyItemViewModel.h"
#include "viewmodels/common/EventHighlightViewModel.h"
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/common/InfoItemViewModel.h"
#include "viewmodels/common/PlayerViewModel.h"
#include "viewmodels/common/RoundInfoViewModel.h"
#include "viewmodels/common/SportViewModel.h"
#include "viewmodels/common/TeamViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"
#include "viewmodels/competition/LeagueInfoHeaderViewModel.h"
#include "viewmodels/competition/TopPlayerCategoryViewModel.h"
#include "viewmodels/competition/TopPlayerViewModel.h"
#include "viewmodels/competition/TournamentDescriptionViewModel.h"
#include "viewmodels/competition/TournamentTableHeaderViewModel.h"
#include "viewmodels/competition/TournamentTableInfoViewModel.h"
#include "viewmodels/competition/TournamentTableRowViewModel.h"
#include "viewmodels/competition/UniqueTournamentFactViewModel.h"
#include "viewmodels/competition/UniqueTournamentInfoViewModel.h"
#include "viewmodels/editor/FavoritesEditorCategoryHeaderViewModel.h"
#include "viewmodels/editor/FavoritesEditorSportHeaderViewModel.h"
#include "viewmodels/editor/SuggestedFavoritesEditorSportHeaderViewModel.h"
#include "viewmodels/editor/SuggestedPlayerViewModel.h"
#include "viewmodels/editor/SuggestedTeamViewModel.h"
#include "viewmodels/editor/SuggestedTournamentViewModel.h"
#include "viewmodels/home/CategoryTournamentsSectionViewModel.h"
#include "viewmodels/home/Euro2016ItemViewModel.h"
#include "viewmodels/home/FavoritesDateInfoHeaderViewModel.h"
#include "viewmodels/home/GroupHeaderViewModel.h"
#include "viewmodels/home/ItemSeparatorViewModel.h"
#include "viewmodels/home/PinnedLeaguesCategoryViewModel.h"
#include "viewmodels/home/PinnedLeaguesEmptyStateItemViewModel.h"
#include "viewmodels/match/LastMatchesFilterSelectorViewModel.h"
#include "viewmodels/match/MatchesHeaderViewModel.h"
#include "viewmodels/match/NextMatchesEmptyStateItem.h"
#include "viewmodels/match/PointByPointGameViewModel.h"
#include "viewmodels/match/PointByPointSetViewModel.h"
#include "viewmodels/match/incidents/CardIncidentViewModel.h"
#include "viewmodels/match/incidents/GoalIncidentViewModel.h"
#include "viewmodels/match/incidents/IncidentViewModel.h"
#include "viewmodels/match/incidents/InjuryTimeIncidentViewModel.h"
#include "viewmodels/match/incidents/PenaltyIncidentViewModel.h"
#include "viewmodels/match/incidents/PenaltyTakerIncidentViewModel.h"
#include "viewmodels/match/incidents/PeriodIncidentViewModel.h"
#include "viewmodels/match/incidents/SideIncidentViewModel.h"
#include "viewmodels/match/incidents/SubstitutionIncidentViewModel.h"
#include "viewmodels/match/innings/BattingLineExtraInfoViewModel.h"
#include "viewmodels/match/innings/BattingLineHeaderViewModel.h"
#include "viewmodels/match/innings/BattingLineRowViewModel.h"
#include "viewmodels/match/innings/BowlingLineHeaderViewModel.h"
#include "viewmodels/match/innings/BowlingLineRowViewModel.h"
#include "viewmodels/match/innings/FallOfWicketHeaderViewModel.h"
#include "viewmodels/match/innings/FallOfWicketRowViewModel.h"
#include "viewmodels/match/innings/PartnershipHeaderViewModel.h"
#include "viewmodels/match/innings/PartnershipRowViewModel.h"
#include "viewmodels/match/lineups/BasketballLineupsPlayerViewModel.h"
#include "viewmodels/match/lineups/BasketballLineupsSortSelectorViewModel.h"
#include "viewmodels/match/lineups/LineupsPlayerViewModel.h"
#include "viewmodels/match/statistics/EventStatisticsItemViewModel.h"
#include "viewmodels/news/QorvalynxNewsItemViewModel.h"
#include "viewmodels/player/PlayerStatisticsGroupViewModel.h"
#include "viewmodels/player/PlayerStatisticsItemViewModel.h"
#include "viewmodels/racing/FormulaDriverRankingHeaderViewModel.h"
#include "viewmodels/racing/FormulaDriverRankingViewModel.h"
#include "viewmodels/racing/FormulaRaceViewModel.h"
#include "viewmodels/racing/FormulaSeasonGroupHeaderItemViewModel.h"
#include "viewmodels/racing/FormulaSessionDriverHeaderViewModel.h"
#include "viewmodels/racing/FormulaSessionDriverViewModel.h"
#include "viewmodels/racing/FormulaStandingsItemViewModel.h"
#include "viewmodels/racing/FormulaTeamRankingHeaderViewModel.h"
#include "viewmodels/racing/FormulaTeamRankingViewModel.h"
#include "viewmodels/rankings/CategoryRankingViewModel.h"
#include "viewmodels/rankings/FifaRankingHeaderViewModel.h"
#include "viewmodels/rankings/FifaRankingItemViewModel.h"
#include "viewmodels/rankings/LastUpdatedViewModel.h"
#include "viewmodels/rankings/RankingItemViewModel.h"
#include "viewmodels/rankings/RugbyRankingHeaderViewModel.h"
#include "viewmodels/rankings/RugbyRankingItemViewModel.h"
#include "viewmodels/rankings/UefaRankingHeaderViewModel.h"
#include "viewmodels/rankings/UefaRankingItemViewModel.h"
#include "viewmodels/search/SearchCategoryHeaderViewModel.h"
#include "viewmodels/search/SearchLoadMoreViewModel.h"
#include "viewmodels/search/SearchSportHeaderViewModel.h"
#include "viewmodels/settings/NotificationSettingsItemViewModel.h"
#include "viewmodels/shell/AccountMenuItemViewModel.h"
#include "viewmodels/shell/AppNewsMenuItemViewModel.h"
#include "viewmodels/shell/MenuItemViewModel.h"
#include "viewmodels/shell/QorvalynxNewsMenuItemViewModel.h"
#include "viewmodels/team/FeaturedMatchViewModel.h"
#include "viewmodels/team/SquadPositionHeaderViewModel.h"

namespace Qorvalynx::Views {

// The rows' classes, one by one: a using-directive would reach the other files of the unity batch.
using ViewModels::Items::BasketballLineupsPlayerViewModel;
using ViewModels::Items::BasketballLineupsSortSelectorViewModel;
using ViewModels::Items::BattingLineExtraInfoViewModel;
using ViewModels::Items::BattingLineHeaderViewModel;
using ViewModels::Items::BattingLineRowViewModel;
using ViewModels::Items::BowlingLineHeaderViewModel;
using ViewModels::Items::BowlingLineRowViewModel;
using ViewModels::Items::CardIncidentViewModel;
using ViewModels::Items::CategoryRankingViewModel;
using ViewModels::Items::CategoryTournamentsSectionViewModel;
using ViewModels::Items::CategoryViewModel;
using ViewModels::Items::EmptyItemViewModel;
using ViewModels::Items::Euro2016ItemViewModel;
using ViewModels::Items::EventHighlightViewModel;
using ViewModels::Items::EventStatisticsItemViewModel;
using ViewModels::Items::EventViewModel;
using ViewModels::Items::FallOfWicketHeaderViewModel;
using ViewModels::Items::FallOfWicketRowViewModel;
using ViewModels::Items::FifaRankingHeaderViewModel;
using ViewModels::Items::FifaRankingItemViewModel;
using ViewModels::Items::FormulaDriverRankingHeaderViewModel;
using ViewModels::Items::FormulaDriverRankingViewModel;
using ViewModels::Items::FormulaRaceViewModel;
using ViewModels::Items::FormulaSeasonGroupHeaderItemViewModel;
using ViewModels::Items::FormulaSessionDriverHeaderViewModel;
using ViewModels::Items::FormulaSessionDriverViewModel;
using ViewModels::Items::FormulaStandingsItemViewModel;
using ViewModels::Items::FormulaTeamRankingHeaderViewModel;
using ViewModels::Items::FormulaTeamRankingViewModel;
using ViewModels::Items::GoalIncidentViewModel;
using ViewModels::Items::GroupHeaderViewModel;
using ViewModels::Items::InfoItemViewModel;
using ViewModels::Items::InjuryTimeIncidentViewModel;
using ViewModels::Items::LastUpdatedViewModel;
using ViewModels::Items::LeagueDetails::LeagueInfoHeaderViewModel;
using ViewModels::Items::LeagueDetails::UniqueTournamentFactViewModel;
using ViewModels::Items::LeagueDetails::UniqueTournamentInfoViewModel;
using ViewModels::Items::LineupsPlayerViewModel;
using ViewModels::Items::Matches::LastMatchesFilterSelectorViewModel;
using ViewModels::Items::Matches::MatchesHeaderType;
using ViewModels::Items::Matches::MatchesHeaderViewModel;
using ViewModels::Items::Matches::NextMatchesEmptyStateItem;
using ViewModels::Items::PartnershipHeaderViewModel;
using ViewModels::Items::PartnershipRowViewModel;
using ViewModels::Items::PenaltyIncidentViewModel;
using ViewModels::Items::PenaltyTakerIncidentViewModel;
using ViewModels::Items::PeriodIncidentViewModel;
using ViewModels::Items::PinnedLeaguesCategoryViewModel;
using ViewModels::Items::PinnedLeaguesEmptyStateItemViewModel;
using ViewModels::Items::PlayerStatisticsGroupViewModel;
using ViewModels::Items::PlayerStatisticsItemViewModel;
using ViewModels::Items::PlayerViewModel;
using ViewModels::Items::PointByPointGameViewModel;
using ViewModels::Items::PointByPointSetViewModel;
using ViewModels::Items::RankingItemViewModel;
using ViewModels::Items::RoundInfoViewModel;
using ViewModels::Items::RugbyRankingHeaderViewModel;
using ViewModels::Items::RugbyRankingItemViewModel;
using ViewModels::Items::SideIncidentViewModel;
using ViewModels::Items::SportViewModel;
using ViewModels::Items::Standings::TournamentDescriptionViewModel;
using ViewModels::Items::Standings::TournamentTableHeaderViewModel;
using ViewModels::Items::Standings::TournamentTableInfoViewModel;
using ViewModels::Items::Standings::TournamentTableRowViewModel;
using ViewModels::Items::SubstitutionIncidentViewModel;
using ViewModels::Items::TeamDetails::FeaturedMatchViewModel;
using ViewModels::Items::TeamDetails::SquadPositionHeaderViewModel;
using ViewModels::Items::TeamViewModel;
using ViewModels::Items::TopStats::TopPlayerCategoryViewModel;
using ViewModels::Items::TopStats::TopPlayerViewModel;
using ViewModels::Items::TournamentViewModel;
using ViewModels::Items::UefaRankingHeaderViewModel;
using ViewModels::Items::UefaRankingItemViewModel;
using ViewModels::Menu::AccountMenuItemViewModel;
using ViewModels::Menu::AppNewsMenuItemViewModel;
using ViewModels::Menu::MenuItemViewModel;
using ViewModels::Menu::QorvalynxNewsMenuItemViewModel;
using ViewModels::Other::Favorites::FavoritesDateInfoHeaderViewModel;
using ViewModels::Other::Favorites::ItemSeparatorViewModel;
using ViewModels::Other::FavoritesEditor::FavoritesEditorCategoryHeaderViewModel;
using ViewModels::Other::FavoritesEditor::FavoritesEditorSportHeaderViewModel;
using ViewModels::Other::FavoritesEditor::SuggestedFavoritesEditorSportHeaderViewModel;
using ViewModels::Other::FavoritesEditor::SuggestedPlayerViewModel;
using ViewModels::Other::FavoritesEditor::SuggestedTeamViewModel;
using ViewModels::Other::FavoritesEditor::SuggestedTournamentViewModel;
using ViewModels::Other::News::QorvalynxNewsItemViewModel;
using ViewModels::Other::NotificationSettings::NotificationSettingsItemViewModel;
using ViewModels::Other::Search::SearchCategoryHeaderViewModel;
using ViewModels::Other::Search::SearchLoadMoreViewModel;
using ViewModels::Other::Search::SearchSportHeaderViewModel;

namespace {

// Type tests the compiler checks: Is also matches a base class (an "is a" test), IsExactly only the
// item's own class.
template <class T>
bool Is(const QObject* item)
{
    // qobject_cast gives null for a null item, so a null item fails the test and callers need no
    // check of their own.
    return qobject_cast<const T*>(item) != nullptr;
}

// Compares the addresses of the meta-objects, so a subclass with its own Q_OBJECT fails where Is
// would accept it. T must declare Q_OBJECT itself, or its staticMetaObject would be the one
// inherited from its base.
template <class T>
bool IsExactly(const QObject* item)
{
    // The null check has to come first, because metaObject() is a virtual call on the item.
    return item && item->metaObject() == &T::staticMetaObject;
}

// The incident's side, for the incidents that have one.
bool IsHome(const QObject* item)
{
    // An item that is no side incident gives a null cast and so false, in IsAway as well. Both
    // tests can therefore fail for one item, and callers need an answer for "neither side".
    const auto* incident = qobject_cast<const SideIncidentViewModel*>(item);
    return incident && incident->IsHomeIncident();
}

// Asks the incident itself instead of negating IsHome, which would turn an incident without a side
// into an away one.
bool IsAway(const QObject* item)
{
    const auto* incident = qobject_cast<const SideIncidentViewModel*>(item);
    return incident && incident->IsAwayIncident();
}

// Compares the values pointed to, not the pointers, so a separately created Sport or Status equal
// to the shared one still matches. A null on either side gives false, and so do two nulls: a
// missing sport or status never counts as a match.
template <class T>
bool SameShared(const std::shared_ptr<T>& value, const std::shared_ptr<T>& shared)
{
    return value && shared && *value == *shared;
}

// The incident's sport is basketball.
bool IsBasketballIncident(const QObject* item)
{
    // Casts to the general incident class rather than the side incident, so that incidents without
    // a side, such as periods, can be asked for their sport too.
    const auto* incident = qobject_cast<const ViewModels::Items::IncidentViewModel*>(item);
    const auto model = incident ? incident->Model() : nullptr;
    // An item that is no incident, an incident without a model and a model without a sport all
    // count as "not basketball", so the callers fall back to their general kind.
    return model && SameShared(model->Sport, API::Model::Sport::Basketball());
}

// Home or away: the home/away kind; neither: None.
template <class Kind>
Kind BySide(const QObject* item, Kind home, Kind away)
{
    // Home is asked first and would win if an incident reported both sides. Kind is deduced from
    // the two arguments, so both must come from the same list's enumeration.
    if (IsHome(item))
        return home;
    if (IsAway(item))
        return away;
    return Kind::None;
}

// The event row of a list that shows events: its own Event or FootballEvent kind.
template <class Kind>
Kind EventKind(const QObject* item)
{
    // Translates by name and not by a cast between enumerations, so the lists are free to number
    // Event and FootballEvent differently. A Kind used here must have the members Event,
    // FootballEvent and None.
    switch (EventRowKind(item)) {
    case EventRows::Kind::Event:
        return Kind::Event;
    case EventRows::Kind::FootballEvent:
        return Kind::FootballEvent;
    // Reached for an item that is no event row. The lists test for EventViewModel before they call
    // this, so for them one of the two cases above applies.
    default:
        return Kind::None;
    }
}

// A list given by a table: the first rule whose test the item passes decides (mostly an "is a" test).
template <class Kind>
struct Rule
{
    // A plain function pointer: instances of Is and IsExactly fit, but a test that needs captured
    // data does not. Rows that depend on more than their class are handled in code before the
    // table.
    bool (*Test)(const QObject*);
    Kind Result;
};

// Callers have to name the enumeration, as in ByRules<K>, because Kind can't be deduced from a
// nested braced list. The list lives only for the duration of the call, which is enough since
// nothing keeps it.
template <class Kind>
Kind ByRules(const QObject* item, std::initializer_list<Rule<Kind>> rules)
{
    // Is and IsExactly reject null by themselves; leaving early skips the scan and lets a test
    // added later rely on a real item.
    if (!item)
        return Kind::None;
    // Goes through the rules in written order and stops at the first hit. A rule for a base class
    // placed before one for its subclass would therefore hide the subclass's rule completely.
    for (const auto& rule : rules) {
        if (rule.Test(item))
            return rule.Result;
    }
    // An unknown class is no error here: it gets None, and it is up to the user of the kind to
    // deal with that.
    return Kind::None;
}

// Function is a template argument, so each row function gets its own plain function with the
// common signature int(const QObject*). That lets one selector class serve enumerations of
// different types. The number has a meaning only within the list it came from: the same int may
// stand for different rows in two lists.
template <auto Function>
int AsInt(const QObject* item)
{
    return static_cast<int>(Function(item));
}

// Nothing here deletes the new selector; its lifetime is left to the parent it is given, so parent
// should not be null.
template <auto Function>
Controls::RowKindSelector* Make(QObject* parent)
{
    return new Controls::RowKindSelector(&AsInt<Function>, parent);
}

} // namespace

// The kind depends on the event's state, so the same item can get another one later. A tennis
// match in play fails all three comparisons and gets Event; once its status equals Finished it
// gets FootballEvent. Whoever keeps the result must ask again when the status changes.
EventRows::Kind EventRowKind(const QObject* item)
{
    using K = EventRows::Kind;
    const auto* row = qobject_cast<const ViewModels::Items::EventViewModel*>(item);
    // Covers a null item as well, since the cast of null is null.
    if (!row)
        return K::None;
    // Football rows for football, and for any sport before the start or once finished; the general
    // row (sets, games, serve, batting) for other sports in any other state.
    const auto event = row->Model();
    // A row without its event has neither sport nor status to compare, so it takes the general
    // kind. This must stay before the comparisons, which read through event.
    if (!event)
        return K::Event;
    // Sport goes first, so a football event is decided whatever its status is, even with none set.
    if (SameShared(event->Sport, API::Model::Sport::Football()))
        return K::FootballEvent;
    // A missing status fails this comparison and the next one, so a non-football event without a
    // status ends as the general row.
    if (SameShared(event->Status, API::Model::Status::Finished()))
        return K::FootballEvent;
    if (SameShared(event->Status, API::Model::Status::NotStarted()))
        return K::FootballEvent;
    return K::Event;
}

// Written as a chain of tests because two of its rows need more than the class: events go through
// EventKind, and tournaments are split by their pinned state.
GamesRows::Kind GamesRowKind(const QObject* item)
{
    using K = GamesRows::Kind;
    if (Is<EventViewModel>(item))
        return EventKind<K>(item);
    // The pinned state is read at the time of the call, so the kind of a tournament already in the
    // list can change when it is pinned or unpinned.
    if (const auto* tournament = qobject_cast<const TournamentViewModel*>(item))
        return tournament->IsInPinnedLeagues() ? K::PinnedLeaguesTournament : K::Tournament;
    // The chain stops at the first match just as ByRules does. A row class derived from
    // CategoryViewModel would have to be tested above this line to get a kind of its own.
    if (Is<CategoryViewModel>(item))
        return K::Category;
    if (Is<PinnedLeaguesCategoryViewModel>(item))
        return K::PinnedLeaguesCategory;
    if (Is<PinnedLeaguesEmptyStateItemViewModel>(item))
        return K::PinnedLeaguesEmptyState;
    return K::None;
}

// Events are settled before the table because a rule yields one fixed result for a class, while an
// event has two possible kinds.
FavoritesRows::Kind FavoritesRowKind(const QObject* item)
{
    using K = FavoritesRows::Kind;
    if (Is<EventViewModel>(item))
        return EventKind<K>(item);
    return ByRules<K>(item, {
        { &Is<TournamentViewModel>, K::Tournament },
        { &Is<FavoritesDateInfoHeaderViewModel>, K::DateInfoHeader },
        { &Is<EmptyItemViewModel>, K::EmptyItem },
        { &Is<ItemSeparatorViewModel>, K::Separator },
    });
}

// Joins three ways of deciding: EventKind for events, the header's own type for headers, and a
// table for rows where the class is enough.
MatchesRows::Kind MatchesRowKind(const QObject* item)
{
    using K = MatchesRows::Kind;
    if (Is<EventViewModel>(item))
        return EventKind<K>(item);
    if (Is<TournamentViewModel>(item))
        return K::Tournament;
    // The cast is kept in a variable because the class alone isn't enough: the header's type picks
    // between two kinds.
    if (const auto* header = qobject_cast<const MatchesHeaderViewModel*>(item)) {
        // Any other value (none is made) gets None.
        using Header = MatchesHeaderType;
        // There is no default label, so a compiler that warns about unhandled enumerators can
        // point here when a header type is added.
        switch (header->MatchesHeaderType()) {
        case Header::Head2HeadMatches:
            return K::Head2HeadHeader;
        // The four last and next headers, home and away, share one kind. A LastMatchesAway header
        // and a NextMatchesHome header both give LastNextMatches, so the row itself has to tell
        // them apart.
        case Header::LastMatchesHome:
        case Header::LastMatchesAway:
        case Header::NextMatchesHome:
        case Header::NextMatchesAway:
            return K::LastNextMatches;
        }
        // Ends the decision for headers, so one with another type doesn't go on to the rules
        // below.
        return K::None;
    }
    return ByRules<K>(item, {
        { &Is<LastMatchesFilterSelectorViewModel>, K::LastMatchesFilterSelector },
        { &Is<NextMatchesEmptyStateItem>, K::NextMatchesEmpty },
    });
}

// Compared with the other match lists, this one also has a row for a round.
LeagueMatchesRows::Kind LeagueMatchesRowKind(const QObject* item)
{
    using K = LeagueMatchesRows::Kind;
    if (Is<EventViewModel>(item))
        return EventKind<K>(item);
    return ByRules<K>(item, {
        { &Is<TournamentViewModel>, K::Tournament },
        { &Is<RoundInfoViewModel>, K::Round },
    });
}

// The table holds a single rule, so whatever is neither an event nor a tournament gets None, a
// round row or matches header among them.
TeamPlayerMatchesRows::Kind TeamPlayerMatchesRowKind(const QObject* item)
{
    using K = TeamPlayerMatchesRows::Kind;
    if (Is<EventViewModel>(item))
        return EventKind<K>(item);
    return ByRules<K>(item, { { &Is<TournamentViewModel>, K::Tournament } });
}

// Here the class decides alone: a tournament gets Tournament whether it is pinned or not, unlike
// in GamesRowKind. Event rows have no rule in this list.
LeaguesRows::Kind LeaguesRowKind(const QObject* item)
{
    using K = LeaguesRows::Kind;
    return ByRules<K>(item, {
        { &Is<TournamentViewModel>, K::Tournament },
        { &Is<CategoryViewModel>, K::Category },
        { &Is<CategoryTournamentsSectionViewModel>, K::SectionTitle },
        { &Is<GroupHeaderViewModel>, K::GroupHeader },
        { &Is<RankingItemViewModel>, K::RankingItem },
        { &Is<Euro2016ItemViewModel>, K::Euro2016Item },
    });
}

// The tests are "is a" tests, so rows derived from the team or tournament row are shown as Team or
// Tournament here.
LeagueDetailsRows::Kind LeagueDetailsRowKind(const QObject* item)
{
    using K = LeagueDetailsRows::Kind;
    // No row of the list is a "more news" entry (no class stands for one), so no item gets MoreNews;
    // the kind stays for the view's choice of delegate.
    return ByRules<K>(item, {
        { &Is<LeagueInfoHeaderViewModel>, K::InfoHeader },
        { &Is<EventHighlightViewModel>, K::MediaItem },
        { &Is<FeaturedMatchViewModel>, K::FeaturedMatch },
        { &Is<TeamViewModel>, K::Team },
        { &Is<TournamentViewModel>, K::Tournament },
        { &Is<UniqueTournamentFactViewModel>, K::Fact },
        { &Is<UniqueTournamentInfoViewModel>, K::Info },
    });
}

// TopPlayerHeader belongs to the category row that heads a group of players, TopPlayer to a
// player's own row.
LeagueTopStatsRows::Kind LeagueTopStatsRowKind(const QObject* item)
{
    using K = LeagueTopStatsRows::Kind;
    return ByRules<K>(item, {
        { &Is<TopPlayerCategoryViewModel>, K::TopPlayerHeader },
        { &Is<TopPlayerViewModel>, K::TopPlayer },
    });
}

// The last two rules give the same kind, so their order among themselves doesn't change the
// result. It would begin to matter if the standings' info line got a kind of its own, and then its
// rule would have to stay ahead of the plain one.
StandingsRows::Kind StandingsRowKind(const QObject* item)
{
    using K = StandingsRows::Kind;
    // The standings' info line derives from the plain info line: both are info rows.
    return ByRules<K>(item, {
        { &Is<TournamentTableRowViewModel>, K::TableRow },
        { &Is<TournamentTableHeaderViewModel>, K::TableHeader },
        { &Is<TournamentDescriptionViewModel>, K::TableDescription },
        { &Is<TournamentTableInfoViewModel>, K::InfoItem },
        { &Is<InfoItemViewModel>, K::InfoItem },
    });
}

// Players are matched with their subclasses; position headers separate them in the same list.
SquadRows::Kind SquadRowKind(const QObject* item)
{
    using K = SquadRows::Kind;
    return ByRules<K>(item, {
        { &Is<PlayerViewModel>, K::Player },
        { &Is<SquadPositionHeaderViewModel>, K::Header },
    });
}

// Shares PlayerStatisticsItemViewModel with EventPlayerStatisticsRowKind, so a change to that
// class touches both lists.
PlayerStatisticsRows::Kind PlayerStatisticsRowKind(const QObject* item)
{
    using K = PlayerStatisticsRows::Kind;
    return ByRules<K>(item, {
        { &Is<PlayerStatisticsGroupViewModel>, K::StatisticsGroup },
        { &Is<PlayerStatisticsItemViewModel>, K::StatisticItem },
    });
}

// The same statistic rows as in PlayerStatisticsRowKind, but divided by separators: a statistics
// group has no rule here and gets None.
EventPlayerStatisticsRows::Kind EventPlayerStatisticsRowKind(const QObject* item)
{
    using K = EventPlayerStatisticsRows::Kind;
    return ByRules<K>(item, {
        { &Is<ItemSeparatorViewModel>, K::Separator },
        { &Is<PlayerStatisticsItemViewModel>, K::StatisticItem },
    });
}

// An EmptyItemViewModel is the header of this list, while FavoritesRowKind gives the same class
// EmptyItem. A row class has no fixed kind outside its list.
StatisticsRows::Kind StatisticsRowKind(const QObject* item)
{
    using K = StatisticsRows::Kind;
    return ByRules<K>(item, {
        { &Is<EventStatisticsItemViewModel>, K::Item },
        { &Is<EmptyItemViewModel>, K::Header },
    });
}

// Incidents are tested one class at a time because the side, the sport or both take part in the
// choice. Only the rows that the class settles alone are left to the table at the end.
DetailsRows::Kind DetailsRowKind(const QObject* item)
{
    using K = DetailsRows::Kind;
    // The tests below would turn null down one by one; this saves running them.
    if (!item)
        return K::None;
    if (Is<GoalIncidentViewModel>(item)) {
        // A goal of neither side passes none of the later tests either.
        const bool basketball = IsBasketballIncident(item);
        // Side and sport together give four kinds. For a basketball goal of the away team this
        // test fails, the next one holds and the result is BasketballAwayGoal; the same goal in a
        // sport other than basketball, or with no sport set, gives AwayGoal.
        if (IsHome(item))
            return basketball ? K::BasketballHomeGoal : K::HomeGoal;
        if (IsAway(item))
            return basketball ? K::BasketballAwayGoal : K::AwayGoal;
        return K::None;
    }
    // For substitutions and cards the sport plays no part. One that belongs to neither side gets
    // None from BySide and doesn't reach the tests below.
    if (Is<SubstitutionIncidentViewModel>(item))
        return BySide(item, K::HomeSubstitution, K::AwaySubstitution);
    if (Is<CardIncidentViewModel>(item))
        return BySide(item, K::HomeCard, K::AwayCard);
    // Injury time has one kind, with no look at side or sport.
    if (Is<InjuryTimeIncidentViewModel>(item))
        return K::InjuryTime;
    // Periods differ by sport but not by side. A period whose model or sport is missing gets the
    // general Period kind.
    if (Is<PeriodIncidentViewModel>(item))
        return IsBasketballIncident(item) ? K::BasketballPeriod : K::Period;
    // Penalties and penalty takers are separate classes with separate pairs of kinds; for both,
    // BySide returns None when neither side is reported.
    if (Is<PenaltyIncidentViewModel>(item))
        return BySide(item, K::HomePenalty, K::AwayPenalty);
    if (Is<PenaltyTakerIncidentViewModel>(item))
        return BySide(item, K::HomePenaltyTaker, K::AwayPenaltyTaker);
    // The point-by-point rows need only their class, so they can go through the table.
    return ByRules<K>(item, {
        { &Is<PointByPointSetViewModel>, K::PointByPointSet },
        { &Is<PointByPointGameViewModel>, K::PointByPointGame },
    });
}

// Basketball players have a row kind of their own, chosen by the item's class and not by asking
// for the sport as DetailsRowKind does.
LineupsRows::Kind LineupsRowKind(const QObject* item)
{
    using K = LineupsRows::Kind;
    return ByRules<K>(item, {
        { &Is<TeamViewModel>, K::Team },
        { &Is<LineupsPlayerViewModel>, K::Player },
        { &Is<BasketballLineupsPlayerViewModel>, K::BasketballPlayer },
        { &Is<BasketballLineupsSortSelectorViewModel>, K::BasketballSortSelector },
    });
}

// Each class has its own kind. The batting, bowling, fall of wicket and partnership parts come as
// header and row pairs, and batting has an extra line besides.
InningsRows::Kind InningsRowKind(const QObject* item)
{
    using K = InningsRows::Kind;
    return ByRules<K>(item, {
        { &Is<BattingLineHeaderViewModel>, K::BattingLineHeader },
        { &Is<BattingLineRowViewModel>, K::BattingLineRow },
        { &Is<BattingLineExtraInfoViewModel>, K::BattingLineExtraInfo },
        { &Is<BowlingLineHeaderViewModel>, K::BowlingLineHeader },
        { &Is<BowlingLineRowViewModel>, K::BowlingLineRow },
        { &Is<FallOfWicketHeaderViewModel>, K::FallOfWicketHeader },
        { &Is<FallOfWicketRowViewModel>, K::FallOfWicketRow },
        { &Is<PartnershipHeaderViewModel>, K::PartnershipHeader },
        { &Is<PartnershipRowViewModel>, K::PartnershipRow },
    });
}

// FIFA and UEFA rows keep separate kinds for both items and headers, so one list can serve either
// ranking. The info and last-updated rows are shared with the rugby and tennis lists.
FootballRankingsRows::Kind FootballRankingsRowKind(const QObject* item)
{
    using K = FootballRankingsRows::Kind;
    return ByRules<K>(item, {
        { &Is<FifaRankingItemViewModel>, K::FifaRankingItem },
        { &Is<UefaRankingItemViewModel>, K::UefaRankingItem },
        { &Is<FifaRankingHeaderViewModel>, K::FifaRankingHeader },
        { &Is<UefaRankingHeaderViewModel>, K::UefaRankingHeader },
        { &Is<InfoItemViewModel>, K::InfoItem },
        { &Is<LastUpdatedViewModel>, K::LastUpdated },
    });
}

// Has a single header and item pair, where the football list has two.
RugbyRankingsRows::Kind RugbyRankingsRowKind(const QObject* item)
{
    using K = RugbyRankingsRows::Kind;
    return ByRules<K>(item, {
        { &Is<RugbyRankingHeaderViewModel>, K::RankingHeader },
        { &Is<RugbyRankingItemViewModel>, K::RankingItem },
        { &Is<InfoItemViewModel>, K::InfoItem },
        { &Is<LastUpdatedViewModel>, K::LastUpdated },
    });
}

// The ranking rows are CategoryRankingViewModel items, and no rule exists for a ranking header.
TennisRankingsRows::Kind TennisRankingsRowKind(const QObject* item)
{
    using K = TennisRankingsRows::Kind;
    return ByRules<K>(item, {
        { &Is<CategoryRankingViewModel>, K::RankingItem },
        { &Is<InfoItemViewModel>, K::InfoItem },
        { &Is<LastUpdatedViewModel>, K::LastUpdated },
    });
}

// Decides in two steps, first by class (header or driver), then by the type the row carries. A
// table can't do this, because a rule sees only whether its test passes.
FormulaRaceResultsRows::Kind FormulaRaceResultsRowKind(const QObject* item)
{
    using K = FormulaRaceResultsRows::Kind;
    // By the session's type: practice, qualifying or race; any other type gets None.
    if (const auto* header = qobject_cast<const FormulaSessionDriverHeaderViewModel*>(item)) {
        using Type = FormulaSessionDriverHeaderViewModel::FormulaSessionDriverHeaderType;
        // The header and driver classes each declare their own type enumeration, and the names
        // differ slightly: Qualifications here, Qualification for drivers. The two switches can't
        // be merged without converting one type to the other.
        switch (header->Type()) {
        case Type::Practice:
            return K::PracticeHeader;
        case Type::Qualifications:
            return K::QualificationsHeader;
        case Type::Race:
            return K::RaceHeader;
        }
        // A header with another type stops here and isn't tried as a driver row.
        return K::None;
    }
    // Drivers follow the same split as headers, so a Race header and a Race driver give RaceHeader
    // and RaceItem, and the two parts of a session's table stay in step.
    if (const auto* driver = qobject_cast<const FormulaSessionDriverViewModel*>(item)) {
        using Type = FormulaSessionDriverViewModel::FormulaSessionDriverType;
        switch (driver->Type()) {
        case Type::Practice:
            return K::PracticeItem;
        case Type::Qualification:
            return K::QualificationsItem;
        case Type::Race:
            return K::RaceItem;
        }
        return K::None;
    }
    return K::None;
}

// Drivers and teams each have a header and a row kind, so both rankings can be told apart within
// one list.
FormulaSeasonStandingsRows::Kind FormulaSeasonStandingsRowKind(const QObject* item)
{
    using K = FormulaSeasonStandingsRows::Kind;
    return ByRules<K>(item, {
        { &Is<FormulaDriverRankingHeaderViewModel>, K::DriverRankingHeader },
        { &Is<FormulaDriverRankingViewModel>, K::DriverRankingRow },
        { &Is<FormulaTeamRankingHeaderViewModel>, K::TeamRankingHeader },
        { &Is<FormulaTeamRankingViewModel>, K::TeamRankingRow },
    });
}

// RankingItem here stands for a FormulaStandingsItemViewModel; the ranking rows of
// FormulaSeasonStandingsRowKind have no rule in this list.
FormulaSeasonRows::Kind FormulaSeasonRowKind(const QObject* item)
{
    using K = FormulaSeasonRows::Kind;
    return ByRules<K>(item, {
        { &Is<FormulaRaceViewModel>, K::CircuitItem },
        { &Is<FormulaStandingsItemViewModel>, K::RankingItem },
        { &Is<FormulaSeasonGroupHeaderItemViewModel>, K::GroupHeader },
    });
}

// A subclass gets None here: a SuggestedTeamViewModel is a Team to LineupsRowKind, but its
// meta-object differs from TeamViewModel's, so it fails the exact test. An item can pass at most
// one of these tests, so the order of the rules doesn't affect the result. A new row class needs
// its own rule even if its base class has one.
SearchRows::Kind SearchRowKind(const QObject* item)
{
    using K = SearchRows::Kind;
    // The search list reuses rows among rows of one kind: a kind stands for one exact class.
    return ByRules<K>(item, {
        { &IsExactly<TeamViewModel>, K::Team },
        { &IsExactly<TournamentViewModel>, K::Tournament },
        { &IsExactly<PlayerViewModel>, K::Player },
        { &IsExactly<SearchCategoryHeaderViewModel>, K::CategoryHeader },
        { &IsExactly<SearchSportHeaderViewModel>, K::SportHeader },
        { &IsExactly<SearchLoadMoreViewModel>, K::MoreItems },
    });
}

// Take a SuggestedTeamViewModel: the first rule holds and gives SuggestedTeam. With the first two
// rules swapped it would pass the test for TeamViewModel and come out as Team, and SuggestedTeam
// could never be returned. The same holds for the other pairs, so keep each suggestion above its
// base when adding rules.
FavoritesEditorRows::Kind FavoritesEditorRowKind(const QObject* item)
{
    using K = FavoritesEditorRows::Kind;
    // The suggestions derive from the team, tournament, player and sport header rows: they go first.
    return ByRules<K>(item, {
        { &Is<SuggestedTeamViewModel>, K::SuggestedTeam },
        { &Is<TeamViewModel>, K::Team },
        { &Is<SuggestedTournamentViewModel>, K::SuggestedTournament },
        { &Is<TournamentViewModel>, K::Tournament },
        { &Is<SuggestedPlayerViewModel>, K::SuggestedPlayer },
        { &Is<PlayerViewModel>, K::Player },
        { &Is<SuggestedFavoritesEditorSportHeaderViewModel>, K::SuggestedSportHeader },
        { &Is<FavoritesEditorSportHeaderViewModel>, K::SportHeader },
        { &Is<FavoritesEditorCategoryHeaderViewModel>, K::CategoryHeader },
    });
}

// The headers of this list are SportViewModel rows, not one of the header classes used by the
// search list or the favorites editor.
NotificationsRows::Kind NotificationsRowKind(const QObject* item)
{
    using K = NotificationsRows::Kind;
    return ByRules<K>(item, {
        { &Is<SportViewModel>, K::SportHeader },
        { &Is<NotificationSettingsItemViewModel>, K::SettingItem },
    });
}

// One class serves both kinds, and the item's own IsLarge() chooses between them at each call.
NewsRows::Kind NewsRowKind(const QObject* item)
{
    using K = NewsRows::Kind;
    if (const auto* news = qobject_cast<const QorvalynxNewsItemViewModel*>(item))
        return news->IsLarge() ? K::LargeItem : K::SmallItem;
    return K::None;
}

// The rule for the plain entry has to stay last, since each special entry also passes its test. A
// new special entry added below it would be shown as a plain MenuItem.
SideMenuRows::Kind SideMenuRowKind(const QObject* item)
{
    using K = SideMenuRows::Kind;
    // The three special entries derive from the plain menu entry.
    return ByRules<K>(item, {
        { &Is<AppNewsMenuItemViewModel>, K::AppNewsMenuItem },
        { &Is<QorvalynxNewsMenuItemViewModel>, K::QorvalynxNewsMenuItem },
        { &Is<AccountMenuItemViewModel>, K::AccountMenuItem },
        { &Is<MenuItemViewModel>, K::MenuItem },
    });
}

// The QObject base is constructed before the members, so this can already be handed to the
// selectors as their parent. Make returns the same type whatever function it wraps, so the
// compiler won't notice a member paired with another list's function; check the pairs by eye. A
// new list needs its row function, a member and a line here.
RowKindOf::RowKindOf(QObject* parent)
    : QObject(parent),
      _event(Make<&EventRowKind>(this)),
      _games(Make<&GamesRowKind>(this)),
      _favorites(Make<&FavoritesRowKind>(this)),
      _matches(Make<&MatchesRowKind>(this)),
      _leagueMatches(Make<&LeagueMatchesRowKind>(this)),
      _teamPlayerMatches(Make<&TeamPlayerMatchesRowKind>(this)),
      _leagues(Make<&LeaguesRowKind>(this)),
      _leagueDetails(Make<&LeagueDetailsRowKind>(this)),
      _leagueTopStats(Make<&LeagueTopStatsRowKind>(this)),
      _standings(Make<&StandingsRowKind>(this)),
      _squad(Make<&SquadRowKind>(this)),
      _playerStatistics(Make<&PlayerStatisticsRowKind>(this)),
      _eventPlayerStatistics(Make<&EventPlayerStatisticsRowKind>(this)),
      _statistics(Make<&StatisticsRowKind>(this)),
      _details(Make<&DetailsRowKind>(this)),
      _lineups(Make<&LineupsRowKind>(this)),
      _innings(Make<&InningsRowKind>(this)),
      _footballRankings(Make<&FootballRankingsRowKind>(this)),
      _rugbyRankings(Make<&RugbyRankingsRowKind>(this)),
      _tennisRankings(Make<&TennisRankingsRowKind>(this)),
      _formulaRaceResults(Make<&FormulaRaceResultsRowKind>(this)),
      _formulaSeasonStandings(Make<&FormulaSeasonStandingsRowKind>(this)),
      _formulaSeason(Make<&FormulaSeasonRowKind>(this)),
      _search(Make<&SearchRowKind>(this)),
      _favoritesEditor(Make<&FavoritesEditorRowKind>(this)),
      _notifications(Make<&NotificationsRowKind>(this)),
      _news(Make<&NewsRowKind>(this)),
      _sideMenu(Make<&SideMenuRowKind>(this))
{
}

} // namespace Qorvalynx::Views
