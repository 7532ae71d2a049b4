// The GET endpoint operations of the service client, declared once. IDataService, DataService and
// FakeDataService are generated from these tables, so they cannot drift apart.
//
// One row per operation:
//   X(Name, TemplateConstant, "path template", ReplyType, Reader, (argument names in token order))
// Every argument is text, filled into the template by position and percent-encoded as one path segment.
// ReplyType is RecordOf<R>, ListOf<R>, DictionaryOf<R> or another alias of DataServiceTypes.h; Reader is
// the matching function of Readers (Readers::Record<R>, Readers::List<R>, Readers::Dictionary<R> ...).
// Adding an operation is one row here (and the include of its record below).
// QORV_DATA_SERVICE_STATUS_OPERATIONS holds the operations that also take a status callback.
#pragma once

#include "api/client/DataServiceTypes.h"
#include "api/addresses/ServiceAddresses.h"
#include "api/model/Category.h"
#include "api/model/CategoryRankingList.h"
#include "api/model/CategoryTournaments.h"
#include "api/model/CricketInning.h"
#include "api/model/Cup.h"
#include "api/model/CupTree.h"
#include "api/model/EventDetails.h"
#include "api/model/EventHighlightList.h"
#include "api/model/EventLineups.h"
#include "api/model/EventOddsList.h"
#include "api/model/EventPlayerStatistics.h"
#include "api/model/EventStatistics.h"
#include "api/model/FifaRankingList.h"
#include "api/model/FootballStatistics.h"
#include "api/model/FormulaRace.h"
#include "api/model/FormulaSeasonRankings.h"
#include "api/model/HeatmapLocationList.h"
#include "api/model/Incident.h"
#include "api/model/LiveFormItemList.h"
#include "api/model/Player.h"
#include "api/model/PlayerRatingList.h"
#include "api/model/PlayerStatistics.h"
#include "api/model/PointByPointSet.h"
#include "api/model/RugbyRankingItem.h"
#include "api/model/ScoreGraph.h"
#include "api/model/SearchComplete.h"
#include "api/model/Season.h"
#include "api/model/SeasonGoalScorers.h"
#include "api/model/SportTeamList.h"
#include "api/model/Team.h"
#include "api/model/TeamLastNext.h"
#include "api/model/TeamPerformanceList.h"
#include "api/model/TeamTournament.h"
#include "api/model/TennisStatistics.h"
#include "api/model/TopPlayerCategory.h"
#include "api/model/Tournament.h"
#include "api/model/TournamentList.h"
#include "api/model/TournamentTable.h"
#include "api/model/Transfer.h"
#include "api/model/UefaRankingList.h"
#include "api/model/UniqueTournament.h"
#include "api/model/UniqueTournamentInfo.h"
#include "api/model/UniqueTournamentList.h"
#include "api/model/UserProfile.h"
#include "api/model/UserSync.h"
#include "api/model/CategoryList.h"
#include "api/model/DefaultTournament.h"
#include "api/model/EventList.h"
#include "api/model/Sport.h"

// Expands to one X(...) call per endpoint: a consumer defines X, expands the table and can
// generate a declaration, a path constant or a reading call from the same row. The argument names
// travel as one parenthesised column, because bare commas would split them into extra macro
// arguments; the QORV_DS_ helpers further down turn that column back into parameters or call
// arguments. Names need not equal the tokens, but their number and order must fit:
// "/event/{eventId}/player/{playerId}/heatmap" with (id, playerId) puts id into {eventId}. Three
// rows share "/event/{id}/statistics" and differ in the record that the reply is read into.
#define QORV_DATA_SERVICE_GET_OPERATIONS(X)                                                                                      \
    X(GetListCategoriesAsync, ListCategoriesUriPattern, "/list/categories/{sport}/{date}/{timeZoneOffset}",                     \
      RecordOf<Model::CategoryList>, Readers::Record<Model::CategoryList>, (sport, date, timeZoneOffset))                      \
    X(GetListDefaultTournamentsAsync, ListDefaultTournamentsUriPattern, "/list/default-tournaments/{countryCode}",               \
      ListOf<Model::DefaultTournament>, Readers::List<Model::DefaultTournament>, (countryCode))                                \
    X(GetListEventDatesAsync, ListEventDatesUriPattern, "/list/eventdates/{sport}/{date}/{timeZoneOffset}",                     \
      IntListDictionary, Readers::IntLists, (sport, date, timeZoneOffset))                                                     \
    X(GetListLiveAsync, ListLiveUriPattern, "/list/live/{sport}", RecordOf<Model::EventList>, Readers::Record<Model::EventList>, \
      (sport))                                                                                                                  \
    X(GetListPopularAsync, ListPopularUriPattern, "/list/popular/{sport}", RecordOf<Model::EventList>,                          \
      Readers::Record<Model::EventList>, (sport))                                                                              \
    X(GetListScheduledAsync, ListScheduledUriPattern, "/list/scheduled/{sport}/{categoryId}/{date}",                            \
      RecordOf<Model::EventList>, Readers::Record<Model::EventList>, (sport, categoryId, date))                                \
    X(GetListSportsAsync, ListSportsUriPattern, "/list/sports/{date}/{timeZoneOffset}", DictionaryOf<Model::Sport>,             \
      Readers::Dictionary<Model::Sport>, (date, timeZoneOffset)) \
    X(GetCategoryTournamentsAsync, CategoryTournamentsUriPattern, "/category/{id}/tournaments", RecordOf<Model::TournamentList>, Readers::Record<Model::TournamentList>, (id)) \
    X(GetCategoryUniqueTournamentsAsync, CategoryUniqueTournamentsUriPattern, "/category/{id}/unique-tournaments", RecordOf<Model::UniqueTournamentList>, Readers::Record<Model::UniqueTournamentList>, (id)) \
    X(GetCategoryRankingsAsync, CategoryRankingsUriPattern, "/category/{name}/ranking", RecordOf<Model::CategoryRankingList>, Readers::Record<Model::CategoryRankingList>, (name)) \
    X(GetCategoryTournamentsTennisAsync, CategoryTournamentsTennisUriPattern, "/category/{id}/tournaments/tennis", RecordOf<Model::CategoryTournaments>, Readers::Record<Model::CategoryTournaments>, (id)) \
    X(GetTournamentInfoAsync, TournamentInfoUriPattern, "/tournament/{tournamentId}/info", RecordOf<Model::Tournament>, Readers::Record<Model::Tournament>, (tournamentId)) \
    X(GetTournamentCupTreeListAsync, TournamentCupTreeListUriPattern, "/tournament/{tournamentId}/cuptree", ListOf<Model::Cup>, Readers::List<Model::Cup>, (tournamentId)) \
    X(GetTournamentCupTreeAsync, TournamentCupTreeUriPattern, "/tournament/{tournamentId}/cuptree/{cupId}", RecordOf<Model::CupTree>, Readers::Record<Model::CupTree>, (tournamentId, cupId)) \
    X(GetTournamentEventsAsync, TournamentEventsUriPattern, "/tournament/{tournamentId}/events", RecordOf<Model::EventList>, Readers::Record<Model::EventList>, (tournamentId)) \
    X(GetTournamentSeasonEventsAsync, TournamentSeasonEventsUriPattern, "/tournament/{tournamentId}/season/{seasonId}/events", RecordOf<Model::EventList>, Readers::Record<Model::EventList>, (tournamentId, seasonId)) \
    X(GetTournamentSeasonStandingsAsync, TournamentSeasonStandingsUriPattern, "/tournament/{tournamentId}/season/{seasonId}/standings", ListOf<Model::TournamentTable>, Readers::List<Model::TournamentTable>, (tournamentId, seasonId)) \
    X(GetTournamentSeasonsAsync, TournamentSeasonsUriPattern, "/tournament/{tournamentId}/seasons", ListOf<Model::Season>, Readers::List<Model::Season>, (tournamentId)) \
    X(GetTournamentTennisCupTreeAsync, TournamentTennisCupTreeUriPattern, "/tournament/{tournamentId}/tennis-cuptree", RecordOf<Model::CupTree>, Readers::Record<Model::CupTree>, (tournamentId)) \
    X(GetTournamentDetailsAsync, TournamentDetailsUriPattern, "/tournament/{id}/details", RecordOf<Model::UniqueTournamentInfo>, Readers::Record<Model::UniqueTournamentInfo>, (id)) \
    X(GetUniqueTournamentCurrentEventIdsAsync, UniqueTournamentCurrentEventIdsUriPattern, "/unique-tournament/{id}/current-event-ids", IntList, Readers::Ints, (id)) \
    X(GetUniqueTournamentSeasonEventsAsync, UniqueTournamentSeasonEventsUriPattern, "/unique-tournament/{id}/season/{seasonId}/events", RecordOf<Model::EventList>, Readers::Record<Model::EventList>, (id, seasonId)) \
    X(GetUniqueTournamentSeasonGoalScorersAsync, UniqueTournamentSeasonGoalScorersUriPattern, "/unique-tournament/{id}/season/{seasonId}/goal-scorers", RecordOf<Model::SeasonGoalScorers>, Readers::Record<Model::SeasonGoalScorers>, (id, seasonId)) \
    X(GetUniqueTournamentSeasonStandingsAsync, UniqueTournamentSeasonStandingsUriPattern, "/unique-tournament/{id}/season/{seasonId}/standings", ListOf<Model::TournamentTable>, Readers::List<Model::TournamentTable>, (id, seasonId)) \
    X(GetUniqueTournamentSeasonTopPlayersAsync, UniqueTournamentSeasonTopPlayersUriPattern, "/unique-tournament/{id}/season/{seasonId}/top-players", ListOf<Model::TopPlayerCategory>, Readers::List<Model::TopPlayerCategory>, (id, seasonId)) \
    X(GetUniqueTournamentSeasonCupTreeListAsync, UniqueTournamentSeasonCupTreeUriPattern, "/unique-tournament/{id}/season/{seasonId}/cuptree", ListOf<Model::CupTree>, Readers::List<Model::CupTree>, (id, seasonId)) \
    X(GetUniqueTournamentSeasonsAsync, UniqueTournamentSeasonsUriPattern, "/unique-tournament/{id}/seasons", ListOf<Model::Season>, Readers::List<Model::Season>, (id)) \
    X(GetUniqueTournamentTeamsAsync, UniqueTournamentTeamsUriPattern, "/unique-tournament/{id}/teams", ListOf<Model::Team>, Readers::List<Model::Team>, (id)) \
    X(GetUniqueTournamentTournamentsAsync, UniqueTournamentTournamentsUriPattern, "/unique-tournament/{id}/tournaments", ListOf<Model::Tournament>, Readers::List<Model::Tournament>, (id)) \
    X(GetUniqueTournamentDetailsAsync, UniqueTournamentDetailsUriPattern, "/unique-tournament/{id}/details", RecordOf<Model::UniqueTournamentInfo>, Readers::Record<Model::UniqueTournamentInfo>, (id)) \
    X(GetUniqueTournamentInfoAsync, UniqueTournamentInfoUriPattern, "/unique-tournament/{id}/info", RecordOf<Model::UniqueTournament>, Readers::Record<Model::UniqueTournament>, (id)) \
    X(GetPlayerDetailsAsync, PlayerDetailsUriPattern, "/player/{id}/details", RecordOf<Model::Player>, Readers::Record<Model::Player>, (id)) \
    X(GetPlayerTransferHistory, PlayerTransferHistoryUriPattern, "/player/{id}/transfer-history", ListOf<Model::Transfer>, Readers::List<Model::Transfer>, (id)) \
    X(GetPlayerUniqueTournamentSeasonStatisticsAsync, PlayerUniqueTournamentSeasonStatisticsUriPattern, "/player/{id}/unique-tournament/{uniqueId}/season/{seasonId}/statistics", RecordOf<Model::PlayerStatistics>, Readers::Record<Model::PlayerStatistics>, (id, uniqueId, seasonId)) \
    X(GetPlayerUniqueTournamentSeasonLastRatingsAsync, PlayerUniqueTournamentSeasonLastRatingsUriPattern, "/player/{id}/unique-tournament/{uniqueId}/season/{seasonId}/last-ratings", RecordOf<Model::PlayerRatingList>, Readers::Record<Model::PlayerRatingList>, (id, uniqueId, seasonId)) \
    X(GetPlayerEventsAsync, PlayerEventsUriPattern, "/player/{id}/events", RecordOf<Model::EventList>, Readers::Record<Model::EventList>, (id)) \
    X(GetTeamCurrentEventIdsAsync, TeamCurrentEventIdsUriPattern, "/team/{id}/current-event-ids", IntList, Readers::Ints, (id)) \
    X(GetTeamDetailsAsync, TeamDetailsUriPattern, "/team/{id}/details", RecordOf<Model::Team>, Readers::Record<Model::Team>, (id)) \
    X(GetTeamEventsAsync, TeamEventsUriPattern, "/team/{id}/events", RecordOf<Model::EventList>, Readers::Record<Model::EventList>, (id)) \
    X(GetTeamLastNextAsync, TeamLastNextUriPattern, "/team/{id}/lastnext", RecordOf<Model::TeamLastNext>, Readers::Record<Model::TeamLastNext>, (id)) \
    X(GetTeamPerformanceAsync, TeamPerformanceUriPattern, "/team/{id}/performance", RecordOf<Model::TeamPerformanceList>, Readers::Record<Model::TeamPerformanceList>, (id)) \
    X(GetTeamPlayersAsync, TeamPlayersUriPattern, "/team/{id}/players", ListOf<Model::Player>, Readers::List<Model::Player>, (id)) \
    X(GetTeamTournamentsAsync, TeamTournamentsUriPattern, "/team/{id}/tournaments", ListOf<Model::TeamTournament>, Readers::List<Model::TeamTournament>, (id)) \
    X(GetUserProfileAsync, UserProfileUriPattern, "/user/{id}/profile", RecordOf<Model::UserProfile>, Readers::Record<Model::UserProfile>, (id)) \
    X(GetUserSyncAsync, UserSyncUriPattern, "/user/{id}/sync", RecordOf<Model::UserSync>, Readers::Record<Model::UserSync>, (id)) \
    X(GetSearchCompleteAsync, SearchCompleteUriPattern, "/search/complete/{query}", RecordOf<Model::SearchComplete>, Readers::Record<Model::SearchComplete>, (query)) \
    X(GetSearchPlayersAsync, SearchPlayersUriPattern, "/search/players/{query}", ListOf<Model::Player>, Readers::List<Model::Player>, (query)) \
    X(GetMoreSearchPlayersAsync, MoreSearchPlayersUriPattern, "/search/players/{query}/more", ListOf<Model::Player>, Readers::List<Model::Player>, (query)) \
    X(GetSearchSuggestAsync, SearchSuggestUriPattern, "/search/suggest/{query}", TextList, Readers::Texts, (query)) \
    X(GetSearchTeamsAsync, SearchTeamsUriPattern, "/search/teams/{query}", ListOf<Model::Team>, Readers::List<Model::Team>, (query)) \
    X(GetMoreSearchTeamsAsync, MoreSearchTeamsUriPattern, "/search/teams/{query}/more", ListOf<Model::Team>, Readers::List<Model::Team>, (query)) \
    X(GetSearchTournamentsAsync, SearchTournamentsUriPattern, "/search/tournaments/{query}", RecordOf<Model::TournamentList>, Readers::Record<Model::TournamentList>, (query)) \
    X(GetMoreSearchTournamentsAsync, MoreSearchTournamentsUriPattern, "/search/tournaments/{query}/more", RecordOf<Model::TournamentList>, Readers::Record<Model::TournamentList>, (query)) \
    X(GetSearchUniqueTournamentsAsync, SearchUniqueTournamentsUriPattern, "/search/unique-tournaments/{query}", RecordOf<Model::UniqueTournamentList>, Readers::Record<Model::UniqueTournamentList>, (query)) \
    X(GetMoreSearchUniqueTournamentsAsync, MoreSearchUniqueTournamentsUriPattern, "/search/unique-tournaments/{query}/more", RecordOf<Model::UniqueTournamentList>, Readers::Record<Model::UniqueTournamentList>, (query)) \
    X(GetMccTeamsAsync, MccTeamsUriPattern, "/mcc/{mcc}/teams", ListOf<Model::Team>, Readers::List<Model::Team>, (mcc)) \
    X(GetMccUniqueTournamentsAsync, MccUniqueTournamentsUriPattern, "/mcc/{mcc}/unique-tournaments", ListOf<Model::UniqueTournament>, Readers::List<Model::UniqueTournament>, (mcc)) \
    X(GetMccPlayersAsync, MccPlayersUriPattern, "/mcc/{mcc}/players", ListOf<Model::Player>, Readers::List<Model::Player>, (mcc)) \
    X(GetSportCategoriesAsync, SportCategoriesUriPattern, "/sport/{slug}/categories", ListOf<Model::Category>, Readers::List<Model::Category>, (slug)) \
    X(GetSportTeamsAsync, SportTeamsUriPattern, "/sport/{slug}/teams", ListOf<Model::SportTeamList>, Readers::List<Model::SportTeamList>, (slug)) \
    X(GetFormulaRaceNextAsync, FormulaRaceNextUriPattern, "/formula/race/next", RecordOf<Model::FormulaRace>, Readers::Record<Model::FormulaRace>, ()) \
    X(GetFormulaRaceAsync, FormulaRaceUriPattern, "/formula/race/{id}", RecordOf<Model::FormulaRace>, Readers::Record<Model::FormulaRace>, (id)) \
    X(GetFormulaRankingAsync, FormulaRankingUriPattern, "/formula/ranking/{year}", RecordOf<Model::FormulaSeasonRankings>, Readers::Record<Model::FormulaSeasonRankings>, (year)) \
    X(GetFormulaSeasonRacesAsync, FormulaSeasonRacesUriPattern, "/formula/season/{year}/races", ListOf<Model::FormulaRace>, Readers::List<Model::FormulaRace>, (year)) \
    X(GetFormulaSeasonsAsync, FormulaSeasonsUriPattern, "/formula/seasons", IntList, Readers::Ints, ()) \
    X(GetListFifaRankingAsync, ListFifaRankingUriPattern, "/list/fifa-ranking", RecordOf<Model::FifaRankingList>, Readers::Record<Model::FifaRankingList>, ()) \
    X(GetListUefaRankingAsync, ListUefaRankingUriPattern, "/list/uefa-ranking", RecordOf<Model::UefaRankingList>, Readers::Record<Model::UefaRankingList>, ()) \
    X(GetListRugbyLeagueRankingAsync, ListRugbyLeagueRankingUriPattern, "/list/rugby-league-ranking", ListOf<Model::RugbyRankingItem>, Readers::List<Model::RugbyRankingItem>, ()) \
    X(GetListRugbyUnionRankingAsync, ListRugbyUnionRankingUriPattern, "/list/rugby-union-ranking", ListOf<Model::RugbyRankingItem>, Readers::List<Model::RugbyRankingItem>, ()) \
    X(GetEventHead2HeadAsync, EventHead2HeadUriPattern, "/event/{id}/head2head", RecordOf<Model::EventList>, Readers::Record<Model::EventList>, (id)) \
    X(GetEventHighlightsAsync, EventHighlightsUriPattern, "/event/{id}/highlights", RecordOf<Model::EventHighlightList>, Readers::Record<Model::EventHighlightList>, (id)) \
    X(GetEventIncidentsAsync, EventIncidentsUriPattern, "/event/{id}/incidents", ListOf<Model::Incident>, Readers::List<Model::Incident>, (id)) \
    X(GetEventInningsAsync, EventInningsUriPattern, "/event/{id}/innings", ListOf<Model::CricketInning>, Readers::List<Model::CricketInning>, (id)) \
    X(GetEventLineupsAsync, EventLineupsUriPattern, "/event/{id}/lineups", RecordOf<Model::EventLineups>, Readers::Record<Model::EventLineups>, (id)) \
    X(GetEventLineupsPlayerStatisticsAsync, EventLineupsPlayerStatisticsUriPattern, "/event/{eventId}/player-statistics", RecordOf<Model::EventLineups>, Readers::Record<Model::EventLineups>, (id)) \
    X(GetLiveFormAsync, EventLiveFormUriPattern, "/event/{id}/live-form", RecordOf<Model::LiveFormItemList>, Readers::Record<Model::LiveFormItemList>, (id)) \
    X(GetFootballStatisticsAsync, FootballStatisticsUriPattern, "/event/{id}/statistics", RecordOf<Model::FootballStatistics>, Readers::Record<Model::FootballStatistics>, (id)) \
    X(GetEventStatisticsAsync, EventStatisticsUriPattern, "/event/{id}/statistics", RecordOf<Model::EventStatistics>, Readers::Record<Model::EventStatistics>, (id)) \
    X(GetTennisStatisticsAsync, TennisStatisticsUriPattern, "/event/{id}/statistics", RecordOf<Model::TennisStatistics>, Readers::Record<Model::TennisStatistics>, (id)) \
    X(GetEventPointByPointAsync, EventPointByPointUriPattern, "/event/{eventId}/pointbypoint", ListOf<Model::PointByPointSet>, Readers::List<Model::PointByPointSet>, (id)) \
    X(GetEventPlayerHeatmapAsync, EventPlayerHeatmapUriPattern, "/event/{eventId}/player/{playerId}/heatmap", RecordOf<Model::HeatmapLocationList>, Readers::Record<Model::HeatmapLocationList>, (id, playerId)) \
    X(GetEventPlayerStatisticsAsync, EventPlayerStatisticsUriPattern, "/event/{eventId}/player/{playerId}/statistics", RecordOf<Model::EventPlayerStatistics>, Readers::Record<Model::EventPlayerStatistics>, (id, playerId)) \
    X(GetEventOddsAsync, EventOddsUriPattern, "/event/{eventId}/odds", RecordOf<Model::EventOddsList>, Readers::Record<Model::EventOddsList>, (id)) \
    X(GetEventScoreGraphAsync, EventScoreGraphUriPattern, "/event/{eventId}/score-graph", RecordOf<Model::ScoreGraph>, Readers::Record<Model::ScoreGraph>, (id))

// Has the same six columns as the table above, so one X can serve both wherever the callback does
// not matter. Keep an operation in just one of the two tables, since a consumer expanding both
// would otherwise produce its name twice. In either table ReplyType has to be what Reader returns,
// and Readers::List and Readers::Dictionary need a static R::Parse that takes a JsonReader and
// returns std::shared_ptr<R>. Each row but the last ends in a backslash; a // comment inside a
// table would swallow the rows after it, because lines are joined before comments are removed.
#define QORV_DATA_SERVICE_STATUS_OPERATIONS(X) \
    X(GetEventDetailsAsync, EventDetailsUriPattern, "/event/{id}/details", RecordOf<Model::EventDetails>, Readers::Record<Model::EventDetails>, (id))

// Argument lists of the table rows: (a, b) -> "const QString& a, const QString& b" and "a, b".
#define QORV_DS_CAT_(a, b) a##b
// The extra level lets b expand before it is pasted. Operands of ## are not macro-expanded, so
// calling QORV_DS_CAT_(QORV_DS_P, QORV_DS_COUNT(id)) directly would paste onto the word
// QORV_DS_COUNT itself. Going through here, the count becomes 1 first and the result is
// QORV_DS_P1.
#define QORV_DS_CAT(a, b) QORV_DS_CAT_(a, b)
// Yields whatever stands in ninth place. The eight leading parameters only take up room, and the
// trailing ... absorbs the numbers left over. For an empty argument list the call carries exactly
// nine values and the ... receives none, which the language allows as of C++20.
#define QORV_DS_COUNT_(_1, _2, _3, _4, _5, _6, _7, _8, N, ...) N
// Counts zero to eight arguments by letting them push the descending numbers to the right. With
// (id, seasonId) the values are id, seasonId, 8, 7, 6, 5, 4, 3, 2, 1, 0, and the ninth is 2. With
// no arguments __VA_OPT__ drops the comma as well, so the ninth value is 0; a comma left behind
// would count as one empty argument and give 1. A ninth argument would itself be returned in place
// of a number. __VA_OPT__ needs a C++20 preprocessor, which in MSVC means the conforming one.
#define QORV_DS_COUNT(...) QORV_DS_COUNT_(__VA_OPT__(__VA_ARGS__, ) 8, 7, 6, 5, 4, 3, 2, 1, 0)
// Reached by rows written with (), such as GetFormulaSeasonsAsync, whose count is 0. It must stay
// a function-like macro: QORV_DS_PARAMS_ puts parentheses after the pasted name in this case too,
// and without a macro call to consume them they would end up inside the generated parameter list.
#define QORV_DS_P0()
// The parameters are references to the caller's strings. A generated function whose work goes on
// after it returns must therefore copy the text, or the path built from it, before returning,
// because a temporary passed by the caller is gone by then.
#define QORV_DS_P1(a) const QString& a
// Every step from here up passes all but its last argument to the step below and then appends the
// last one, which keeps the row's order. The steps need separate names because a macro is not
// expanded again inside its own expansion; a single macro calling itself would stop after one
// round.
#define QORV_DS_P2(a, b) QORV_DS_P1(a), const QString& b
// For (sport, date, timeZoneOffset) this becomes QORV_DS_P2(sport, date), const QString&
// timeZoneOffset, then QORV_DS_P1(sport), const QString& date, const QString& timeZoneOffset, and
// finally three full parameters. Three names is the longest list in the two tables above.
#define QORV_DS_P3(a, b, c) QORV_DS_P2(a, b), const QString& c
// From this step up to QORV_DS_P8 there is room for longer rows, so a path with four to eight
// tokens can be added to a table without touching the helpers.
#define QORV_DS_P4(a, b, c, d) QORV_DS_P3(a, b, c), const QString& d
#define QORV_DS_P5(a, b, c, d, e) QORV_DS_P4(a, b, c, d), const QString& e
#define QORV_DS_P6(a, b, c, d, e, f) QORV_DS_P5(a, b, c, d, e), const QString& f
#define QORV_DS_P7(a, b, c, d, e, f, g) QORV_DS_P6(a, b, c, d, e, f), const QString& g
// Marks the upper limit of a row. Allowing nine arguments takes three changes made together: a
// QORV_DS_P9, a further placeholder before N in QORV_DS_COUNT_, and a 9 in front of the 8 in
// QORV_DS_COUNT. The number list and the placeholders must keep the same length offset: with only
// the 9 added, an empty list would already count as 1.
#define QORV_DS_P8(a, b, c, d, e, f, g, h) QORV_DS_P7(a, b, c, d, e, f, g), const QString& h
// Uses the bare names twice, first to count them and then as the arguments of the macro chosen by
// that count. For (id, seasonId) the count is 2, the paste gives QORV_DS_P2, and rescanning sees
// that name followed by (id, seasonId) and expands it as a call.
#define QORV_DS_PARAMS_(...) QORV_DS_CAT(QORV_DS_P, QORV_DS_COUNT(__VA_ARGS__))(__VA_ARGS__)
// Expects the last table column with its parentheses still on. Placed after the macro name, those
// parentheses become the call, so (id) turns into QORV_DS_PARAMS_ (id) and then const QString& id.
// A name passed without parentheses would make no call, and QORV_DS_PARAMS_ would remain in the
// output as plain text.
#define QORV_DS_PARAMS(args) QORV_DS_PARAMS_ args
// Gives its arguments back unchanged; the point of calling it is that the call uses up the
// parentheses around the column.
#define QORV_DS_ARGS_(...) __VA_ARGS__
// Produces the names alone, for handing on the parameters that QORV_DS_PARAMS declared from the
// same row: (id, seasonId) becomes id, seasonId. For a () row it produces nothing, so a comma
// written directly before or after it to pass another argument is left dangling in that case.
#define QORV_DS_ARGS(args) QORV_DS_ARGS_ args
// The same list with a comma after it when it is not empty (to append further parameters).
#define QORV_DS_PARAMS_COMMA_(...) QORV_DS_PARAMS_(__VA_ARGS__) __VA_OPT__(, )
// For (id) this gives const QString& id followed by a comma, and for () nothing at all, so a
// further parameter written straight after it forms a valid list either way. Something must follow
// it: with a non-empty row, closing the parameter list right here would leave a trailing comma,
// which C++ rejects. Use QORV_DS_PARAMS when no parameter is appended.
#define QORV_DS_PARAMS_COMMA(args) QORV_DS_PARAMS_COMMA_ args
