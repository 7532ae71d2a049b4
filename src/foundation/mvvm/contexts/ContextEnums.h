#pragma once

#include <QObject>

namespace Qorvalynx::ViewModels::Contexts {

Q_NAMESPACE

// The screen or list an item is shown on; screens put it into the context of every item they build.
enum class ApplicationContext
{
    Default,
    Unknown,
    Competitions,
    AllGames,
    Favorites,
    Sports,
    Details,
    Highlights,
    Statistics,
    Standings,
    Lineups,
    Matches,
    Settings,
    LeagueMatches,
    TopPlayers,
    PlayerInfo,
    PlayerStatistics,
    PlayerMatches,
    Search,
    TeamSquad,
    TeamDetails,
    TennisRankings,
    TeamSort,
    Feedback,
    TeamMatches,
    Calendar,
    CalendarMonth,
    About,
    NotificationSettings,
    Login,
    Signup,
    SyncInfo,
    Profile,
    TeamSuggestion,
    Innings,
    FormulaRace,
    FormulaSeason,
    FormulaStandings,
    FormulaRaceDetails,
    FormulaRaceResults,
    Chat,
    ChatComments,
    ChatAdmin,
    AppNews,
    WebContent,
    Developer,
    EventPlayerStatistics,
    PlayerStatisticsGroupDetails,
    ChatImage,
    LeagueInfo,
    FacebookLogin,
    CupTree,
    TeamsEditor,
    LeaguesEditor,
    CupRound,
    FootballRankings,
    RugbyRankings,
};
Q_ENUM_NS(ApplicationContext)

// One member per page of the application.
enum class ApplicationPageContext
{
    Unknown,
    Shell,
    Main,
    Details,
    LeagueDetails,
    PlayerDetails,
    Search,
    Settings,
    About,
    Feedback,
    TeamDetails,
    Rankings,
    TeamSort,
    Calendar,
    NotificationSettings,
    Developer,
    Profile,
    SyncInfo,
    Login,
    Signup,
    TeamSuggestion,
    BettingPage,
    FormulaRaceDetails,
    FormulaStandings,
    Chat,
    AppNews,
    AppNewsDetails,
    WebContent,
    FacebookLogin,
    EliminationRounds,
    FavoritesEditor,
};
Q_ENUM_NS(ApplicationPageContext)

// The ranking a ranking row belongs to (the ranking row view model uses it as its RankingsType).
enum class RankingsType
{
    ATP,
    WTA,
    FIFA,
    UEFA,
    RugbyLeague,
    RugbyUnion,
};
Q_ENUM_NS(RankingsType)

// The kind of a group header of the leagues lists (the header view model's GroupHeaderType).
enum class GroupHeaderType
{
    Rankings,
    Tournaments,
    Leagues,
};
Q_ENUM_NS(GroupHeaderType)

// The side and the role of a player on the interactive line-ups (the player item's TeamType and
// PositionType).
enum class InteractiveLineupsTeamType
{
    Home,
    Away,
};
Q_ENUM_NS(InteractiveLineupsTeamType)

enum class InteractiveLineupsPositionType
{
    Player,
    Goalkeeper,
};
Q_ENUM_NS(InteractiveLineupsPositionType)

// The contract of an object that wraps a record.
class IModelWrapper
{
public:
    virtual ~IModelWrapper() = default;
};

} // namespace Qorvalynx::ViewModels::Contexts
