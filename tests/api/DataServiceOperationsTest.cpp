// Every GET operation of the service client, driven by the operation table itself: the arguments fill
// the template by position, and the reply goes to the reader the table names (a list reader gives an
// empty list for "[]", a list record and a record reader give null; an object gives null to list
// readers). Then the operations with flags, callbacks and shared addresses, and the picture addresses.
#include "FakeHttpTransport.h"

#include "api/client/DataService.h"
#include "api/client/FakeDataService.h"
#include "api/client/SharedConfig.h"
#include "api/newsfeed/SharedConfigSource.h"
#include "api/json/JsonRecord.h"
#include "api/model/HeatmapLocationList.h"
#include "foundation/settings/ApplicationData.h"
#include "platform/desktop/LocalSettingsStore.h"
#include "platform/fakes/FakeClock.h"

#include "AwaitHelper.h"

#include <QBuffer>
#include <QHash>
#include <gtest/gtest.h>

using namespace Qorvalynx;
using namespace Qorvalynx::API;
using namespace Qt::StringLiterals;
using ApiTests::FakeHttpTransport;

namespace {

// The entries carry no scheme; the addresses expected below show https put in front. The order
// matters, since the first host is used until UseNextHost moves on to the second.
const QStringList OperationHosts = {u"primary.test/mobile/v4/"_s, u"second.test/mobile/v4/"_s, u"third.test/mobile/v4/"_s};

// GoogleTest builds a new fixture for every test, so stored settings, the current host and the
// list of sent requests never carry over from one test to the next.
struct Operations : ::testing::Test
{
    std::shared_ptr<Settings::IApplicationDataContainer> settings = Platform::LocalSettingsStore::CreateInMemory();
    std::shared_ptr<Platform::FakeClock> clock = std::make_shared<Platform::FakeClock>();
    std::shared_ptr<FakeHttpTransport> transport = std::make_shared<FakeHttpTransport>();
    // Built from settings and clock, so it must stay declared after them: members are initialised
    // in declaration order.
    std::shared_ptr<Hosts> hosts = std::make_shared<Hosts>(settings, clock, OperationHosts);
    std::unique_ptr<DataService> service;

    void SetUp() override
    {
        // This is a static setter, so the store it installs outlives the single fixture. Each test
        // therefore puts its own empty in-memory store in place before the service is created.
        Settings::ApplicationData::SetLocalSettings(settings);
        service = std::make_unique<DataService>(transport, hosts, clock, [] { return true; });
    }

    // The fully encoded form keeps escapes such as %20 and %2F visible for the comparison. Before
    // any request the result is a null string, which matches no expected address.
    QString LastAddress() const { return transport->Sent.isEmpty() ? QString() : transport->Sent.last().Uri.toString(QUrl::FullyEncoded); }
};

// The address each operation asks for with the arguments below, written out from the service's
// documented templates (not from the client's table, so that a wrong template or argument order
// shows here).
const QHash<QString, QString>& ExpectedPaths()
{
    // The keys must equal the operation names in the client's table, because the macro below looks
    // them up by that name. The values come from Arguments, where each field has its own value, so
    // a mixed-up argument changes the address: the cup tree takes 7 and then 44. Details of a
    // tournament use 11, the general id, and not 7. A slash inside a query appears as %2F, so it
    // cannot add a path segment. Three statistics operations share one address on purpose.
    static const QHash<QString, QString> paths = {
        {u"GetListCategoriesAsync"_s, u"/list/categories/football/2025-06-01/3600"_s},
        {u"GetListDefaultTournamentsAsync"_s, u"/list/default-tournaments/de"_s},
        {u"GetListEventDatesAsync"_s, u"/list/eventdates/football/2025-06-01/3600"_s},
        {u"GetListLiveAsync"_s, u"/list/live/football"_s},
        {u"GetListPopularAsync"_s, u"/list/popular/football"_s},
        {u"GetListScheduledAsync"_s, u"/list/scheduled/football/5/2025-06-01"_s},
        {u"GetListSportsAsync"_s, u"/list/sports/2025-06-01/3600"_s},
        {u"GetCategoryTournamentsAsync"_s, u"/category/11/tournaments"_s},
        {u"GetCategoryUniqueTournamentsAsync"_s, u"/category/11/unique-tournaments"_s},
        {u"GetCategoryRankingsAsync"_s, u"/category/atp%20singles/ranking"_s},
        {u"GetCategoryTournamentsTennisAsync"_s, u"/category/11/tournaments/tennis"_s},
        {u"GetTournamentInfoAsync"_s, u"/tournament/7/info"_s},
        {u"GetTournamentCupTreeListAsync"_s, u"/tournament/7/cuptree"_s},
        {u"GetTournamentCupTreeAsync"_s, u"/tournament/7/cuptree/44"_s},
        {u"GetTournamentEventsAsync"_s, u"/tournament/7/events"_s},
        {u"GetTournamentSeasonEventsAsync"_s, u"/tournament/7/season/2015/events"_s},
        {u"GetTournamentSeasonStandingsAsync"_s, u"/tournament/7/season/2015/standings"_s},
        {u"GetTournamentSeasonsAsync"_s, u"/tournament/7/seasons"_s},
        {u"GetTournamentTennisCupTreeAsync"_s, u"/tournament/7/tennis-cuptree"_s},
        {u"GetTournamentDetailsAsync"_s, u"/tournament/11/details"_s},
        {u"GetUniqueTournamentCurrentEventIdsAsync"_s, u"/unique-tournament/11/current-event-ids"_s},
        {u"GetUniqueTournamentSeasonEventsAsync"_s, u"/unique-tournament/11/season/2015/events"_s},
        {u"GetUniqueTournamentSeasonGoalScorersAsync"_s, u"/unique-tournament/11/season/2015/goal-scorers"_s},
        {u"GetUniqueTournamentSeasonStandingsAsync"_s, u"/unique-tournament/11/season/2015/standings"_s},
        {u"GetUniqueTournamentSeasonTopPlayersAsync"_s, u"/unique-tournament/11/season/2015/top-players"_s},
        {u"GetUniqueTournamentSeasonCupTreeListAsync"_s, u"/unique-tournament/11/season/2015/cuptree"_s},
        {u"GetUniqueTournamentSeasonsAsync"_s, u"/unique-tournament/11/seasons"_s},
        {u"GetUniqueTournamentTeamsAsync"_s, u"/unique-tournament/11/teams"_s},
        {u"GetUniqueTournamentTournamentsAsync"_s, u"/unique-tournament/11/tournaments"_s},
        {u"GetUniqueTournamentDetailsAsync"_s, u"/unique-tournament/11/details"_s},
        {u"GetUniqueTournamentInfoAsync"_s, u"/unique-tournament/11/info"_s},
        {u"GetPlayerDetailsAsync"_s, u"/player/11/details"_s},
        {u"GetPlayerTransferHistory"_s, u"/player/11/transfer-history"_s},
        {u"GetPlayerUniqueTournamentSeasonStatisticsAsync"_s, u"/player/11/unique-tournament/17/season/2015/statistics"_s},
        {u"GetPlayerUniqueTournamentSeasonLastRatingsAsync"_s, u"/player/11/unique-tournament/17/season/2015/last-ratings"_s},
        {u"GetPlayerEventsAsync"_s, u"/player/11/events"_s},
        {u"GetTeamCurrentEventIdsAsync"_s, u"/team/11/current-event-ids"_s},
        {u"GetTeamDetailsAsync"_s, u"/team/11/details"_s},
        {u"GetTeamEventsAsync"_s, u"/team/11/events"_s},
        {u"GetTeamLastNextAsync"_s, u"/team/11/lastnext"_s},
        {u"GetTeamPerformanceAsync"_s, u"/team/11/performance"_s},
        {u"GetTeamPlayersAsync"_s, u"/team/11/players"_s},
        {u"GetTeamTournamentsAsync"_s, u"/team/11/tournaments"_s},
        {u"GetUserProfileAsync"_s, u"/user/11/profile"_s},
        {u"GetUserSyncAsync"_s, u"/user/11/sync"_s},
        {u"GetSearchCompleteAsync"_s, u"/search/complete/a%2Fb"_s},
        {u"GetSearchPlayersAsync"_s, u"/search/players/a%2Fb"_s},
        {u"GetMoreSearchPlayersAsync"_s, u"/search/players/a%2Fb/more"_s},
        {u"GetSearchSuggestAsync"_s, u"/search/suggest/a%2Fb"_s},
        {u"GetSearchTeamsAsync"_s, u"/search/teams/a%2Fb"_s},
        {u"GetMoreSearchTeamsAsync"_s, u"/search/teams/a%2Fb/more"_s},
        {u"GetSearchTournamentsAsync"_s, u"/search/tournaments/a%2Fb"_s},
        {u"GetMoreSearchTournamentsAsync"_s, u"/search/tournaments/a%2Fb/more"_s},
        {u"GetSearchUniqueTournamentsAsync"_s, u"/search/unique-tournaments/a%2Fb"_s},
        {u"GetMoreSearchUniqueTournamentsAsync"_s, u"/search/unique-tournaments/a%2Fb/more"_s},
        {u"GetMccTeamsAsync"_s, u"/mcc/262/teams"_s},
        {u"GetMccUniqueTournamentsAsync"_s, u"/mcc/262/unique-tournaments"_s},
        {u"GetMccPlayersAsync"_s, u"/mcc/262/players"_s},
        {u"GetSportCategoriesAsync"_s, u"/sport/ice-hockey/categories"_s},
        {u"GetSportTeamsAsync"_s, u"/sport/ice-hockey/teams"_s},
        {u"GetFormulaRaceNextAsync"_s, u"/formula/race/next"_s},
        {u"GetFormulaRaceAsync"_s, u"/formula/race/11"_s},
        {u"GetFormulaRankingAsync"_s, u"/formula/ranking/2024"_s},
        {u"GetFormulaSeasonRacesAsync"_s, u"/formula/season/2024/races"_s},
        {u"GetFormulaSeasonsAsync"_s, u"/formula/seasons"_s},
        {u"GetListFifaRankingAsync"_s, u"/list/fifa-ranking"_s},
        {u"GetListUefaRankingAsync"_s, u"/list/uefa-ranking"_s},
        {u"GetListRugbyLeagueRankingAsync"_s, u"/list/rugby-league-ranking"_s},
        {u"GetListRugbyUnionRankingAsync"_s, u"/list/rugby-union-ranking"_s},
        {u"GetEventHead2HeadAsync"_s, u"/event/11/head2head"_s},
        {u"GetEventHighlightsAsync"_s, u"/event/11/highlights"_s},
        {u"GetEventIncidentsAsync"_s, u"/event/11/incidents"_s},
        {u"GetEventInningsAsync"_s, u"/event/11/innings"_s},
        {u"GetEventLineupsAsync"_s, u"/event/11/lineups"_s},
        {u"GetEventLineupsPlayerStatisticsAsync"_s, u"/event/11/player-statistics"_s},
        {u"GetLiveFormAsync"_s, u"/event/11/live-form"_s},
        {u"GetFootballStatisticsAsync"_s, u"/event/11/statistics"_s},
        {u"GetEventStatisticsAsync"_s, u"/event/11/statistics"_s},
        {u"GetTennisStatisticsAsync"_s, u"/event/11/statistics"_s},
        {u"GetEventPointByPointAsync"_s, u"/event/11/pointbypoint"_s},
        {u"GetEventPlayerHeatmapAsync"_s, u"/event/11/player/99/heatmap"_s},
        {u"GetEventPlayerStatisticsAsync"_s, u"/event/11/player/99/statistics"_s},
        {u"GetEventOddsAsync"_s, u"/event/11/odds"_s},
        {u"GetEventScoreGraphAsync"_s, u"/event/11/score-graph"_s},
    };
    return paths;
}

QString Expected(const char* name)
{
    const auto found = ExpectedPaths().constFind(QString::fromLatin1(name));
    return found == ExpectedPaths().cend() ? QString() : u"https://primary.test/mobile/v4"_s + *found;
}

// How a result reads "[]": a list reader gives an empty list, everything else null; an object gives
// null to all but the dictionary readers of the match lists.
template <class T>
struct ResultShape;
// A single record held by pointer. It can only be present or null, so "[]" and an object with
// unknown keys must both give null.
template <class R>
struct ResultShape<std::shared_ptr<R>>
{
    static bool IsNull(const std::shared_ptr<R>& v) { return !v; }
    static bool IsEmptyList(const std::shared_ptr<R>&) { return false; }
    static constexpr bool ListReader = false;
    static constexpr bool DictionaryReader = false;
};
// A value held in an optional, which may be a Qt list, a list record of the model or a dictionary.
// The members that the value type offers decide which, so a new result type is sorted in without
// touching this code.
template <class V>
struct ResultShape<std::optional<V>>
{
    static bool IsNull(const std::optional<V>& v) { return !v; }
    static bool IsEmptyList(const std::optional<V>& v)
    {
        // Qt containers spell the method isEmpty and the model's types IsEmpty. Both spellings
        // have to compile, because the macro uses a plain if and so instantiates this function for
        // every result type, including those whose list check is not reached at run time.
        if constexpr (requires { v->isEmpty(); })
            return v && v->isEmpty();
        else
            return v && v->IsEmpty();
    }
    // Only the lower-case spelling counts as a list reader. A list record with IsEmpty alone is
    // not one, and for it "[]" is expected to give null instead of an empty list.
    static constexpr bool ListReader = requires(V list) { list.isEmpty(); };
    // Types with Keys are left out of the object check, since a reader that takes arbitrary keys
    // may accept the unknown key in the test reply.
    static constexpr bool DictionaryReader = requires(V map) { map.Keys(); };
};

// Argument values, one per name the templates use, each distinct and one of them needing encoding.
struct Arguments
{
    // The macro unpacks this struct with a structured binding, which goes by position. The order
    // of the fields must therefore match the order of the names there, and adding a field means
    // adding a name. If two QString fields were swapped on one side, the code would still compile
    // and fill the templates with the wrong values.
    QString id = u"11"_s, seasonId = u"2015"_s, tournamentId = u"7"_s, cupId = u"44"_s, uniqueId = u"17"_s;
    QString name = u"atp singles"_s, query = u"a/b"_s, mcc = u"262"_s, slug = u"ice-hockey"_s, year = u"2024"_s;
    QString playerId = u"99"_s, sport = u"football"_s, date = u"2025-06-01"_s, timeZoneOffset = u"3600"_s;
    QString categoryId = u"5"_s, countryCode = u"de"_s;
};

} // namespace

TEST_F(Operations, EveryOperationFillsItsTemplateAndUsesItsReader)
{
    // Counts the operations the table expands to. The macro stops the test at an operation without
    // a written-out address, and the comparison at the end catches the opposite case, an address
    // whose operation is gone from the table.
    int operations = 0;
// Runs one operation three times: with an empty array, with an object of unknown content and with
// no reply at all. The lambda gives the values of Arguments the plain names that the table's
// argument lists use; each operation needs only some of them, hence maybe_unused. The address is
// checked after the first call, since the reply does not influence it. Pattern, Path and Reader
// are accepted because the table passes them, but the body ignores them, so the expectations stay
// independent of the table.
#define QORV_CHECK_OPERATION(Name, Pattern, Path, Result, Reader, Args)                                          \
    {                                                                                                             \
        ++operations;                                                                                             \
        const Arguments a;                                                                                        \
        auto call = [&] {                                                                                         \
            [[maybe_unused]] const auto& [id, seasonId, tournamentId, cupId, uniqueId, name, query, mcc, slug, year, \
                                          playerId, sport, date, timeZoneOffset, categoryId, countryCode] = a;     \
            return QorvTest::AwaitTask(service->Name(QORV_DS_ARGS(Args)));                                        \
        };                                                                                                        \
        transport->AnswerAll("[]");                                                                               \
        const Result fromArray = call();                                                                          \
        ASSERT_FALSE(Expected(#Name).isNull()) << #Name << " has no written-out address";                        \
        EXPECT_EQ(LastAddress(), Expected(#Name)) << #Name;                                                       \
        if (ResultShape<Result>::ListReader) {                                                                    \
            EXPECT_TRUE(ResultShape<Result>::IsEmptyList(fromArray)) << #Name << " on []";                        \
        } else {                                                                                                  \
            EXPECT_TRUE(ResultShape<Result>::IsNull(fromArray)) << #Name << " on []";                             \
        }                                                                                                         \
        transport->AnswerAll(R"({"unknownKey": {"nested": [1]}})");                                               \
        const Result fromObject = call();                                                                         \
        if (!ResultShape<Result>::DictionaryReader) {                                                             \
            EXPECT_TRUE(ResultShape<Result>::IsNull(fromObject)) << #Name << " on an object";                     \
        }                                                                                                         \
        transport->Answer = [](const ApiTests::SentRequest&) { return std::nullopt; };                            \
        EXPECT_TRUE(ResultShape<Result>::IsNull(call())) << #Name << " without a reply";                          \
    }
    // Expands to one block per table row, all inside this test body. Each block sets the
    // transport's answer before its first call, so the "no reply" answer left by the row before
    // does no harm. Because the address check is an ASSERT, a missing entry ends the whole test
    // and the remaining rows do not run.
    QORV_DATA_SERVICE_GET_OPERATIONS(QORV_CHECK_OPERATION)
#undef QORV_CHECK_OPERATION
    EXPECT_EQ(operations, ExpectedPaths().size());
}

TEST_F(Operations, ArgumentsFillTokensByPosition)
{
    // The same two values are passed in both orders. In the first call 7 lands in the tournament
    // place and 2015 in the season place, in the second the other way round, so the place in the
    // argument list decides and not the content.
    QorvTest::AwaitTask(service->GetTournamentSeasonStandingsAsync(u"7"_s, u"2015"_s));
    EXPECT_EQ(LastAddress(), u"https://primary.test/mobile/v4/tournament/7/season/2015/standings"_s);
    QorvTest::AwaitTask(service->GetTournamentSeasonStandingsAsync(u"2015"_s, u"7"_s));
    EXPECT_EQ(LastAddress(), u"https://primary.test/mobile/v4/tournament/2015/season/7/standings"_s);
    QorvTest::AwaitTask(service->GetPlayerUniqueTournamentSeasonStatisticsAsync(u"5"_s, u"17"_s, u"9"_s));
    EXPECT_EQ(LastAddress(), u"https://primary.test/mobile/v4/player/5/unique-tournament/17/season/9/statistics"_s);
    // The space becomes %20 and the slash %2F, so the whole argument stays one path segment
    // between event and incidents.
    QorvTest::AwaitTask(service->GetEventIncidentsAsync(u"1 2/3"_s));
    EXPECT_EQ(LastAddress(), u"https://primary.test/mobile/v4/event/1%202%2F3/incidents"_s);
    QorvTest::AwaitTask(service->GetFormulaSeasonsAsync());
    EXPECT_EQ(LastAddress(), u"https://primary.test/mobile/v4/formula/seasons"_s);
    // The two overloads lead to different addresses: with the event alone the statistics of its
    // players are asked for, with a player id those of that one player.
    QorvTest::AwaitTask(service->GetEventPlayerStatisticsAsync(u"3"_s));
    EXPECT_EQ(LastAddress(), u"https://primary.test/mobile/v4/event/3/player-statistics"_s);
    QorvTest::AwaitTask(service->GetEventPlayerStatisticsAsync(u"3"_s, u"8"_s));
    EXPECT_EQ(LastAddress(), u"https://primary.test/mobile/v4/event/3/player/8/statistics"_s);
}

TEST_F(Operations, SearchFlagsAndSharedAddresses)
{
    transport->AnswerAll("[]");
    // The flag selects between two templates. With true the address is the same as that of the
    // separate GetMore operation, as the third call confirms.
    QorvTest::AwaitTask(service->GetSearchTeamsAsync(u"ars"_s, false));
    EXPECT_EQ(LastAddress(), u"https://primary.test/mobile/v4/search/teams/ars"_s);
    QorvTest::AwaitTask(service->GetSearchTeamsAsync(u"ars"_s, true));
    EXPECT_EQ(LastAddress(), u"https://primary.test/mobile/v4/search/teams/ars/more"_s);
    QorvTest::AwaitTask(service->GetMoreSearchTeamsAsync(u"ars"_s));
    EXPECT_EQ(LastAddress(), u"https://primary.test/mobile/v4/search/teams/ars/more"_s);
    // Running true before false also shows that the flag acts on its own call only and does not
    // stick to the service.
    for (auto more : {true, false}) {
        QorvTest::AwaitTask(service->GetSearchPlayersAsync(u"x"_s, more));
        EXPECT_EQ(LastAddress().endsWith(u"/more"_s), more);
        QorvTest::AwaitTask(service->GetSearchTournamentsAsync(u"x"_s, more));
        EXPECT_EQ(LastAddress().endsWith(u"/more"_s), more);
        QorvTest::AwaitTask(service->GetSearchUniqueTournamentsAsync(u"x"_s, more));
        EXPECT_EQ(LastAddress().endsWith(u"/more"_s), more);
        // Suggestions accept the flag as well, but there is no longer form of their address, so
        // both values lead to the same one.
        QorvTest::AwaitTask(service->GetSearchSuggestAsync(u"x"_s, more));
        EXPECT_EQ(LastAddress(), u"https://primary.test/mobile/v4/search/suggest/x"_s);
    }
    // A null query still fills its place, leaving the address with a trailing slash and an empty
    // last segment.
    QorvTest::AwaitTask(service->GetSearchTeamsAsync(QString(), false));
    EXPECT_EQ(LastAddress(), u"https://primary.test/mobile/v4/search/teams/"_s);

    // These three operations differ in their result types but ask for the same address, so the
    // reader and not the address tells the sports apart.
    QorvTest::AwaitTask(service->GetFootballStatisticsAsync(u"4"_s));
    const QString football = LastAddress();
    QorvTest::AwaitTask(service->GetEventStatisticsAsync(u"4"_s));
    EXPECT_EQ(LastAddress(), football);
    QorvTest::AwaitTask(service->GetTennisStatisticsAsync(u"4"_s));
    EXPECT_EQ(LastAddress(), football);
}

TEST_F(Operations, IntegerListsAndTheStatusCallback)
{
    // The numbers are out of order on purpose: the reader has to keep the order of the reply and
    // must not sort.
    transport->AnswerAll("[3, 1, 2]");
    const auto ids = QorvTest::AwaitTask(service->GetUniqueTournamentCurrentEventIdsAsync(u"1"_s));
    ASSERT_TRUE(ids);
    EXPECT_EQ(*ids, (QList<int>{3, 1, 2}));
    EXPECT_EQ(*QorvTest::AwaitTask(service->GetFormulaSeasonsAsync()), (QList<int>{3, 1, 2}));
    // No reply gives a null optional, which callers can tell from the empty list that "[]"
    // produces.
    transport->Answer = [](const ApiTests::SentRequest&) { return std::nullopt; };
    EXPECT_FALSE(QorvTest::AwaitTask(service->GetTeamCurrentEventIdsAsync(u"1"_s)));

    // The last argument is the HTTP status that the callback is expected to receive.
    transport->AnswerAll(R"({"event": {"id": 5}})", {}, 200);
    int status = 0;
    // The callback writes to a local by reference, which is sound because AwaitTask returns only
    // after the task has completed or thrown.
    const auto withCallback = QorvTest::AwaitTask(service->GetEventDetailsAsync(u"5"_s, [&](int s) { status = s; }));
    const auto without = QorvTest::AwaitTask(service->GetEventDetailsAsync(u"5"_s));
    EXPECT_EQ(status, 200);
    // Compares only whether each overload produced a record: the callback must not change how the
    // reply is read. It does not demand that this short reply is readable.
    EXPECT_EQ(bool(withCallback), bool(without));
    EXPECT_EQ(LastAddress(), u"https://primary.test/mobile/v4/event/5/details"_s);
}

TEST_F(Operations, PictureAddresses)
{
    // These methods build an address without asking the server, so no task is awaited. The logo,
    // jersey, line-up and player ones give text.
    EXPECT_EQ(service->GetTeamLogoUri(u"42"_s), u"https://primary.test/mobile/v4/team/42/logo"_s);
    // Three places are filled in order: event, side and kind of player.
    EXPECT_EQ(service->GetEventJerseyUri(u"10"_s, u"away"_s, u"goalkeeper"_s), u"https://primary.test/mobile/v4/event/10/jersey/away/goalkeeper"_s);
    EXPECT_EQ(service->GetEventLineupsImageUri(u"10"_s), u"https://primary.test/mobile/v4/event/10/lineups/image"_s);
    EXPECT_EQ(service->GetPlayerImageUri(u"7"_s), u"https://primary.test/mobile/v4/player/7/image"_s);
    EXPECT_EQ(service->GetTournamentLogoUri(u"8"_s), u"https://primary.test/mobile/v4/tournament/8/logo"_s);
    EXPECT_EQ(service->GetUniqueTournamentLogoUri(u"9"_s), u"https://primary.test/mobile/v4/unique-tournament/9/logo"_s);
    // The formula pictures come back as QUrl and not as text, so the expected values are wrapped
    // in QUrl too.
    const QUrl circuit = service->GetFormulaRaceCircuitImageUri(u"3"_s);
    EXPECT_EQ(circuit, QUrl(u"https://primary.test/mobile/v4/formula/race/3/circuit-image"_s));
    EXPECT_EQ(service->GetFormulaRaceHeaderImageUri(u"3"_s), QUrl(u"https://primary.test/mobile/v4/formula/race/3/header-image"_s));
    EXPECT_EQ(service->GetFormulaDriverImageUri(u"1"_s), QUrl(u"https://primary.test/mobile/v4/formula/driver/1/image"_s));
    EXPECT_EQ(service->GetFormulaTeamImageUri(u"2"_s), QUrl(u"https://primary.test/mobile/v4/formula/team/2/image"_s));
    // Built under the host current at the time of the call.
    hosts->UseNextHost();
    // Same call and same argument as at the top, now under the second host. A caller that stores
    // such an address therefore keeps the old host after a switch.
    EXPECT_EQ(service->GetTeamLogoUri(u"42"_s), u"https://second.test/mobile/v4/team/42/logo"_s);
    // Ten kinds of address were built and none of them caused a request.
    EXPECT_TRUE(transport->Sent.isEmpty());
}

TEST_F(Operations, ChatPictureUploadReadsTheImageFromTheTokenTree)
{
    // The reply mixes an https address with a file one. The picture must keep the first and lose
    // the second, so a server reply cannot point the client at a local file.
    transport->AnswerAll(R"({"url": "https://img.example/a.png", "thumbnail": "file:///etc/passwd"})");
    auto stream = std::make_shared<QBuffer>();
    // The content has to be set before the buffer is opened, because QBuffer ignores setData on an
    // open buffer.
    stream->setData("PNG");
    stream->open(QIODevice::ReadOnly);
    const auto image = QorvTest::AwaitTask(service->PutChatUploadImageAsync(stream));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Url, u"https://img.example/a.png"_s);
    EXPECT_TRUE(image->Thumbnail.isNull());
    ASSERT_FALSE(transport->Sent.isEmpty());
    EXPECT_EQ(transport->Sent.last().Method, u"PUT"_s);
    EXPECT_EQ(LastAddress(), u"https://primary.test/mobile/v4/chat/upload-image"_s);
    transport->AnswerAll("not json");
    // Goes back to the start, since the first upload may have read the buffer to its end and the
    // second would then have nothing to send.
    stream->seek(0);
    // A reply that is not JSON gives a null image and no exception, which AwaitTask would have
    // passed on to the test.
    EXPECT_FALSE(QorvTest::AwaitTask(service->PutChatUploadImageAsync(stream)));
}

TEST_F(Operations, FeedsAndChatReadTheStoredConfiguration)
{
    // Fetched before anything is stored, and used unchanged to the end of the test. The later
    // values can only appear if the source reads the configuration at each call and keeps no copy
    // from its creation.
    const auto source = SharedConfigSource::Instance();
    // With the empty store from SetUp, a missing feed address reads as an empty QUrl and a missing
    // chat address as a null string.
    EXPECT_TRUE(source->RSSFeedUrl().isEmpty());
    EXPECT_TRUE(source->ChatSocket().isNull());
    SharedConfig::SetRSSFeedUrl(QUrl(u"https://news.example/feed"_s));
    SharedConfig::SetRSSFeedLastPublished(1700000000);
    SharedConfig::SetNewsRSSFeedUrl(QUrl(u"https://news.example/editorial/"_s));
    SharedConfig::SetChatSocket(u"wss://chat.example/socket"_s);
    EXPECT_EQ(source->RSSFeedUrl(), QUrl(u"https://news.example/feed"_s));
    EXPECT_EQ(source->RSSFeedLastPublished(), 1700000000);
    EXPECT_EQ(source->NewsRSSFeedUrl(), QUrl(u"https://news.example/editorial/"_s));
    EXPECT_EQ(source->ChatSocket(), u"wss://chat.example/socket"_s);
}

TEST_F(Operations, AReplyTheRecordsCannotReadGivesNull)
{
    // The name is a number here and text in the next reply, with the id unchanged. One field of
    // the wrong type makes the whole record null; it is not returned with that field left out.
    transport->AnswerAll(R"({"name": 5, "id": 2})");
    EXPECT_FALSE(QorvTest::AwaitTask(service->GetTournamentCupTreeAsync(u"1"_s, u"2"_s)));
    // The counterpart with a proper name is read, which shows that the null above came from the
    // type and not from the few fields present.
    transport->AnswerAll(R"({"name": "Cup", "id": 2})");
    EXPECT_TRUE(QorvTest::AwaitTask(service->GetTournamentCupTreeAsync(u"1"_s, u"2"_s)));
    // The count arrives as quoted text. The expected result is null, so the reader does not
    // quietly turn it into a number.
    transport->AnswerAll(R"({"groupName": "G", "goals": "1"})");
    EXPECT_FALSE(QorvTest::AwaitTask(service->GetPlayerUniqueTournamentSeasonStatisticsAsync(u"1"_s, u"2"_s, u"3"_s)));
    // The key homea occurs twice with different values. The expected result is null and not a
    // record holding one of the two.
    transport->AnswerAll(R"({"statisticsItems": {"a": "A"}, "homea": "1", "homea": "2"})");
    EXPECT_FALSE(QorvTest::AwaitTask(service->GetTennisStatisticsAsync(u"1"_s)));
    // The good case for a list: one point in the reply gives a heatmap with one entry. The ASSERT
    // comes first because the result is dereferenced after it.
    transport->AnswerAll(R"([{"x": 1, "y": 2}])");
    const auto heatmap = QorvTest::AwaitTask(service->GetEventPlayerHeatmapAsync(u"1"_s, u"2"_s));
    ASSERT_TRUE(heatmap);
    EXPECT_EQ(heatmap->size(), 1);
}
