/*
 * Tests how followed teams, competitions, players and events are stored, refreshed, cleaned up and
 * announced. The helper under test sits between a real database in a temporary folder, a fake
 * service and a message bus whose deliveries run on the thread pool. Most tests arrange rows or
 * replies, run an operation to its end with Wait, then compare three views: the stored rows, the
 * helper's followed set and the recorded messages. Take must be called after the setup steps when
 * those publish messages that the test does not want to count.
 */
#include "DatabaseTestSupport.h"
#include "FakeFavoritesDataService.h"
#include "RecordBuilders.h"

#include "api/model/Score.h"
#include "api/model/Status.h"
#include "data/favorites/FavoritesHelper.h"
#include "data/repositories/UnitOfWork.h"
#include "data/repositories/models/MutedEventDomainModel.h"
#include "foundation/infrastructure/EventAggregator.h"
#include "foundation/infrastructure/IHandle.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QThread>
#include <QThreadPool>
#include <mutex>

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::Tests;
using Qorvalynx::API::Model::Event;
using Qorvalynx::API::Model::Status;
using Qorvalynx::Helpers::FavoritesHelper;
using Kind = FavoritesHelper::FavoritesChangedKind;

namespace {

// One delivered message, with the thread it arrived on; that pointer is only compared, never
// dereferenced.
struct Received
{
    FavoritesHelper::FavoritesChangedKind Kind;
    QSet<int> Ids;
    QThread* Thread;
};

class MessageRecorder : public Infrastructure::IHandle<FavoritesHelper::FavoritesChangedMessage>
{
public:
    void Handle(const FavoritesHelper::FavoritesChangedMessage& message) override
    {
        // Deliveries may run on several pool threads at once, so the list is guarded.
        std::lock_guard guard(_mutex);
        _received.push_back({message.Kind, message.Ids(), QThread::currentThread()});
    }

    // Every message published so far (deliveries run on the thread pool).
    // Deliveries on the thread pool arrive in no set order: sorted by kind, then by ids.
    std::vector<Received> Take()
    {
        // The wait comes before the lock: a delivery needs the same mutex, so waiting while
        // holding it would never end.
        QThreadPool::globalInstance()->waitForDone();
        std::lock_guard guard(_mutex);
        // Empties the list, so the next call returns only what was published after this one.
        auto received = std::exchange(_received, {});
        std::sort(received.begin(), received.end(), [](const Received& a, const Received& b) {
            auto key = [](const Received& r) {
                // A QSet has no fixed order, so its ids are sorted before they are compared. Two
                // messages of one kind then line up by id, such as {100} before {300}.
                auto ids = r.Ids.values();
                std::sort(ids.begin(), ids.end());
                return std::make_pair(int(r.Kind), ids);
            };
            return key(a) < key(b);
        });
        return received;
    }

private:
    std::mutex _mutex;
    std::vector<Received> _received;
};

class FavoritesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Local noon, so that whole days added keep the calendar arithmetic exact.
        Db.Clock->SetUtcNow(QDateTime(Today, QTime(12, 0)).toUTC());
        Bus->Subscribe(Messages);
        Restart();
    }

    // Deliveries still on the thread pool hold the bus: let them end before it goes.
    void TearDown() override { QThreadPool::globalInstance()->waitForDone(); }

    // Builds a new helper over the current unit of work, as after a program start. The
    // repositories keep their own caches, so a test that wants everything read from the file
    // replaces Uow first.
    void Restart()
    {
        Helper = std::make_unique<FavoritesHelper>(Uow, Service, Bus, Db.Clock);
    }

    template <class T>
    T Wait(QCoro::Task<T> task)
    {
        // Blocks the test but keeps an event loop running until the task is done, so work resumed
        // through the loop can finish.
        return QCoro::waitFor(std::move(task));
    }
    void Wait(QCoro::Task<> task) { QCoro::waitFor(std::move(task)); }

    // Start of the day today plus days, at local noon.
    qint64 Day(int days) const { return QDateTime(Today.addDays(days), QTime(12, 0)).toSecsSinceEpoch(); }

    // Asks the repository and not the helper, because an event can be stored without counting as
    // followed.
    bool Stored(int eventId) { return Uow->EventsRepository()->Exists(QVariant(eventId)); }

    const QDate Today{2026, 3, 15};
    // The order of the members matters: Uow is initialised from Db, and Helper, declared last, is
    // destroyed before everything it was given.
    TempDatabase Db;
    std::shared_ptr<Repositories::UnitOfWork> Uow = Repositories::UnitOfWork::Create(Db.Context);
    std::shared_ptr<FakeFavoritesDataService> Service = std::make_shared<FakeFavoritesDataService>();
    std::shared_ptr<Infrastructure::EventAggregator> Bus = std::make_shared<Infrastructure::EventAggregator>();
    std::shared_ptr<MessageRecorder> Messages = std::make_shared<MessageRecorder>();
    std::unique_ptr<FavoritesHelper> Helper;
};

TEST_F(FavoritesTest, FollowingAMutedHiddenEventClearsBothMarksAndPublishesOnceOffTheCallersThread)
{
    Helper->MuteEvent(10);
    Helper->HideEvent(10);
    // Muting and hiding may have published messages of their own; they are dropped so that only
    // the follow is counted.
    Messages->Take();

    Wait(Helper->FollowEvent(MakeEvent(10, 1, 2, 3, 4)));

    EXPECT_TRUE(Helper->IsEventFollowed(10));
    EXPECT_TRUE(Stored(10));
    EXPECT_FALSE(Helper->IsEventMuted(10));
    EXPECT_FALSE(Helper->IsEventHidden(10));
    const auto received = Messages->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Kind, Kind::FollowEvent);
    EXPECT_EQ(received[0].Ids, QSet<int>{10});
    EXPECT_NE(received[0].Thread, QThread::currentThread());
}

TEST_F(FavoritesTest, EmptyBatchesWriteAndPublishNothingAndMessageIdsAreASet)
{
    Wait(Helper->FollowEvents({}));
    Wait(Helper->UnfollowEvents({}));
    Wait(Helper->FollowTeams({}, true));
    Wait(Helper->UnfollowTeams({}));
    Wait(Helper->FollowTournaments({}, true));
    Wait(Helper->UnfollowTournaments({}));
    Wait(Helper->FollowTournament(MakeTournament(1, std::nullopt))); // no unique id: nothing
    Helper->MuteEvents({});
    Helper->HideEvents({});
    EXPECT_TRUE(Messages->Take().empty());

    // The duplicate collapses both in the table, which gets one row, and in the message, which
    // carries the set {5}.
    Helper->PinTournaments({5, 5});
    EXPECT_EQ(Uow->PinnedLeaguesRepository()->Count(), 1);
    const auto received = Messages->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Kind, Kind::PinLeague);
    EXPECT_EQ(received[0].Ids, QSet<int>{5});

    Helper->PinTournament(MakeTournament(7, 70)); // pins the tournament id, not the unique one
    EXPECT_TRUE(Helper->IsTournamentPinned(7));
    EXPECT_FALSE(Helper->IsTournamentPinned(70));
}

TEST_F(FavoritesTest, FollowTeamStoresItsCurrentEventsAndAFailedListStillFollows)
{
    Service->TeamEventIds[u"100"_s] = {1, 2};
    // The numbers are the event, its home and away teams, and the tournament id followed by its
    // unique id.
    Service->Events[u"1"_s] = MakeEvent(1, 100, 200, 3, 30);
    // Event 2 has no reply: nothing is stored for it.
    Wait(Helper->FollowTeam(MakeTeam(100)));
    EXPECT_TRUE(Helper->IsTeamFollowed(100));
    EXPECT_TRUE(Stored(1));
    EXPECT_FALSE(Stored(2));
    EXPECT_FALSE(Helper->IsEventFollowed(1)); // covered by the team, not followed on its own

    // Team 300 is absent from the fake's table, so its list request fails; the follow itself must
    // not depend on it.
    Wait(Helper->FollowTeam(MakeTeam(300))); // its id list fails
    EXPECT_TRUE(Helper->IsTeamFollowed(300));
    const auto received = Messages->Take();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].Kind, Kind::FollowTeam);
    EXPECT_EQ(received[0].Ids, QSet<int>{100});
    EXPECT_EQ(received[1].Kind, Kind::FollowTeam);
    EXPECT_EQ(received[1].Ids, QSet<int>{300});
}

TEST_F(FavoritesTest, UnfollowDuringAFollowsFetchLeavesNothingStoredAndNoFollowMessage)
{
    Service->TeamEventIds[u"100"_s] = {1, 2};
    Service->Events[u"1"_s] = MakeEvent(1, 100, 200, 3, 30);
    Service->Events[u"2"_s] = MakeEvent(2, 400, 100, 3, 30);
    // From here on detail replies stay pending, which holds the follow in the middle of its fetch.
    Service->Gate.emplace();

    auto follow = Helper->FollowTeam(MakeTeam(100));
    // The follow has run up to its first wait without being awaited, so both requests are already
    // recorded.
    EXPECT_EQ(Service->DetailRequests.size(), 2); // both fetches are under way
    Wait(Helper->UnfollowTeam(100));
    Service->Gate->TrySetResult();
    // The replies arrive after the unfollow. The resumed follow has to notice that the team is
    // gone, store neither event and stay silent.
    Wait(std::move(follow));

    EXPECT_FALSE(Helper->IsTeamFollowed(100));
    EXPECT_EQ(Uow->EventsRepository()->Count(), 0);
    const auto received = Messages->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Kind, Kind::UnfollowTeam);
}

TEST_F(FavoritesTest, UnfollowingATeamKeepsCoveredAndIndividuallyFollowedEvents)
{
    // Rows go straight into the repositories, so this setup needs no service replies.
    auto teams = Uow->TeamsRepository();
    teams->Add({MakeTeam(100), MakeTeam(200), MakeTeam(300)});
    Uow->LeaguesRepository()->Add({MakeTournament(9, 90)});
    Uow->EventsRepository()->Add({
        MakeEvent(1, 100, 200, 3, 30), // away team stays followed
        MakeEvent(2, 100, 500, 9, 90), // its competition is followed
        MakeEvent(3, 500, 100, 3, 30), // left uncovered: removed with its marks
        MakeEvent(4, 100, 600, 3, 30), // followed on its own as well: stays
        MakeEvent(5, 300, 700, 3, 30), // another team's
    });
    Helper->MuteEvent(3);
    Helper->HideEvent(3);
    // Event 4 is stored already, but following it explicitly adds the mark that lets it outlive
    // the team.
    Wait(Helper->FollowEvent(Uow->EventsRepository()->GetByPK(4)));
    Messages->Take();

    Wait(Helper->UnfollowTeam(100));

    EXPECT_TRUE(Stored(1));
    EXPECT_TRUE(Stored(2));
    EXPECT_FALSE(Stored(3));
    EXPECT_FALSE(Helper->IsEventMuted(3));
    EXPECT_FALSE(Helper->IsEventHidden(3));
    EXPECT_TRUE(Stored(4));
    EXPECT_TRUE(Helper->IsEventFollowed(4));
    EXPECT_TRUE(Stored(5));
    // The store and the followed set agree.
    for (int id : Helper->GetFollowedEventIds())
        EXPECT_TRUE(Stored(id)) << id;
    const auto received = Messages->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Kind, Kind::UnfollowTeam);
}

TEST_F(FavoritesTest, AnEventFollowedBeforeItsTeamStaysFollowedWhenTheTeamIsUnfollowed)
{
    auto own = MakeEvent(1, 100, 200, 3, 30);
    Wait(Helper->FollowEvent(own));
    Service->TeamEventIds[u"100"_s] = {1, 2};
    // Only event 2 gets a reply. Event 1 is in the team's list as well, but its row comes from the
    // earlier follow and must not lose its standing.
    Service->Events[u"2"_s] = MakeEvent(2, 100, 200, 3, 30);
    Wait(Helper->FollowTeam(MakeTeam(100)));
    EXPECT_TRUE(Stored(2));

    Wait(Helper->UnfollowTeam(100));
    EXPECT_TRUE(Stored(1));
    EXPECT_TRUE(Helper->IsEventFollowed(1));
    EXPECT_FALSE(Stored(2));

    // The same through a competition.
    Service->TournamentEventIds[u"30"_s] = {1, 2};
    // Competitions are followed, looked up and unfollowed by the unique id 30, not by the
    // tournament id 3.
    Wait(Helper->FollowTournament(MakeTournament(3, 30)));
    EXPECT_TRUE(Stored(2));
    Wait(Helper->UnfollowTournament(30));
    EXPECT_TRUE(Stored(1));
    EXPECT_TRUE(Helper->IsEventFollowed(1));
    EXPECT_FALSE(Stored(2));
}

TEST_F(FavoritesTest, AnEventFollowedOnItsOwnOutlivesARestartAndItsTeamsUnfollow)
{
    Wait(Helper->FollowEvent(MakeEvent(1, 100, 200, 3, 30)));
    Service->TeamEventIds[u"100"_s] = {1, 2};
    Service->Events[u"2"_s] = MakeEvent(2, 100, 200, 3, 30);
    Wait(Helper->FollowTeam(MakeTeam(100)));
    // A refresh writes the event's row again: the mark stays.
    Db.SetNow(Db.Now() + 31);
    // This new copy carries no sign of the individual follow, so the mark has to be carried over
    // from the stored row when it is replaced.
    Service->Events[u"1"_s] = MakeEvent(1, 100, 200, 3, 30);
    ASSERT_EQ(Wait(Helper->UpdateEvents()).size(), 2);

    // A restart: every cache is loaded again from the file.
    Uow = Repositories::UnitOfWork::Create(Db.Context);
    // Comes after Uow is replaced, because the helper keeps the unit of work it was built with.
    Restart();
    EXPECT_TRUE(Helper->IsEventFollowed(1));
    // Event 2 is there through team 100 alone, so the reload must not turn it into an individual
    // follow.
    EXPECT_FALSE(Helper->IsEventFollowed(2));

    Wait(Helper->UnfollowTeam(100));
    EXPECT_TRUE(Stored(1));
    EXPECT_TRUE(Helper->IsEventFollowed(1));
    EXPECT_FALSE(Stored(2));

    // Unfollowed on its own, it leaves with its mark: followed again only through the team.
    Wait(Helper->UnfollowEvent(1));
    // The team was unfollowed above, so nothing covers event 1 once its own follow ends. When the
    // team is followed again, the row comes back through the list and must not inherit the old
    // mark.
    Service->TeamEventIds[u"100"_s] = {1};
    Wait(Helper->FollowTeam(MakeTeam(100)));
    Uow = Repositories::UnitOfWork::Create(Db.Context);
    Restart();
    EXPECT_TRUE(Stored(1));
    EXPECT_FALSE(Helper->IsEventFollowed(1));

    // Rows written before the mark existed read without it; uncovered ones count as followed.
    TempDatabase old;
    old.Connection()->Execute(
        u"CREATE TABLE Events (Id integer primary key not null, LastUpdatedTimestamp bigint, HomeTeamId integer, "
        "HomeTeamName varchar, AwayTeamId integer, AwayTeamName varchar, StartTimestamp bigint)"_s);
    // Row 5 has teams 1 and 2, which nobody follows; row 6 has team 100 at home, which is added to
    // the followed teams before the helper is built.
    old.Connection()->Execute(
        u"INSERT INTO Events (Id, LastUpdatedTimestamp, HomeTeamId, HomeTeamName, AwayTeamId, AwayTeamName, "
        "StartTimestamp) VALUES (5, 99, 1, 'Home', 2, 'Away', 1600000000), (6, 99, 100, 'Home', 2, 'Away', 1600000000)"_s);
    const auto oldUow = Repositories::UnitOfWork::Create(old.Context);
    oldUow->TeamsRepository()->Add({MakeTeam(100)});
    const FavoritesHelper oldHelper(oldUow, Service, Bus, old.Clock);
    // The repository reports the bare mark, which row 5 lacks, while the helper infers the follow
    // from the fact that nothing else covers the event.
    EXPECT_FALSE(oldUow->EventsRepository()->IsFollowedOnItsOwn(5));
    EXPECT_TRUE(oldHelper.IsEventFollowed(5));
    EXPECT_FALSE(oldHelper.IsEventFollowed(6));
    EXPECT_EQ(oldUow->EventsRepository()->Count(), 2);
}

TEST_F(FavoritesTest, CurrentEventsKeepTheDayWindowAndNeverHidden)
{
    Uow->TeamsRepository()->Add({MakeTeam(100)});
    Uow->EventsRepository()->Add({
        MakeEvent(1, 1, 2, 3, 30, Day(20)),    // in the window
        MakeEvent(2, 100, 2, 3, 30, Day(-10)), // a followed team's, before the window
        MakeEvent(3, 1, 2, 3, 30, Day(40)),    // followed on its own, after the window
        MakeEvent(4, 100, 2, 3, 30, Day(40)),  // a followed team's, after the window
        MakeEvent(5, 1, 2, 3, 30, Day(-7)),    // first day of the window
        MakeEvent(6, 1, 2, 3, 30, Day(-8)),    // the day before it
        MakeEvent(7, 1, 2, 3, 30, Day(21)),    // last day of the window
        MakeEvent(8, 1, 2, 3, 30, Day(1)),     // hidden
    });
    // A new helper takes the rows into account: the uncovered ones count as followed on their own,
    // the ones of team 100 do not.
    Restart();
    Helper->HideEvent(8);

    QList<int> ids;
    for (const auto& event : Helper->GetCurrentEvents())
        ids.push_back(event->Id);
    std::sort(ids.begin(), ids.end());
    // The lower limit applies to both kinds, so 2 and 6 are out. The upper limit applies only to
    // events that come through a team: 4 is out, but 3 stays although it is 40 days ahead. Event 8
    // lies inside the window and is missing only because it is hidden.
    EXPECT_EQ(ids, (QList<int>{1, 3, 5, 7}));
}

TEST_F(FavoritesTest, HiddenEventsNeverComeBack)
{
    Wait(Helper->FollowEvents({MakeEvent(1, 1, 2, 3, 30, Day(1)), MakeEvent(2, 1, 2, 3, 30, Day(1))}));
    Helper->HideEvents({1});
    EXPECT_FALSE(Helper->IsEventFollowed(1));
    EXPECT_TRUE(Stored(1)); // stays stored, not shown
    Restart();
    // The row of event 1 is still stored and uncovered, which would normally make it followed on
    // loading; the hidden mark has to win.
    EXPECT_EQ(Helper->GetFollowedEventIds(), QList<int>{2});
    EXPECT_EQ(Helper->GetCurrentEvents().size(), 1);
}

TEST_F(FavoritesTest, DueTableDecidesWhichStoredCopiesAreRequested)
{
    const qint64 now = Db.Now();
    struct Case
    {
        std::shared_ptr<API::Model::Status> State;
        // Seconds from now until the start; negative when the start has passed.
        qint64 StartFromNow;
        // Seconds since the copy was last refreshed.
        qint64 Age;
        bool Due;
    };
    // The limits are strict: a running event aged 30 seconds is left alone, one aged 31 is due.
    // Before the start the limit depends on how near it is: with 48 hours to go a copy may be 12
    // hours old, with 3 hours to go it is due at 3601 seconds. Finished and postponed events are
    // not due even after 400 days.
    const Case cases[] = {
        {Status::InProgress(), -600, 31, true},
        {Status::InProgress(), -600, 30, false},
        {Status::NotStarted(), 600, 121, true},          // starts in 10 minutes
        {Status::NotStarted(), -60, 61, true},           // start has passed
        {Status::NotStarted(), 3 * 3600, 121, false},    // starts in 3 hours
        {Status::NotStarted(), 3 * 3600, 3601, true},
        {Status::NotStarted(), 48 * 3600, 11 * 3600, false},
        {Status::NotStarted(), 48 * 3600, 12 * 3600 + 1, true},
        {Status::WillContinue(), 0, 180, false},
        {Status::WillContinue(), 0, 181, true},
        {Status::Delayed(), 0, 601, true},
        {Status::Interrupted(), 0, 600, false},
        {Status::Suspended(), 0, 601, true},
        {Status::Finished(), -86400, 400 * 86400, false},
        {Status::Postponed(), 0, 400 * 86400, false},
    };
    QList<std::shared_ptr<Event>> events;
    QStringList expected;
    int id = 1;
    for (const auto& c : cases) {
        auto event = MakeEvent(id, 1, 2, 3, 30, now + c.StartFromNow);
        event->Status = c.State;
        event->LastRefreshTimestamp = now - c.Age;
        // Checks the rule by itself first, so that a wrong row is reported by its case number and
        // not only as a differing request list below.
        EXPECT_EQ(Helper->IsDue(*event, now), c.Due) << "case " << id;
        if (c.Due)
            expected << QString::number(id);
        events.push_back(event);
        ++id;
    }
    auto requests = Helper->UpdateEvents(events);
    // Eight of the fifteen cases are due: 1, 3, 4, 6, 8, 10, 11 and 13. Each gives one task, and
    // the requests are recorded in the order of the input.
    EXPECT_EQ(int(requests.size()), expected.size());
    EXPECT_EQ(Service->DetailRequests, expected);
    // Lets the tasks run to their end before the test's objects go away.
    for (auto& request : requests)
        QCoro::waitFor(std::move(request));
}

TEST_F(FavoritesTest, UpdateEventsRefreshesDueCopiesAndA404RemovesTheEvent)
{
    auto live = MakeEvent(1, 1, 2, 3, 30);
    auto gone = MakeEvent(2, 1, 2, 3, 30);
    auto finished = MakeEvent(3, 1, 2, 3, 30);
    finished->Status = Status::Finished();
    Wait(Helper->FollowEvents({live, gone, finished}));
    // Makes the copies of events 1 and 2 old enough to be due; the finished one is not asked for
    // at any age.
    Db.SetNow(Db.Now() + 31);

    // A separate object, so the score found in the store later can only have come through the
    // reply.
    auto fresh = MakeEvent(1, 1, 2, 3, 30);
    fresh->HomeScore = std::make_shared<API::Model::Score>();
    fresh->HomeScore->Current = 3;
    Service->Events[u"1"_s] = fresh;
    Service->Statuses[u"2"_s] = 404;
    Messages->Take();

    const auto refreshed = Wait(Helper->UpdateEvents());
    // Two requests go out but one event comes back: the 404 makes the helper drop event 2 instead
    // of returning it.
    ASSERT_EQ(refreshed.size(), 1);
    EXPECT_EQ(refreshed[0]->Id, 1);
    Service->DetailRequests.sort(); // the cached store's order is not defined
    EXPECT_EQ(Service->DetailRequests, (QStringList{u"1"_s, u"2"_s}));
    const auto stored = Uow->EventsRepository()->GetByPK(1);
    EXPECT_EQ(stored->HomeScore->Current, 3);
    EXPECT_EQ(stored->LastRefreshTimestamp, Db.Now());
    EXPECT_FALSE(Stored(2));
    EXPECT_FALSE(Helper->IsEventFollowed(2));
    EXPECT_TRUE(Stored(3));
    // Neither a refresh nor a removal after a 404 is announced as a change of favourites.
    EXPECT_TRUE(Messages->Take().empty());
}

TEST_F(FavoritesTest, CleanupDropsOldUncoveredEventsAndStaleMarks)
{
    // Today is the 15th: the back limit is the 8th.
    Uow->TeamsRepository()->Add({MakeTeam(100)});
    Uow->EventsRepository()->Add({
        MakeEvent(1, 1, 2, 3, 30, Day(-8)),   // the 7th, uncovered: unfollowed
        MakeEvent(2, 1, 2, 3, 30, Day(-7)),   // the 8th: stays
        MakeEvent(3, 100, 2, 3, 30, Day(-8)), // the 7th, a followed team's: stays
        MakeEvent(4, 1, 2, 3, 30, Day(60)),   // far ahead: stays
    });
    Restart();
    // Events 98 and 99 are not stored, so their marks are stale and must go. Event 1 loses its
    // mark together with its row, while 2 and 3 keep theirs.
    Helper->MuteEvents({1, 2, 99});
    Helper->HideEvents({3, 98});
    Messages->Take();

    Wait(Helper->Cleanup());

    EXPECT_FALSE(Stored(1));
    EXPECT_FALSE(Helper->IsEventFollowed(1));
    EXPECT_TRUE(Stored(2));
    EXPECT_TRUE(Stored(3));
    EXPECT_TRUE(Stored(4));
    EXPECT_EQ(Helper->GetMutedEventIds(), QList<int>{2});
    EXPECT_EQ(Helper->GetHiddenEventIds(), QList<int>{3});
    const auto received = Messages->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Kind, Kind::UnfollowEvent);
    // Only the unfollowed event is announced; dropping stale marks causes no message.
    EXPECT_EQ(received[0].Ids, QSet<int>{1});
}

TEST_F(FavoritesTest, TeamsAndLeaguesStoredMoreThanEightHoursAgoAreFollowedAgainSilently)
{
    const qint64 start = Db.Now();
    Uow->TeamsRepository()->Add({MakeTeam(100)});
    Uow->LeaguesRepository()->Add({MakeTournament(3, 30)});
    Db.SetNow(start + 2 * 3600);
    // Rows are stamped with the clock's time when written, so the clock is moved between the two
    // rounds of adding.
    Uow->TeamsRepository()->Add({MakeTeam(200)});
    Uow->LeaguesRepository()->Add({MakeTournament(4, 40)});
    Db.SetNow(start + 9 * 3600); // 100 and 30 are 9 hours old, 200 and 40 seven
    Service->TeamEventIds[u"100"_s] = {1};
    Service->TeamEventIds[u"200"_s] = {2};
    Service->TournamentEventIds[u"30"_s] = {3};
    Service->Events[u"1"_s] = MakeEvent(1, 100, 5, 6, 60);
    Service->Events[u"2"_s] = MakeEvent(2, 200, 5, 6, 60);
    Service->Events[u"3"_s] = MakeEvent(3, 7, 8, 3, 30);

    Wait(Helper->UpdateTeamEvents());
    Wait(Helper->UpdateLeagueEvents());

    EXPECT_TRUE(Stored(1));
    // A reply for event 2 was ready, so its absence shows that team 200 was not due for another
    // fetch.
    EXPECT_FALSE(Stored(2));
    EXPECT_TRUE(Stored(3));
    // Following again renews the stamp of 100 and 30, which starts their eight hours anew; the
    // others keep the time of their first write.
    for (const auto& team : Helper->GetFollowedTeams())
        EXPECT_EQ(team->LastRefreshTimestamp, team->Id == 100 ? Db.Now() : start + 2 * 3600);
    for (const auto& league : Helper->GetFollowedTournaments())
        EXPECT_EQ(league->LastRefreshTimestamp, league->UniqueId == 30 ? Db.Now() : start + 2 * 3600);
    EXPECT_TRUE(Messages->Take().empty());
}

TEST_F(FavoritesTest, PlayersAndIdLists)
{
    auto player = std::make_shared<API::Model::Player>();
    player->Id = 8;
    player->Team = MakeTeam(100);
    Helper->FollowPlayer(player);
    EXPECT_TRUE(Helper->IsPlayerFollowed(*player));
    EXPECT_EQ(Helper->GetFollowedPlayerIds(), QList<int>{8});
    Helper->UnfollowPlayers({8});
    EXPECT_TRUE(Helper->GetFollowedPlayerIds().isEmpty());
    const auto received = Messages->Take();
    ASSERT_EQ(received.size(), 2u);
    // Take sorts by kind, so this order comes from the enum values and not from which message was
    // delivered first.
    EXPECT_EQ(received[0].Kind, Kind::FollowPlayer);
    EXPECT_EQ(received[1].Kind, Kind::UnfollowPlayer);
}

} // namespace
