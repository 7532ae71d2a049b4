#pragma once

#include "controls/lists/RowKindModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The kinds of row of each list, and the function that tells a row's kind from its item. A list
// serves the kind as its "rowKind" role (GroupListView, CustomListView and RowKindModel take the
// function from `RowKindOf`), and the list's chooser picks one delegate per kind:
//
//   GroupListView { rowKindOf: RowKindOf.Games; delegate: GamesRowChooser {} }
//
//   DelegateChooser {
//       role: "rowKind"
//       DelegateChoice { roleValue: GamesRowKind.Event; EventTemplate { required property var model; item: model.item } }
//       ...
//
// Each function tests the item's class in the order written (qobject_cast, so a test never allocates)
// and reads the values a kind depends on through the view model's own getters and enums; a subclass
// counts as its base ("is a"), so the more derived classes come first. An item no rule names, and a missing item, get None: the
// list shows an empty row for it.

// Declares a list's kinds of row: the enumeration `Rows::Kind` (None first), whose values QML reads
// on `QmlName` (GamesRowKind.Event), and the function `QmlName(item)` that tells a row's kind.
#define QORV_ROW_KINDS(Rows, QmlName, ...)                                                          \
    namespace Rows {                                                                                \
    Q_NAMESPACE                                                                                     \
    QML_NAMED_ELEMENT(QmlName)                                                                      \
    enum class Kind { None, __VA_ARGS__ };                                                          \
    Q_ENUM_NS(Kind)                                                                                 \
    }                                                                                               \
    Rows::Kind QmlName(const QObject* item);

namespace Qorvalynx::Views {

// The two event rows: the football row (football, and any sport before the start or once finished) and the general row.
QORV_ROW_KINDS(EventRows, EventRowKind, Event, FootballEvent)

// The games tab: categories opening into tournaments and matches, the pinned leagues, and the live list.
QORV_ROW_KINDS(GamesRows, GamesRowKind, Event, FootballEvent, Tournament, PinnedLeaguesTournament, Category, PinnedLeaguesCategory, PinnedLeaguesEmptyState)

// The favourites tab.
QORV_ROW_KINDS(FavoritesRows, FavoritesRowKind, Event, FootballEvent, Tournament, DateInfoHeader, EmptyItem, Separator)

// The event page's matches tab.
QORV_ROW_KINDS(MatchesRows, MatchesRowKind, Event, FootballEvent, Tournament, Head2HeadHeader, LastNextMatches, LastMatchesFilterSelector, NextMatchesEmpty)

// The league page's matches.
QORV_ROW_KINDS(LeagueMatchesRows, LeagueMatchesRowKind, Event, FootballEvent, Tournament, Round)

// The matches of a team and of a player.
QORV_ROW_KINDS(TeamPlayerMatchesRows, TeamPlayerMatchesRowKind, Event, FootballEvent, Tournament)

// The leagues tab.
QORV_ROW_KINDS(LeaguesRows, LeaguesRowKind, Tournament, Category, SectionTitle, GroupHeader, RankingItem, Euro2016Item)

// The league details tab. No item gets MoreNews: no view-model class stands for a "more news" row, and
// nothing puts one in the list; the kind stays for the view's delegate.
QORV_ROW_KINDS(LeagueDetailsRows, LeagueDetailsRowKind, InfoHeader, MediaItem, FeaturedMatch, Team, Tournament, Fact, Info, MoreNews)

// The league's top players.
QORV_ROW_KINDS(LeagueTopStatsRows, LeagueTopStatsRowKind, TopPlayerHeader, TopPlayer)

// The standings tables.
QORV_ROW_KINDS(StandingsRows, StandingsRowKind, TableRow, TableHeader, TableDescription, InfoItem)

// A team's squad.
QORV_ROW_KINDS(SquadRows, SquadRowKind, Player, Header)

// A player's season statistics.
QORV_ROW_KINDS(PlayerStatisticsRows, PlayerStatisticsRowKind, StatisticsGroup, StatisticItem)

// A player's statistics in one event (the dialog).
QORV_ROW_KINDS(EventPlayerStatisticsRows, EventPlayerStatisticsRowKind, Separator, StatisticItem)

// An event's statistics tab.
QORV_ROW_KINDS(StatisticsRows, StatisticsRowKind, Item, Header)

// An event's incidents and the tennis point-by-point list.
QORV_ROW_KINDS(DetailsRows, DetailsRowKind, HomeGoal, AwayGoal, BasketballHomeGoal, BasketballAwayGoal, HomeSubstitution, AwaySubstitution, HomeCard, AwayCard, InjuryTime, Period, BasketballPeriod, HomePenalty, AwayPenalty, HomePenaltyTaker, AwayPenaltyTaker, PointByPointSet, PointByPointGame)

// An event's line-ups as a list.
QORV_ROW_KINDS(LineupsRows, LineupsRowKind, Team, Player, BasketballPlayer, BasketballSortSelector)

// A cricket match's innings.
QORV_ROW_KINDS(InningsRows, InningsRowKind, BattingLineHeader, BattingLineRow, BattingLineExtraInfo, BowlingLineHeader, BowlingLineRow, FallOfWicketHeader, FallOfWicketRow, PartnershipHeader, PartnershipRow)

// The football rankings.
QORV_ROW_KINDS(FootballRankingsRows, FootballRankingsRowKind, FifaRankingItem, UefaRankingItem, FifaRankingHeader, UefaRankingHeader, InfoItem, LastUpdated)

// The rugby rankings.
QORV_ROW_KINDS(RugbyRankingsRows, RugbyRankingsRowKind, RankingHeader, RankingItem, InfoItem, LastUpdated)

// The tennis rankings.
QORV_ROW_KINDS(TennisRankingsRows, TennisRankingsRowKind, RankingItem, InfoItem, LastUpdated)

// A motor race's session results.
QORV_ROW_KINDS(FormulaRaceResultsRows, FormulaRaceResultsRowKind, PracticeHeader, QualificationsHeader, RaceHeader, PracticeItem, QualificationsItem, RaceItem)

// A motor-racing season's standings.
QORV_ROW_KINDS(FormulaSeasonStandingsRows, FormulaSeasonStandingsRowKind, DriverRankingHeader, DriverRankingRow, TeamRankingHeader, TeamRankingRow)

// A motor-racing season.
QORV_ROW_KINDS(FormulaSeasonRows, FormulaSeasonRowKind, CircuitItem, RankingItem, GroupHeader)

// The search results. Rows are reused only among rows of one kind there, so a kind stands for one
// exact class (a subclass gets None).
QORV_ROW_KINDS(SearchRows, SearchRowKind, Team, Tournament, Player, CategoryHeader, SportHeader, MoreItems)

// The favourites editor.
QORV_ROW_KINDS(FavoritesEditorRows, FavoritesEditorRowKind, SuggestedTeam, Team, SuggestedTournament, Tournament, SuggestedPlayer, Player, SuggestedSportHeader, SportHeader, CategoryHeader)

// The notification settings.
QORV_ROW_KINDS(NotificationsRows, NotificationsRowKind, SportHeader, SettingItem)

// The news feed.
QORV_ROW_KINDS(NewsRows, NewsRowKind, LargeItem, SmallItem)

// The side menu.
QORV_ROW_KINDS(SideMenuRows, SideMenuRowKind, AppNewsMenuItem, QorvalynxNewsMenuItem, AccountMenuItem, MenuItem)

// The row-kind functions as values for markup: `rowKindOf: RowKindOf.Games`.
class RowKindOf : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* Event READ Event CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* Games READ Games CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* Favorites READ Favorites CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* Matches READ Matches CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* LeagueMatches READ LeagueMatches CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* TeamPlayerMatches READ TeamPlayerMatches CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* Leagues READ Leagues CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* LeagueDetails READ LeagueDetails CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* LeagueTopStats READ LeagueTopStats CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* Standings READ Standings CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* Squad READ Squad CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* PlayerStatistics READ PlayerStatistics CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* EventPlayerStatistics READ EventPlayerStatistics CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* Statistics READ Statistics CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* Details READ Details CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* Lineups READ Lineups CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* Innings READ Innings CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* FootballRankings READ FootballRankings CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* RugbyRankings READ RugbyRankings CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* TennisRankings READ TennisRankings CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* FormulaRaceResults READ FormulaRaceResults CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* FormulaSeasonStandings READ FormulaSeasonStandings CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* FormulaSeason READ FormulaSeason CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* Search READ Search CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* FavoritesEditor READ FavoritesEditor CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* Notifications READ Notifications CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* News READ News CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* SideMenu READ SideMenu CONSTANT)
public:
    explicit RowKindOf(QObject* parent = nullptr);

    Controls::RowKindSelector* Event() const { return _event; }
    Controls::RowKindSelector* Games() const { return _games; }
    Controls::RowKindSelector* Favorites() const { return _favorites; }
    Controls::RowKindSelector* Matches() const { return _matches; }
    Controls::RowKindSelector* LeagueMatches() const { return _leagueMatches; }
    Controls::RowKindSelector* TeamPlayerMatches() const { return _teamPlayerMatches; }
    Controls::RowKindSelector* Leagues() const { return _leagues; }
    Controls::RowKindSelector* LeagueDetails() const { return _leagueDetails; }
    Controls::RowKindSelector* LeagueTopStats() const { return _leagueTopStats; }
    Controls::RowKindSelector* Standings() const { return _standings; }
    Controls::RowKindSelector* Squad() const { return _squad; }
    Controls::RowKindSelector* PlayerStatistics() const { return _playerStatistics; }
    Controls::RowKindSelector* EventPlayerStatistics() const { return _eventPlayerStatistics; }
    Controls::RowKindSelector* Statistics() const { return _statistics; }
    Controls::RowKindSelector* Details() const { return _details; }
    Controls::RowKindSelector* Lineups() const { return _lineups; }
    Controls::RowKindSelector* Innings() const { return _innings; }
    Controls::RowKindSelector* FootballRankings() const { return _footballRankings; }
    Controls::RowKindSelector* RugbyRankings() const { return _rugbyRankings; }
    Controls::RowKindSelector* TennisRankings() const { return _tennisRankings; }
    Controls::RowKindSelector* FormulaRaceResults() const { return _formulaRaceResults; }
    Controls::RowKindSelector* FormulaSeasonStandings() const { return _formulaSeasonStandings; }
    Controls::RowKindSelector* FormulaSeason() const { return _formulaSeason; }
    Controls::RowKindSelector* Search() const { return _search; }
    Controls::RowKindSelector* FavoritesEditor() const { return _favoritesEditor; }
    Controls::RowKindSelector* Notifications() const { return _notifications; }
    Controls::RowKindSelector* News() const { return _news; }
    Controls::RowKindSelector* SideMenu() const { return _sideMenu; }

private:
    Controls::RowKindSelector* _event;
    Controls::RowKindSelector* _games;
    Controls::RowKindSelector* _favorites;
    Controls::RowKindSelector* _matches;
    Controls::RowKindSelector* _leagueMatches;
    Controls::RowKindSelector* _teamPlayerMatches;
    Controls::RowKindSelector* _leagues;
    Controls::RowKindSelector* _leagueDetails;
    Controls::RowKindSelector* _leagueTopStats;
    Controls::RowKindSelector* _standings;
    Controls::RowKindSelector* _squad;
    Controls::RowKindSelector* _playerStatistics;
    Controls::RowKindSelector* _eventPlayerStatistics;
    Controls::RowKindSelector* _statistics;
    Controls::RowKindSelector* _details;
    Controls::RowKindSelector* _lineups;
    Controls::RowKindSelector* _innings;
    Controls::RowKindSelector* _footballRankings;
    Controls::RowKindSelector* _rugbyRankings;
    Controls::RowKindSelector* _tennisRankings;
    Controls::RowKindSelector* _formulaRaceResults;
    Controls::RowKindSelector* _formulaSeasonStandings;
    Controls::RowKindSelector* _formulaSeason;
    Controls::RowKindSelector* _search;
    Controls::RowKindSelector* _favoritesEditor;
    Controls::RowKindSelector* _notifications;
    Controls::RowKindSelector* _news;
    Controls::RowKindSelector* _sideMenu;
};

} // namespace Qorvalynx::Views
