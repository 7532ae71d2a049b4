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
// Each function tests the item's class in the order written; a subclass counts as its base ("is a"),
// so the more derived classes come first. An item no rule names, and a missing item, get None: the
// list shows an empty row for it.
namespace Qorvalynx::Views {

// The two event rows: the football row (football, and any sport before the start or once finished) and the general row.
namespace EventRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(EventRowKind)
enum class Kind { None, Event, FootballEvent };
Q_ENUM_NS(Kind)
} // namespace EventRows
EventRows::Kind EventRowKind(const QObject* item);

// The games tab: categories opening into tournaments and matches, the pinned leagues, and the live list.
namespace GamesRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(GamesRowKind)
enum class Kind { None, Event, FootballEvent, Tournament, PinnedLeaguesTournament, Category, PinnedLeaguesCategory, PinnedLeaguesEmptyState };
Q_ENUM_NS(Kind)
} // namespace GamesRows
GamesRows::Kind GamesRowKind(const QObject* item);

// The favourites tab.
namespace FavoritesRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(FavoritesRowKind)
enum class Kind { None, Event, FootballEvent, Tournament, DateInfoHeader, EmptyItem, Separator };
Q_ENUM_NS(Kind)
} // namespace FavoritesRows
FavoritesRows::Kind FavoritesRowKind(const QObject* item);

// The event page's matches tab.
namespace MatchesRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(MatchesRowKind)
enum class Kind { None, Event, FootballEvent, Tournament, Head2HeadHeader, LastNextMatches, LastMatchesFilterSelector, NextMatchesEmpty };
Q_ENUM_NS(Kind)
} // namespace MatchesRows
MatchesRows::Kind MatchesRowKind(const QObject* item);

// The league page's matches.
namespace LeagueMatchesRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(LeagueMatchesRowKind)
enum class Kind { None, Event, FootballEvent, Tournament, Round };
Q_ENUM_NS(Kind)
} // namespace LeagueMatchesRows
LeagueMatchesRows::Kind LeagueMatchesRowKind(const QObject* item);

// The matches of a team and of a player.
namespace TeamPlayerMatchesRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(TeamPlayerMatchesRowKind)
enum class Kind { None, Event, FootballEvent, Tournament };
Q_ENUM_NS(Kind)
} // namespace TeamPlayerMatchesRows
TeamPlayerMatchesRows::Kind TeamPlayerMatchesRowKind(const QObject* item);

// The leagues tab.
namespace LeaguesRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(LeaguesRowKind)
enum class Kind { None, Tournament, Category, SectionTitle, GroupHeader, RankingItem, Euro2016Item };
Q_ENUM_NS(Kind)
} // namespace LeaguesRows
LeaguesRows::Kind LeaguesRowKind(const QObject* item);

// The league details tab.
namespace LeagueDetailsRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(LeagueDetailsRowKind)
enum class Kind { None, InfoHeader, MediaItem, FeaturedMatch, Team, Tournament, Fact, Info, MoreNews };
Q_ENUM_NS(Kind)
} // namespace LeagueDetailsRows
LeagueDetailsRows::Kind LeagueDetailsRowKind(const QObject* item);

// The league's top players.
namespace LeagueTopStatsRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(LeagueTopStatsRowKind)
enum class Kind { None, TopPlayerHeader, TopPlayer };
Q_ENUM_NS(Kind)
} // namespace LeagueTopStatsRows
LeagueTopStatsRows::Kind LeagueTopStatsRowKind(const QObject* item);

// The standings tables.
namespace StandingsRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(StandingsRowKind)
enum class Kind { None, TableRow, TableHeader, TableDescription, InfoItem };
Q_ENUM_NS(Kind)
} // namespace StandingsRows
StandingsRows::Kind StandingsRowKind(const QObject* item);

// A team's squad.
namespace SquadRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(SquadRowKind)
enum class Kind { None, Player, Header };
Q_ENUM_NS(Kind)
} // namespace SquadRows
SquadRows::Kind SquadRowKind(const QObject* item);

// A player's season statistics.
namespace PlayerStatisticsRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(PlayerStatisticsRowKind)
enum class Kind { None, StatisticsGroup, StatisticItem };
Q_ENUM_NS(Kind)
} // namespace PlayerStatisticsRows
PlayerStatisticsRows::Kind PlayerStatisticsRowKind(const QObject* item);

// A player's statistics in one event (the dialog).
namespace EventPlayerStatisticsRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(EventPlayerStatisticsRowKind)
enum class Kind { None, Separator, StatisticItem };
Q_ENUM_NS(Kind)
} // namespace EventPlayerStatisticsRows
EventPlayerStatisticsRows::Kind EventPlayerStatisticsRowKind(const QObject* item);

// An event's statistics tab.
namespace StatisticsRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(StatisticsRowKind)
enum class Kind { None, Item, Header };
Q_ENUM_NS(Kind)
} // namespace StatisticsRows
StatisticsRows::Kind StatisticsRowKind(const QObject* item);

// An event's incidents and the tennis point-by-point list.
namespace DetailsRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(DetailsRowKind)
enum class Kind { None, HomeGoal, AwayGoal, BasketballHomeGoal, BasketballAwayGoal, HomeSubstitution, AwaySubstitution, HomeCard, AwayCard, InjuryTime, Period, BasketballPeriod, HomePenalty, AwayPenalty, HomePenaltyTaker, AwayPenaltyTaker, PointByPointSet, PointByPointGame };
Q_ENUM_NS(Kind)
} // namespace DetailsRows
DetailsRows::Kind DetailsRowKind(const QObject* item);

// An event's line-ups as a list.
namespace LineupsRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(LineupsRowKind)
enum class Kind { None, Team, Player, BasketballPlayer, BasketballSortSelector };
Q_ENUM_NS(Kind)
} // namespace LineupsRows
LineupsRows::Kind LineupsRowKind(const QObject* item);

// A cricket match's innings.
namespace InningsRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(InningsRowKind)
enum class Kind { None, BattingLineHeader, BattingLineRow, BattingLineExtraInfo, BowlingLineHeader, BowlingLineRow, FallOfWicketHeader, FallOfWicketRow, PartnershipHeader, PartnershipRow };
Q_ENUM_NS(Kind)
} // namespace InningsRows
InningsRows::Kind InningsRowKind(const QObject* item);

// The football rankings.
namespace FootballRankingsRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(FootballRankingsRowKind)
enum class Kind { None, FifaRankingItem, UefaRankingItem, FifaRankingHeader, UefaRankingHeader, InfoItem, LastUpdated };
Q_ENUM_NS(Kind)
} // namespace FootballRankingsRows
FootballRankingsRows::Kind FootballRankingsRowKind(const QObject* item);

// The rugby rankings.
namespace RugbyRankingsRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(RugbyRankingsRowKind)
enum class Kind { None, RankingHeader, RankingItem, InfoItem, LastUpdated };
Q_ENUM_NS(Kind)
} // namespace RugbyRankingsRows
RugbyRankingsRows::Kind RugbyRankingsRowKind(const QObject* item);

// The tennis rankings.
namespace TennisRankingsRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(TennisRankingsRowKind)
enum class Kind { None, RankingItem, InfoItem, LastUpdated };
Q_ENUM_NS(Kind)
} // namespace TennisRankingsRows
TennisRankingsRows::Kind TennisRankingsRowKind(const QObject* item);

// A motor race's session results.
namespace FormulaRaceResultsRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(FormulaRaceResultsRowKind)
enum class Kind { None, PracticeHeader, QualificationsHeader, RaceHeader, PracticeItem, QualificationsItem, RaceItem };
Q_ENUM_NS(Kind)
} // namespace FormulaRaceResultsRows
FormulaRaceResultsRows::Kind FormulaRaceResultsRowKind(const QObject* item);

// A motor-racing season's standings.
namespace FormulaSeasonStandingsRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(FormulaSeasonStandingsRowKind)
enum class Kind { None, DriverRankingHeader, DriverRankingRow, TeamRankingHeader, TeamRankingRow };
Q_ENUM_NS(Kind)
} // namespace FormulaSeasonStandingsRows
FormulaSeasonStandingsRows::Kind FormulaSeasonStandingsRowKind(const QObject* item);

// A motor-racing season.
namespace FormulaSeasonRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(FormulaSeasonRowKind)
enum class Kind { None, CircuitItem, RankingItem, GroupHeader };
Q_ENUM_NS(Kind)
} // namespace FormulaSeasonRows
FormulaSeasonRows::Kind FormulaSeasonRowKind(const QObject* item);

// The search results.
namespace SearchRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(SearchRowKind)
enum class Kind { None, Team, Tournament, Player, CategoryHeader, SportHeader, MoreItems };
Q_ENUM_NS(Kind)
} // namespace SearchRows
SearchRows::Kind SearchRowKind(const QObject* item);

// The favourites editor.
namespace FavoritesEditorRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(FavoritesEditorRowKind)
enum class Kind { None, SuggestedTeam, Team, SuggestedTournament, Tournament, SuggestedPlayer, Player, SuggestedSportHeader, SportHeader, CategoryHeader };
Q_ENUM_NS(Kind)
} // namespace FavoritesEditorRows
FavoritesEditorRows::Kind FavoritesEditorRowKind(const QObject* item);

// The notification settings.
namespace NotificationsRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(NotificationsRowKind)
enum class Kind { None, SportHeader, SettingItem };
Q_ENUM_NS(Kind)
} // namespace NotificationsRows
NotificationsRows::Kind NotificationsRowKind(const QObject* item);

// The news feed.
namespace NewsRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(NewsRowKind)
enum class Kind { None, LargeItem, SmallItem };
Q_ENUM_NS(Kind)
} // namespace NewsRows
NewsRows::Kind NewsRowKind(const QObject* item);

// The side menu.
namespace SideMenuRows {
Q_NAMESPACE
QML_NAMED_ELEMENT(SideMenuRowKind)
enum class Kind { None, AppNewsMenuItem, QorvalynxNewsMenuItem, AccountMenuItem, MenuItem };
Q_ENUM_NS(Kind)
} // namespace SideMenuRows
SideMenuRows::Kind SideMenuRowKind(const QObject* item);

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
