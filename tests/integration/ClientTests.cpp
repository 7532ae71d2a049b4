// The real service client against the sample service: every GET operation of the client's operation
// table, the application information with its scheme switch, the server-time correction and the requests
// with a body, through the application's own HTTP transport.
#include "SampleServiceFixture.h"
#include "Records.h"

#include "api/client/DataService.h"
#include "api/client/HttpHelperTransport.h"
#include "api/model/AuthLoginResponse.h"
#include "api/model/AuthRegisterPropertyError.h"
#include "api/model/AuthRegisterResponse.h"
#include "api/model/Info.h"
#include "api/model/NewsRSS.h"
#include "api/model/RSS.h"
#include "api/model/UserNickname.h"
#include "api/model/UserProfile.h"
#include "api/model/Vote.h"
#include "foundation/settings/ApplicationData.h"
#include "platform/desktop/LocalSettingsStore.h"
#include "platform/fakes/FakeClock.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API;
using namespace Qorvalynx::API::Model;

namespace Qorvalynx::Tests {

namespace {

// Turns an event loop until the coroutine has finished, so the tests can be written as plain
// sequential code. The task is moved in and cannot be awaited again.
template <class T>
T Wait(QCoro::Task<T>&& task)
{
    return QCoro::waitFor(std::move(task));
}

} // namespace

// Runs the client against the sample service and keeps a set of sample arguments as members.
// ArgumentsFor has to run before those members are used, because it picks ids that exist in the
// service's world at the current moment.
class ClientTest : public SampleServiceClientTest
{
protected:
    void SetUp() override
    {
        // The base sets up first: the hosts and the clock passed to the client below come from it.
        SampleServiceClientTest::SetUp();
        service = std::make_unique<DataService>(std::make_shared<HttpHelperTransport>(), hosts, clock, [] { return true; });
    }

    // Sample arguments, named as the operation table names them, chosen by the path they fill.
    void ArgumentsFor(const QString& path)
    {
        // World and schedule are read from the running server, so the ids chosen here are ones it
        // knows.
        const auto& world = Server().GetWorld();
        const auto& schedule = Server().GetSchedule();
        const int day = SampleService::Schedule::DayNumber(Now());
        // Finds a match of the sport that was not called off, has full coverage, has started and
        // has not ended. If there is none today, the first match of the day is taken, which needs
        // a day with at least one match.
        auto liveOf = [&](int sport) {
            for (const auto& m : schedule.Day(sport, day)) {
                if (m.Fate == SampleService::MatchFate::Played && SampleService::Records::FullCoverage(m) && m.Start <= Now()
                    && SampleService::MatchState(world, m).End() > Now())
                    return m;
            }
            return schedule.Day(sport, day).front();
        };
        // These values are indices, not ids: a category index leads to its first tournament's
        // index and that to its first team's index. Request paths need the Id of the element
        // found, never the index.
        const int football = world.CategoriesOf(0).front();
        const auto& tournament = world.Tournaments()[size_t(world.Categories()[size_t(football)].Tournaments.front())];
        const int team = tournament.Teams.front();
        sport = u"football"_s;
        slug = u"football"_s;
        date = u"2026-03-14"_s;
        timeZoneOffset = u"3600"_s;
        // The list may be empty for a category; value(0) then gives zero where front() would be
        // invalid.
        countryCode = QString::number(world.Categories()[size_t(football)].Mcc.value(0));
        mcc = countryCode;
        categoryId = QString::number(world.Categories()[size_t(football)].Id);
        name = u"atp"_s;
        tournamentId = QString::number(tournament.Id);
        uniqueId = QString::number(tournament.UniqueId);
        // A season id is built from the unique tournament id and the season's number. The current
        // season is looked up by tournament index, so the id is turned back into an index first.
        seasonId = QString::number(SampleService::World::SeasonId(
            tournament.UniqueId, Server().GetRecords().CurrentSeason(world.TournamentIndex(tournament.Id), Now())));
        cupId = u"1"_s;
        year = u"2026"_s;
        // Player ids are computed from the team's id: team 2000 gives 2000 * 50 + 9 = 100009.
        playerId = QString::number(world.Teams()[size_t(team)].Id * 50 + 9);
        // The path decides the sport: innings need a cricket match (7), point by point a tennis
        // match (1), and everything else uses football (0).
        const auto match = liveOf(path.contains(u"innings") ? 7 : path.contains(u"pointbypoint") ? 1 : 0);
        eventId = QString::number(match.Id);
        // search: a text that each kind of search finds
        query = path.contains(u"tournaments") ? u"League"_s
            : path.contains(u"players")       ? world.Player(team, 3).Name.section(u' ', 1).left(4)
                                              : world.Teams()[size_t(team)].Place.left(4);
        // Many operations call their first placeholder id whatever it stands for, so the start of
        // the path decides which value it gets. For events the player is also switched to one of
        // the home side, so that he belongs to the chosen match. A formula race id joins year and
        // race number: the first race of 2026 is (2026 - 2000) * 100 + 1 = 2601.
        if (path.startsWith(u"/event/")) {
            id = eventId;
            playerId = QString::number(world.Teams()[size_t(match.Home)].Id * 50 + 9);
        }
        else if (path.startsWith(u"/team/"))
            id = QString::number(world.Teams()[size_t(team)].Id);
        else if (path.startsWith(u"/player/"))
            id = playerId;
        else if (path.startsWith(u"/tournament/"))
            id = tournamentId;
        else if (path.startsWith(u"/unique-tournament/"))
            id = uniqueId;
        else if (path.startsWith(u"/category/"))
            id = categoryId;
        else if (path.startsWith(u"/user/"))
            id = RegisteredProfile();
        else if (path.startsWith(u"/formula/"))
            id = QString::number((SampleService::Records::CurrentYear(Now()) - 2000) * 100 + 1); // the season's first race
        else
            id = eventId;
    }

    // The profile id of a device registered with the service.
    QString RegisteredProfile()
    {
        // The user operations need a profile that exists, so one is registered on demand. An
        // unreadable reply gives an empty id, and the operation that uses it then fails in the
        // test.
        const auto reply = Post(u"/app/register"_s, R"({"uuid": "client-test", "teams": [2000], "events": []})");
        const auto profile = ReadRecord<UserProfile>(reply.Body);
        return profile ? profile->Id : QString();
    }

    std::unique_ptr<DataService> service;

    // The operation table refers to these members by name when the macro below expands its
    // arguments, so a renamed member no longer matches the table.
    QString sport, slug, date, timeZoneOffset, countryCode, mcc, categoryId, name, id, tournamentId, uniqueId, seasonId,
        cupId, year, playerId, eventId, query;
};

TEST_F(ClientTest, EveryOperationOfTheClientGetsARecord)
{
    int operations = 0;
// Expands once for each row of the table: picks arguments for the path, calls the client method of
// that name, waits and counts. The check does not stop the test, so one run reports every
// operation that fails, with its name and path.
#define QORV_CALL_OPERATION(Name, Pattern, Path, Result, Reader, Args)                                                   \
    {                                                                                                                    \
        ArgumentsFor(QStringLiteral(Path));                                                                              \
        const auto result = Wait(service->Name(QORV_DS_ARGS(Args)));                                                     \
        EXPECT_TRUE(static_cast<bool>(result)) << #Name << " " << Path;                                                  \
        ++operations;                                                                                                    \
    }
    // Both tables go through the same macro, since their results can be tested as true or false
    // alike. The count afterwards catches a table that has lost rows.
    QORV_DATA_SERVICE_GET_OPERATIONS(QORV_CALL_OPERATION)
    QORV_DATA_SERVICE_STATUS_OPERATIONS(QORV_CALL_OPERATION)
#undef QORV_CALL_OPERATION
    EXPECT_GE(operations, 85); // every GET operation of the table
}

TEST_F(ClientTest, ApplicationInformationSwitchesToPlainHttpAndStoresTheFeeds)
{
    // The reply changes the client itself: the service reports both SSL switches as off, and
    // addresses built afterwards use plain HTTP.
    const auto info = Wait(service->GetAppInfoAsync(u"desktop"_s, u"100"_s, u"4"_s));
    ASSERT_TRUE(info);
    // Both feeds have to be present before their addresses are read.
    ASSERT_TRUE(info->RSS && info->NewsRSS);
    EXPECT_FALSE(service->SslNormalEnabled());
    EXPECT_FALSE(service->SslImportantEnabled());
    // The value replaces the placeholder of the pattern; what matters here is the scheme of the
    // result.
    EXPECT_EQ(service->CreateUri(u"/list/live/{sport}"_s, {u"tennis"_s}).scheme(), u"http"_s);
    EXPECT_EQ(QUrl(info->RSS->Url).host(), u"127.0.0.1"_s);
    // The client still uses the first host of the list, so the call did not make it move on to
    // another one.
    EXPECT_EQ(hosts->Current(), hosts->AvailableHosts().front());
}

TEST_F(ClientTest, TheDateHeaderCorrectsTheClientClock)
{
    Wait(service->GetAppInfoAsync(u"desktop"_s, u"100"_s, u"4"_s));
    // Puts the client's clock 90 seconds behind the service. The Date header of the next reply
    // gives StartTime, so the correction is 90 and the corrected time is (StartTime - 90) + 90.
    clock->SetUtcNow(QDateTime::fromSecsSinceEpoch(StartTime - 90, Qt::UTC));
    ASSERT_TRUE(Wait(service->GetListLiveAsync(u"football"_s)));
    EXPECT_EQ(service->UtcServerTimeCorrection(), 90);
    EXPECT_EQ(service->UtcServerTime().toSecsSinceEpoch(), StartTime);
}

TEST_F(ClientTest, RequestsWithABodyGetTheirReplies)
{
    Wait(service->GetAppInfoAsync(u"desktop"_s, u"100"_s, u"4"_s));
    const auto& options = Server().Options();
    const auto login = Wait(service->PostAuthLoginAsync(options.LoginEmail, options.LoginPassword));
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->Token.isEmpty());
    // Starts at a value that is not an HTTP status, so the check below shows that the callback
    // really ran.
    int refusedStatus = 0;
    const auto refused = Wait(service->PostAuthLoginAsync(options.LoginEmail, u"wrong"_s, [&](int status) { refusedStatus = status; }));
    // A refused login still gives a record: the token is empty, the message is filled and the
    // status arrives through the callback.
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->Token.isEmpty());
    EXPECT_FALSE(refused->Message.isEmpty());
    EXPECT_EQ(refusedStatus, 401);

    // The service answers with a bare array of errors, which the client returns inside the
    // response as PropertyErrors, one for each of the three invalid fields.
    const auto errors = Wait(service->PostAuthRegisterAsync(u""_s, u"nope"_s, u"1"_s));
    ASSERT_TRUE(errors);
    ASSERT_TRUE(errors->PropertyErrors);
    EXPECT_EQ(errors->PropertyErrors->size(), 3);
    const auto account = Wait(service->PostAuthRegisterAsync(u"Ana"_s, u"ana@x.test"_s, u"secret1"_s));
    ASSERT_TRUE(account);
    EXPECT_FALSE(account->Token.isEmpty());

    // The profile created here supplies the id for the nickname request, which is refused for an
    // unknown profile.
    const auto profile = Wait(service->PostAppRegisterAsync(u"device-1"_s, u"channel"_s, u"desktop"_s, 100, 0,
        QList<int>{}, QList<int>{}, QList<int>{2000}, std::nullopt, QList<int>{}, QList<int>{}, QList<int>{},
        std::nullopt, u"en"_s, u"linux"_s, 0, 3600, QString(), false, std::nullopt));
    ASSERT_TRUE(profile);
    EXPECT_FALSE(profile->Id.isEmpty());
    const auto nickname = Wait(service->PostUserNicknameAsync(profile->Id, u"Ace"_s));
    EXPECT_TRUE(nickname);
    const auto feedback = Wait(service->PostAppFeedbackAsync(u"device-1"_s, 100, {}, {}, {}, {}, {}, {}, std::nullopt,
                                                             u"a@b.test"_s, u"linux"_s, u"pc"_s, 0, u"Nice"_s));
    EXPECT_TRUE(feedback);

    // The start of the path is enough to select a live football match, whose id lands in eventId.
    ArgumentsFor(u"/event/"_s);
    const auto vote = Wait(service->PostEventVoteAsync(eventId, u"device-1"_s, u"1"_s));
    ASSERT_TRUE(vote);
    // The vote was for "1", so at least that count has to be present in the reply.
    EXPECT_TRUE(vote->Vote1.has_value());
}

} // namespace Qorvalynx::Tests
