// The real client (DataService over HttpHelper) against the sample service on a free loopback port.
#include "SampleService.h"

#include "api/client/DataService.h"
#include "api/client/HttpHelperTransport.h"
#include "api/client/SharedConfig.h"
#include "api/model/EventDetails.h"
#include "api/model/EventGroup.h"
#include "api/model/Score.h"
#include "api/model/Category.h"
#include "api/model/Tournament.h"
#include "api/model/Incident.h"
#include "foundation/infrastructure/SystemClock.h"
#include "foundation/settings/ApplicationData.h"
#include "platform/desktop/LocalSettingsStore.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qorvalynx;
using namespace Qorvalynx::API;
using namespace Qt::StringLiterals;

namespace {

// Runs a coroutine to its end from a plain test body and hands back its value. An exception thrown
// in the task is caught inside the coroutine, carried out in `error` and rethrown here, so it
// surfaces in the test that called. T must be default-constructible.
template <class T>
T Wait(QCoro::Task<T>&& task)
{
    std::exception_ptr error;
    // The lambda is itself a coroutine, and its capture lives in the closure, not in the coroutine
    // frame; `guarded` must therefore stay a named local that outlasts the wait. The task comes in
    // by value so that the frame owns it.
    auto guarded = [&error](QCoro::Task<T> inner) -> QCoro::Task<T> {
        try {
            co_return co_await std::move(inner);
        } catch (...) {
            error = std::current_exception();
            // Only fills the return slot: `error` is set by now, so the caller gets the exception
            // and not this value.
            co_return T();
        }
    };
    // Spins an event loop until the task is done, so sockets, timers and signals keep being served
    // meanwhile.
    T result = QCoro::waitFor(guarded(std::move(task)));
    if (error)
        std::rethrow_exception(error);
    return result;
}

// GoogleTest builds a new fixture for each test, so votes, accounts and settings start afresh in
// each one.
struct AgainstSampleService : ::testing::Test
{
    SampleService::SampleService sample;
    std::shared_ptr<Settings::IApplicationDataContainer> settings = Platform::LocalSettingsStore::CreateInMemory();
    std::unique_ptr<DataService> service;
    QString today = QDate::currentDate().toString(u"yyyy-MM-dd"_s);

    void SetUp() override
    {
        Settings::ApplicationData::SetLocalSettings(settings);
        // Port 0 asks for a free port; a result of 0 means that listening failed, and the fatal
        // assertion then keeps the test body from running.
        const quint16 port = sample.Listen(0);
        ASSERT_NE(port, 0);
        const QString entry = Hosts::Entry(u"127.0.0.1:"_s + QString::number(port));
        auto clock = std::make_shared<Infrastructure::SystemClock>();
        // All three host entries name the same service, so whichever one the client picks leads
        // here.
        auto hosts = std::make_shared<Hosts>(settings, clock, QStringList{entry, entry, entry});
        service = std::make_unique<DataService>(std::make_shared<HttpHelperTransport>(), hosts, clock, [] { return true; });
        // Replaces the machine's local date with the date by the service's own clock, which can
        // differ near midnight or in another time zone.
        today = sample.Data().Now().date().toString(u"yyyy-MM-dd"_s);
    }
};

} // namespace

TEST_F(AgainstSampleService, ApplicationInformationAndServerTime)
{
    // The spy has to exist before the request, since it counts only signals sent after its
    // creation.
    QSignalSpy updated(service.get(), &IDataService::AppInfoUpdated);
    auto info = Wait(service->GetAppInfoAsync(u"desktop"_s, u"1"_s, u"4"_s));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_TRUE(SharedConfig::RSSFeedUrl().isValid());
    EXPECT_EQ(SharedConfig::NewsRSSFeedExcludeTags(), QStringList{u"video"_s});
    EXPECT_LE(std::abs(service->UtcServerTimeCorrection()), 1);
}

TEST_F(AgainstSampleService, MatchListsForEverySport)
{
    auto sports = Wait(service->GetListSportsAsync(today, u"0"_s));
    ASSERT_TRUE(sports);
    ASSERT_EQ(sports->Size(), 17u);
    int total = 0, live = 0;
    for (const auto& [slug, sport] : *sports) {
        total += sport->Total;
        live += sport->Live;
        EXPECT_FALSE(sport->Name().isEmpty());
    }
    EXPECT_GE(total, 300);
    // Integer division: with a total of 305 the bound is 30, so at least 31 matches must be live.
    EXPECT_GT(live, total / 10);

    for (const auto& sport : Model::Sport::All()) {
        SCOPED_TRACE(sport->Slug.toStdString());
        auto categories = Wait(service->GetListCategoriesAsync(sport->Slug, today, u"0"_s));
        ASSERT_NE(categories, nullptr);
        // Only the first category is followed, which keeps it to one scheduled list per sport; its
        // announced TotalEvents must equal the matches actually listed.
        auto scheduled = Wait(service->GetListScheduledAsync(sport->Slug, QString::number(categories->at(0)->Id), today));
        ASSERT_NE(scheduled, nullptr);
        const auto matches = scheduled->ToFlatList();
        EXPECT_EQ(matches.size(), categories->at(0)->TotalEvents);
        for (const auto& match : matches) {
            EXPECT_EQ(match->Tournament->Category->Id, categories->at(0)->Id);
            EXPECT_TRUE(match->HomeTeam && match->AwayTeam && match->Status);
        }
        auto liveList = Wait(service->GetListLiveAsync(sport->Slug));
        // Without live matches the reply may be null or a list, so it is checked only when the
        // sport's count is above zero.
        if (sports->Value(sport->Slug)->Live > 0) {
            ASSERT_NE(liveList, nullptr);
            for (const auto& match : liveList->ToFlatList())
                EXPECT_TRUE(match->IsLive());
        }
        EXPECT_NE(Wait(service->GetListPopularAsync(sport->Slug)), nullptr);
        auto dates = Wait(service->GetListEventDatesAsync(sport->Slug, today, u"0"_s));
        ASSERT_TRUE(dates);
        EXPECT_EQ(dates->Size(), 7u);
    }
    auto defaults = Wait(service->GetListDefaultTournamentsAsync(u"234"_s));
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->isEmpty());
    // an unknown sport: the 404 reply reads as null
    EXPECT_EQ(Wait(service->GetListLiveAsync(u"curling"_s)), nullptr);
}

TEST_F(AgainstSampleService, DetailsIncidentsAndVotes)
{
    auto live = Wait(service->GetListLiveAsync(u"football"_s));
    ASSERT_NE(live, nullptr);
    const auto match = live->ToFlatList().first();
    const QString id = QString::number(match->Id);
    // Path and reader are given by hand here: `id` fills the {id} placeholder, and the reader
    // turns the body into the record.
    auto details = Wait(service->GetDataAsync<std::shared_ptr<Model::EventDetails>>(
        service->CreateUri(u"/event/{id}/details"_s, {id}), &Readers::Record<Model::EventDetails>));
    ASSERT_TRUE(details && details->Game);
    EXPECT_EQ(details->Game->ToFlatList().first()->Id, match->Id);
    auto incidents = Wait(service->GetDataAsync<ListOf<Model::Incident>>(
        service->CreateUri(u"/event/{id}/incidents"_s, {id}), &Readers::List<Model::Incident>));
    ASSERT_TRUE(incidents);
    int goals = 0;
    for (const auto& incident : *incidents)
        goals += incident->IncidentClass == Model::Incident::Class::Goal ? 1 : 0;
    const int points = *match->HomeScore->Current + *match->AwayScore->Current;
    // Compares presence, not number: at 2-1 one goal incident is enough, while at 0-0 there must
    // be none.
    EXPECT_EQ(goals > 0, points > 0);

    auto vote = Wait(service->PostEventVoteAsync(id, u"device-1"_s, u"X"_s));
    ASSERT_NE(vote, nullptr);
    // This is the first vote the new service receives for X, hence exactly 1.
    EXPECT_EQ(vote->VoteX, 1);
}

TEST_F(AgainstSampleService, PostRequests)
{
    JsonMap<QList<QString>> notifications;
    notifications.Add(u"football"_s, {u"goal"_s});
    auto profile = Wait(service->PostAppRegisterAsync(u"device-1"_s, u"http://127.0.0.1:9/push"_s, u"wp"_s, 1, 0, QList<int>{1},
        QList<int>{}, QList<int>{}, QList<int>{}, QList<int>{}, QList<int>{}, QList<int>{}, notifications, u"en"_s, u"Linux"_s, 219,
        0, u""_s, false, std::nullopt));
    ASSERT_NE(profile, nullptr);
    EXPECT_FALSE(profile->Id.isEmpty());

    auto login = Wait(service->PostAuthLoginAsync(QString::fromLatin1(SampleService::SampleService::TestAccountEmail),
                                                  QString::fromLatin1(SampleService::SampleService::TestAccountPassword)));
    ASSERT_NE(login, nullptr);
    EXPECT_FALSE(login->Token.isEmpty());
    // A refused login reads as null, unlike a refused registration, which returns an object
    // carrying its errors.
    EXPECT_EQ(Wait(service->PostAuthLoginAsync(u"someone@example.org"_s, u"guess"_s)), nullptr);

    auto refused = Wait(service->PostAuthRegisterAsync(u"Ann"_s, u"not-an-address"_s, u"short"_s));
    ASSERT_TRUE(refused && refused->PropertyErrors);
    // The name is accepted again below with another address and password, so the two errors belong
    // to those two fields.
    EXPECT_EQ(refused->PropertyErrors->size(), 2);
    auto account = Wait(service->PostAuthRegisterAsync(u"Ann"_s, u"ann@example.org"_s, u"long-enough"_s));
    ASSERT_NE(account, nullptr);
    EXPECT_FALSE(account->Token.isEmpty());

    EXPECT_NE(Wait(service->PostUserNicknameAsync(u"1001"_s, u"Nick"_s)), nullptr);
    // Same user as above, so the blank nickname alone makes the reply null.
    EXPECT_EQ(Wait(service->PostUserNicknameAsync(u"1001"_s, u" "_s)), nullptr);
}
