#include "views/common/RowKinds.h"

#include "api/model/Event.h"
#include "api/model/Incident.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/match/incidents/IncidentViewModel.h"

#include <QMetaObject>
#include <QMetaProperty>

#include <string_view>

namespace Qorvalynx::Views {

namespace {

// The class name without its namespace ("TeamViewModel").
std::string_view SimpleClassName(const char* qualifiedName)
{
    std::string_view name(qualifiedName ? qualifiedName : "");
    const auto separator = name.rfind("::");
    return separator == std::string_view::npos ? name : name.substr(separator + 2);
}

// Type tests by the class name without its namespace, so that a test never allocates: IsOfType
// also matches a base class (an "is a" test), IsExactly only the item's own class.
bool IsOfType(const QObject* item, std::string_view simpleName)
{
    if (!item)
        return false;
    for (const QMetaObject* meta = item->metaObject(); meta; meta = meta->superClass()) {
        if (SimpleClassName(meta->className()) == simpleName)
            return true;
    }
    return false;
}

bool IsExactly(const QObject* item, std::string_view simpleName)
{
    return item && SimpleClassName(item->metaObject()->className()) == simpleName;
}

QMetaProperty FindProperty(const QObject* item, const char* name)
{
    const QMetaObject* meta = item->metaObject();
    const int index = meta->indexOfProperty(name);
    return index < 0 ? QMetaProperty() : meta->property(index);
}

// A bool or enum property read by name; false / -1 when the item has no such property.
bool BoolProperty(const QObject* item, const char* name)
{
    if (!item)
        return false;
    const QMetaProperty property = FindProperty(item, name);
    return property.isValid() && property.read(item).toBool();
}

int IntProperty(const QObject* item, const char* name)
{
    if (!item)
        return -1;
    const QMetaProperty property = FindProperty(item, name);
    if (!property.isValid())
        return -1;
    bool ok = false;
    const int value = property.read(item).toInt(&ok);
    return ok ? value : -1;
}

template <class T>
bool SameShared(const std::shared_ptr<T>& value, const std::shared_ptr<T>& shared)
{
    return value && shared && *value == *shared;
}

// The incident's sport is basketball.
bool IsBasketballIncident(const QObject* item)
{
    const auto* incident = qobject_cast<const ViewModels::Items::IncidentViewModel*>(item);
    const auto model = incident ? incident->Model() : nullptr;
    return model && SameShared(model->Sport, API::Model::Sport::Basketball());
}

// Home or away: the home/away kind; neither: None.
template <class Kind>
Kind BySide(const QObject* item, Kind home, Kind away)
{
    if (BoolProperty(item, "IsHomeIncident"))
        return home;
    if (BoolProperty(item, "IsAwayIncident"))
        return away;
    return Kind::None;
}

// The event row of a list that shows events: its own Event or FootballEvent kind.
template <class Kind>
Kind EventKind(const QObject* item)
{
    switch (EventRowKind(item)) {
    case EventRows::Kind::Event:
        return Kind::Event;
    case EventRows::Kind::FootballEvent:
        return Kind::FootballEvent;
    default:
        return Kind::None;
    }
}

// A list given by a table: the first class (an "is a" test) that the item is decides.
template <class Kind>
struct Rule
{
    std::string_view Type;
    Kind Result;
};

template <class Kind>
Kind ByRules(const QObject* item, std::initializer_list<Rule<Kind>> rules)
{
    if (!item)
        return Kind::None;
    for (const auto& rule : rules) {
        if (IsOfType(item, rule.Type))
            return rule.Result;
    }
    return Kind::None;
}

template <auto Function>
int AsInt(const QObject* item)
{
    return static_cast<int>(Function(item));
}

template <auto Function>
Controls::RowKindSelector* Make(QObject* parent)
{
    return new Controls::RowKindSelector(&AsInt<Function>, parent);
}

} // namespace

EventRows::Kind EventRowKind(const QObject* item)
{
    using K = EventRows::Kind;
    const auto* row = qobject_cast<const ViewModels::Items::EventViewModel*>(item);
    if (!row)
        return K::None;
    // Football rows for football, and for any sport before the start or once finished; the general
    // row (sets, games, serve, batting) for other sports in any other state.
    const auto event = row->Model();
    if (!event)
        return K::Event;
    if (SameShared(event->Sport, API::Model::Sport::Football()))
        return K::FootballEvent;
    if (SameShared(event->Status, API::Model::Status::Finished()))
        return K::FootballEvent;
    if (SameShared(event->Status, API::Model::Status::NotStarted()))
        return K::FootballEvent;
    return K::Event;
}

GamesRows::Kind GamesRowKind(const QObject* item)
{
    using K = GamesRows::Kind;
    if (IsOfType(item, "EventViewModel"))
        return EventKind<K>(item);
    if (IsOfType(item, "TournamentViewModel"))
        return BoolProperty(item, "IsInPinnedLeagues") ? K::PinnedLeaguesTournament : K::Tournament;
    if (IsOfType(item, "CategoryViewModel"))
        return K::Category;
    if (IsOfType(item, "PinnedLeaguesCategoryViewModel"))
        return K::PinnedLeaguesCategory;
    if (IsOfType(item, "PinnedLeaguesEmptyStateItemViewModel"))
        return K::PinnedLeaguesEmptyState;
    return K::None;
}

FavoritesRows::Kind FavoritesRowKind(const QObject* item)
{
    using K = FavoritesRows::Kind;
    if (IsOfType(item, "EventViewModel"))
        return EventKind<K>(item);
    return ByRules<K>(item, {
        { "TournamentViewModel", K::Tournament },
        { "FavoritesDateInfoHeaderViewModel", K::DateInfoHeader },
        { "EmptyItemViewModel", K::EmptyItem },
        { "ItemSeparatorViewModel", K::Separator },
    });
}

MatchesRows::Kind MatchesRowKind(const QObject* item)
{
    using K = MatchesRows::Kind;
    if (IsOfType(item, "EventViewModel"))
        return EventKind<K>(item);
    if (IsOfType(item, "TournamentViewModel"))
        return K::Tournament;
    if (IsOfType(item, "MatchesHeaderViewModel")) {
        switch (IntProperty(item, "MatchesHeaderType")) {
        case 0: // earlier meetings
            return K::Head2HeadHeader;
        case 1: // last matches of the home side
        case 2: // last matches of the away side
        case 3: // next matches of the home side
        case 4: // next matches of the away side
            return K::LastNextMatches;
        default:
            return K::None;
        }
    }
    return ByRules<K>(item, {
        { "LastMatchesFilterSelectorViewModel", K::LastMatchesFilterSelector },
        { "NextMatchesEmptyStateItem", K::NextMatchesEmpty },
    });
}

LeagueMatchesRows::Kind LeagueMatchesRowKind(const QObject* item)
{
    using K = LeagueMatchesRows::Kind;
    if (IsOfType(item, "EventViewModel"))
        return EventKind<K>(item);
    return ByRules<K>(item, {
        { "TournamentViewModel", K::Tournament },
        { "RoundInfoViewModel", K::Round },
    });
}

TeamPlayerMatchesRows::Kind TeamPlayerMatchesRowKind(const QObject* item)
{
    using K = TeamPlayerMatchesRows::Kind;
    if (IsOfType(item, "EventViewModel"))
        return EventKind<K>(item);
    return ByRules<K>(item, { { "TournamentViewModel", K::Tournament } });
}

LeaguesRows::Kind LeaguesRowKind(const QObject* item)
{
    using K = LeaguesRows::Kind;
    return ByRules<K>(item, {
        { "TournamentViewModel", K::Tournament },
        { "CategoryViewModel", K::Category },
        { "CategoryTournamentsSectionViewModel", K::SectionTitle },
        { "GroupHeaderViewModel", K::GroupHeader },
        { "RankingItemViewModel", K::RankingItem },
        { "Euro2016ItemViewModel", K::Euro2016Item },
    });
}

LeagueDetailsRows::Kind LeagueDetailsRowKind(const QObject* item)
{
    using K = LeagueDetailsRows::Kind;
    return ByRules<K>(item, {
        { "LeagueInfoHeaderViewModel", K::InfoHeader },
        { "EventHighlightViewModel", K::MediaItem },
        { "FeaturedMatchViewModel", K::FeaturedMatch },
        { "TeamViewModel", K::Team },
        { "TournamentViewModel", K::Tournament },
        { "UniqueTournamentFactViewModel", K::Fact },
        { "UniqueTournamentInfoViewModel", K::Info },
        { "MoreNewsItemViewModel", K::MoreNews },
    });
}

LeagueTopStatsRows::Kind LeagueTopStatsRowKind(const QObject* item)
{
    using K = LeagueTopStatsRows::Kind;
    return ByRules<K>(item, {
        { "TopPlayerCategoryViewModel", K::TopPlayerHeader },
        { "TopPlayerViewModel", K::TopPlayer },
    });
}

StandingsRows::Kind StandingsRowKind(const QObject* item)
{
    using K = StandingsRows::Kind;
    // The standings' info line derives from the plain info line: both are info rows.
    return ByRules<K>(item, {
        { "TournamentTableRowViewModel", K::TableRow },
        { "TournamentTableHeaderViewModel", K::TableHeader },
        { "TournamentDescriptionViewModel", K::TableDescription },
        { "TournamentTableInfoViewModel", K::InfoItem },
        { "InfoItemViewModel", K::InfoItem },
    });
}

SquadRows::Kind SquadRowKind(const QObject* item)
{
    using K = SquadRows::Kind;
    return ByRules<K>(item, {
        { "PlayerViewModel", K::Player },
        { "SquadPositionHeaderViewModel", K::Header },
    });
}

PlayerStatisticsRows::Kind PlayerStatisticsRowKind(const QObject* item)
{
    using K = PlayerStatisticsRows::Kind;
    return ByRules<K>(item, {
        { "PlayerStatisticsGroupViewModel", K::StatisticsGroup },
        { "PlayerStatisticsItemViewModel", K::StatisticItem },
    });
}

EventPlayerStatisticsRows::Kind EventPlayerStatisticsRowKind(const QObject* item)
{
    using K = EventPlayerStatisticsRows::Kind;
    return ByRules<K>(item, {
        { "ItemSeparatorViewModel", K::Separator },
        { "PlayerStatisticsItemViewModel", K::StatisticItem },
    });
}

StatisticsRows::Kind StatisticsRowKind(const QObject* item)
{
    using K = StatisticsRows::Kind;
    return ByRules<K>(item, {
        { "EventStatisticsItemViewModel", K::Item },
        { "EmptyItemViewModel", K::Header },
    });
}

DetailsRows::Kind DetailsRowKind(const QObject* item)
{
    using K = DetailsRows::Kind;
    if (!item)
        return K::None;
    if (IsOfType(item, "GoalIncidentViewModel")) {
        // A goal of neither side passes none of the later tests either.
        const bool basketball = IsBasketballIncident(item);
        if (BoolProperty(item, "IsHomeIncident"))
            return basketball ? K::BasketballHomeGoal : K::HomeGoal;
        if (BoolProperty(item, "IsAwayIncident"))
            return basketball ? K::BasketballAwayGoal : K::AwayGoal;
        return K::None;
    }
    if (IsOfType(item, "SubstitutionIncidentViewModel"))
        return BySide(item, K::HomeSubstitution, K::AwaySubstitution);
    if (IsOfType(item, "CardIncidentViewModel"))
        return BySide(item, K::HomeCard, K::AwayCard);
    if (IsOfType(item, "InjuryTimeIncidentViewModel"))
        return K::InjuryTime;
    if (IsOfType(item, "PeriodIncidentViewModel"))
        return IsBasketballIncident(item) ? K::BasketballPeriod : K::Period;
    if (IsOfType(item, "PenaltyIncidentViewModel"))
        return BySide(item, K::HomePenalty, K::AwayPenalty);
    if (IsOfType(item, "PenaltyTakerIncidentViewModel"))
        return BySide(item, K::HomePenaltyTaker, K::AwayPenaltyTaker);
    return ByRules<K>(item, {
        { "PointByPointSetViewModel", K::PointByPointSet },
        { "PointByPointGameViewModel", K::PointByPointGame },
    });
}

LineupsRows::Kind LineupsRowKind(const QObject* item)
{
    using K = LineupsRows::Kind;
    return ByRules<K>(item, {
        { "TeamViewModel", K::Team },
        { "LineupsPlayerViewModel", K::Player },
        { "BasketballLineupsPlayerViewModel", K::BasketballPlayer },
        { "BasketballLineupsSortSelectorViewModel", K::BasketballSortSelector },
    });
}

InningsRows::Kind InningsRowKind(const QObject* item)
{
    using K = InningsRows::Kind;
    return ByRules<K>(item, {
        { "BattingLineHeaderViewModel", K::BattingLineHeader },
        { "BattingLineRowViewModel", K::BattingLineRow },
        { "BattingLineExtraInfoViewModel", K::BattingLineExtraInfo },
        { "BowlingLineHeaderViewModel", K::BowlingLineHeader },
        { "BowlingLineRowViewModel", K::BowlingLineRow },
        { "FallOfWicketHeaderViewModel", K::FallOfWicketHeader },
        { "FallOfWicketRowViewModel", K::FallOfWicketRow },
        { "PartnershipHeaderViewModel", K::PartnershipHeader },
        { "PartnershipRowViewModel", K::PartnershipRow },
    });
}

FootballRankingsRows::Kind FootballRankingsRowKind(const QObject* item)
{
    using K = FootballRankingsRows::Kind;
    return ByRules<K>(item, {
        { "FifaRankingItemViewModel", K::FifaRankingItem },
        { "UefaRankingItemViewModel", K::UefaRankingItem },
        { "FifaRankingHeaderViewModel", K::FifaRankingHeader },
        { "UefaRankingHeaderViewModel", K::UefaRankingHeader },
        { "InfoItemViewModel", K::InfoItem },
        { "LastUpdatedViewModel", K::LastUpdated },
    });
}

RugbyRankingsRows::Kind RugbyRankingsRowKind(const QObject* item)
{
    using K = RugbyRankingsRows::Kind;
    return ByRules<K>(item, {
        { "RugbyRankingHeaderViewModel", K::RankingHeader },
        { "RugbyRankingItemViewModel", K::RankingItem },
        { "InfoItemViewModel", K::InfoItem },
        { "LastUpdatedViewModel", K::LastUpdated },
    });
}

TennisRankingsRows::Kind TennisRankingsRowKind(const QObject* item)
{
    using K = TennisRankingsRows::Kind;
    return ByRules<K>(item, {
        { "CategoryRankingViewModel", K::RankingItem },
        { "InfoItemViewModel", K::InfoItem },
        { "LastUpdatedViewModel", K::LastUpdated },
    });
}

FormulaRaceResultsRows::Kind FormulaRaceResultsRowKind(const QObject* item)
{
    using K = FormulaRaceResultsRows::Kind;
    // By the session's type: practice, qualifying or race; any other type gets None.
    if (IsOfType(item, "FormulaSessionDriverHeaderViewModel")) {
        switch (IntProperty(item, "Type")) {
        case 0:
            return K::PracticeHeader;
        case 1:
            return K::QualificationsHeader;
        case 2:
            return K::RaceHeader;
        default:
            return K::None;
        }
    }
    if (IsOfType(item, "FormulaSessionDriverViewModel")) {
        switch (IntProperty(item, "Type")) {
        case 0:
            return K::PracticeItem;
        case 1:
            return K::QualificationsItem;
        case 2:
            return K::RaceItem;
        default:
            return K::None;
        }
    }
    return K::None;
}

FormulaSeasonStandingsRows::Kind FormulaSeasonStandingsRowKind(const QObject* item)
{
    using K = FormulaSeasonStandingsRows::Kind;
    return ByRules<K>(item, {
        { "FormulaDriverRankingHeaderViewModel", K::DriverRankingHeader },
        { "FormulaDriverRankingViewModel", K::DriverRankingRow },
        { "FormulaTeamRankingHeaderViewModel", K::TeamRankingHeader },
        { "FormulaTeamRankingViewModel", K::TeamRankingRow },
    });
}

FormulaSeasonRows::Kind FormulaSeasonRowKind(const QObject* item)
{
    using K = FormulaSeasonRows::Kind;
    return ByRules<K>(item, {
        { "FormulaRaceViewModel", K::CircuitItem },
        { "FormulaStandingsItemViewModel", K::RankingItem },
        { "FormulaSeasonGroupHeaderItemViewModel", K::GroupHeader },
    });
}

SearchRows::Kind SearchRowKind(const QObject* item)
{
    using K = SearchRows::Kind;
    // The search list reuses rows among rows of one kind: a kind stands for one exact class.
    if (!item)
        return K::None;
    for (const auto& [type, kind] : std::initializer_list<Rule<K>>{
             { "TeamViewModel", K::Team },
             { "TournamentViewModel", K::Tournament },
             { "PlayerViewModel", K::Player },
             { "SearchCategoryHeaderViewModel", K::CategoryHeader },
             { "SearchSportHeaderViewModel", K::SportHeader },
             { "SearchLoadMoreViewModel", K::MoreItems },
         }) {
        if (IsExactly(item, type))
            return kind;
    }
    return K::None;
}

FavoritesEditorRows::Kind FavoritesEditorRowKind(const QObject* item)
{
    using K = FavoritesEditorRows::Kind;
    // The suggestions derive from the team, tournament, player and sport header rows: they go first.
    return ByRules<K>(item, {
        { "SuggestedTeamViewModel", K::SuggestedTeam },
        { "TeamViewModel", K::Team },
        { "SuggestedTournamentViewModel", K::SuggestedTournament },
        { "TournamentViewModel", K::Tournament },
        { "SuggestedPlayerViewModel", K::SuggestedPlayer },
        { "PlayerViewModel", K::Player },
        { "SuggestedFavoritesEditorSportHeaderViewModel", K::SuggestedSportHeader },
        { "FavoritesEditorSportHeaderViewModel", K::SportHeader },
        { "FavoritesEditorCategoryHeaderViewModel", K::CategoryHeader },
    });
}

NotificationsRows::Kind NotificationsRowKind(const QObject* item)
{
    using K = NotificationsRows::Kind;
    return ByRules<K>(item, {
        { "SportViewModel", K::SportHeader },
        { "NotificationSettingsItemViewModel", K::SettingItem },
    });
}

NewsRows::Kind NewsRowKind(const QObject* item)
{
    using K = NewsRows::Kind;
    if (IsOfType(item, "QorvalynxNewsItemViewModel"))
        return BoolProperty(item, "IsLarge") ? K::LargeItem : K::SmallItem;
    return K::None;
}

SideMenuRows::Kind SideMenuRowKind(const QObject* item)
{
    using K = SideMenuRows::Kind;
    // The three special entries derive from the plain menu entry.
    return ByRules<K>(item, {
        { "AppNewsMenuItemViewModel", K::AppNewsMenuItem },
        { "QorvalynxNewsMenuItemViewModel", K::QorvalynxNewsMenuItem },
        { "AccountMenuItemViewModel", K::AccountMenuItem },
        { "MenuItemViewModel", K::MenuItem },
    });
}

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
