/*
 * Runs the sync service against a fake server and real repositories on a temporary database, and
 * checks that the local favorites end up equal to the server's copy. A run optionally asks for the
 * profile to see whether this device is listed, then takes the copy, fetches details of entries
 * that are new here and replaces the local lists through FavoritesHelper. The tests observe it
 * from outside through the requests made, the messages published, the status bar calls and the
 * count of completed runs. Gates in the fake source hold replies back so that two runs can overlap
 * in a fixed way.
 */
#include "DatabaseTestSupport.h"
#include "FakeFavoritesDataService.h"
#include "RecordBuilders.h"

#include "data/favorites/FavoritesHelper.h"
#include "data/repositories/UnitOfWork.h"
#include "data/sync/SyncService.h"
#include "foundation/async/TaskCompletionSource.h"
#include "foundation/infrastructure/EventAggregator.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/services/IStatusBarService.h"
#include "foundation/settings/ApplicationSettings.h"
#include "foundation/settings/DeveloperSettings.h"
#include "foundation/settings/NotificationSettings.h"
#include "platform/desktop/LocalSettingsStore.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <mutex>

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::Tests;
using Qorvalynx::Helpers::FavoritesHelper;
using Qorvalynx::Sync::SyncService;

namespace SyncTests {

// The service gets this id from the function passed in SetUp. It is the id a profile must list,
// and it also appears in the request for the copy.
const QString ThisDevice = u"0123456789abcdef0123456789abcdef"_s;

// Replies per id; profile, copy and detail replies may be held back until the test releases them.
class FakeSyncSource final : public Sync::ISyncDataSource
{
public:
    std::shared_ptr<API::Model::UserProfile> Profile; // null: the request fails
    std::shared_ptr<API::Model::UserSync> Copy;       // null: the request fails
    QHash<QString, std::shared_ptr<API::Model::Event>> Events;
    QHash<QString, std::shared_ptr<API::Model::Team>> Teams;
    QHash<QString, std::shared_ptr<API::Model::UniqueTournament>> Tournaments;
    QHash<QString, std::shared_ptr<API::Model::Player>> Players;
    // Each request is noted before any gate is awaited, so one that is still waiting is in the
    // list too.
    QStringList Requests;
    // An empty gate lets the reply through at once. A test emplaces it before starting a run, and
    // TrySetResult then releases the requests that wait on it as well as later ones. Only the
    // profile and the event details can be held back this way.
    std::optional<Async::TaskCompletionSource<>> ProfileGate;
    std::optional<Async::TaskCompletionSource<>> DetailsGate;

    QCoro::Task<std::shared_ptr<API::Model::UserProfile>> GetUserProfileAsync(QString profileId) override
    {
        Requests.push_back(u"profile "_s + profileId);
        if (ProfileGate)
            co_await ProfileGate->Task();
        // Hands out a copy of the pointer, so the member stays set for the next request.
        co_return decltype(Profile)(Profile);
    }
    QCoro::Task<std::shared_ptr<API::Model::UserSync>> GetUserSyncAsync(QString deviceId) override
    {
        Requests.push_back(u"sync "_s + deviceId);
        co_return decltype(Copy)(Copy);
    }
    QCoro::Task<std::shared_ptr<API::Model::EventDetails>> GetEventDetailsAsync(QString eventId) override
    {
        Requests.push_back(u"event "_s + eventId);
        if (DetailsGate)
            co_await DetailsGate->Task();
        // An id that was not put into the table gives null, which is how a test makes a single
        // fetch fail. The other lookups below work the same way.
        const auto event = Events.value(eventId);
        co_return event ? FakeFavoritesDataService::DetailsOf(event) : nullptr;
    }
    QCoro::Task<std::shared_ptr<API::Model::Team>> GetTeamDetailsAsync(QString teamId) override
    {
        Requests.push_back(u"team "_s + teamId);
        co_return Teams.value(teamId);
    }
    QCoro::Task<std::shared_ptr<API::Model::UniqueTournament>> GetUniqueTournamentInfoAsync(QString id) override
    {
        Requests.push_back(u"tournament "_s + id);
        co_return Tournaments.value(id);
    }
    QCoro::Task<std::shared_ptr<API::Model::Player>> GetPlayerDetailsAsync(QString playerId) override
    {
        Requests.push_back(u"player "_s + playerId);
        co_return Players.value(playerId);
    }
};

// Notes the status bar calls in the order they arrive, with the text of ChangeText behind the
// name. The lock allows calls from another thread while a test reads the list, and Calls returns a
// copy for the same reason.
class FakeStatusBarService final : public Services::IStatusBarService
{
public:
    void ShowProgress() override { Record(u"ShowProgress"_s); }
    void HideProgress() override { Record(u"HideProgress"_s); }
    void ShowText() override { Record(u"ShowText"_s); }
    void HideText() override { Record(u"HideText"_s); }
    void ChangeText(const QString& text) override { Record(u"ChangeText "_s + text); }

    QStringList Calls()
    {
        std::lock_guard lock(_mutex);
        return _calls;
    }

private:
    void Record(const QString& call)
    {
        std::lock_guard lock(_mutex);
        _calls.push_back(call);
    }
    std::mutex _mutex;
    QStringList _calls;
};

// Collects the kinds of the favorites messages, in order of arrival, for the tests to examine.
class SyncMessageRecorder : public Infrastructure::IHandle<FavoritesHelper::FavoritesChangedMessage>
{
public:
    void Handle(const FavoritesHelper::FavoritesChangedMessage& message) override
    {
        std::lock_guard guard(_mutex);
        _kinds.push_back(message.Kind);
    }
    std::vector<FavoritesHelper::FavoritesChangedKind> Take()
    {
        // Waits for handlers that still run on the pool, so that their messages are included. This
        // must come before taking the lock: a handler blocked on the mutex could never finish, and
        // the wait would not end.
        QThreadPool::globalInstance()->waitForDone();
        std::lock_guard guard(_mutex);
        // Empties the list while returning it, so each call gives only what arrived since the last
        // one.
        return std::exchange(_kinds, {});
    }

private:
    std::mutex _mutex;
    std::vector<FavoritesHelper::FavoritesChangedKind> _kinds;
};

std::shared_ptr<API::Model::Player> MakeSyncPlayer(int id)
{
    auto player = std::make_shared<API::Model::Player>();
    player->Id = id;
    player->Name = u"Player %1"_s.arg(id);
    // The team id is moved out of the way of the teams used elsewhere: player 1000 gets team 6000,
    // which cannot be mistaken for the followed team 10.
    player->Team = MakeTeam(5000 + id);
    return player;
}

std::shared_ptr<API::Model::UniqueTournament> MakeUniqueTournament(int id)
{
    auto tournament = std::make_shared<API::Model::UniqueTournament>();
    tournament->Id = id;
    tournament->Name = u"Competition %1"_s.arg(id);
    tournament->Category = MakeTournament(1, id)->Category;
    return tournament;
}

// Builds a server copy in which all six lists are present. An empty list here means that nothing
// of that kind is followed; a list that is missing altogether is a different case, which a test
// makes by resetting the field afterwards.
std::shared_ptr<API::Model::UserSync> MakeCopy(QList<int> events, QList<int> teams, QList<int> leagues,
                                              QList<int> pinned, QList<int> muted, QList<int> players)
{
    auto copy = std::make_shared<API::Model::UserSync>();
    copy->Events = events;
    copy->Teams = teams;
    copy->Leagues = leagues;
    copy->PinnedLeagues = pinned;
    copy->MutedEvents = muted;
    copy->Players = players;
    return copy;
}

// Used where the order of ids is not part of what is checked.
template <class T>
QList<T> Sorted(QList<T> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

// Sets up one device with its favorites, settings and sync service around fakes for the server and
// the status bar. The service and the helper share the unit of work and the message bus stays
// observable through Messages, so a test can compare state and notifications after a run.
class SyncServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Bus->Subscribe(Messages);
        // Every test starts with a profile id, so a run without one has to be arranged on purpose.
        Settings->SetProfileId(u"profile-1"_s);
        Favorites = std::make_shared<FavoritesHelper>(Uow, EventSource, Bus, Db.Clock);
        Service = std::make_shared<SyncService>(Source, Settings, StatusBar, Uow, Favorites,
                                                [] { return ThisDevice; });
        Service->AddSyncCompleted([this] { ++Completed; });
    }
    // Pool work may still use the recorder or other members, so it has to end before the fixture
    // is destroyed.
    void TearDown() override { QThreadPool::globalInstance()->waitForDone(); }

    template <class T>
    T Wait(QCoro::Task<T> task)
    {
        // Runs an event loop until the task has finished, which lets an ordinary test function
        // wait for a coroutine.
        return QCoro::waitFor(std::move(task));
    }
    void Wait(QCoro::Task<> task) { QCoro::waitFor(std::move(task)); }

    // Followed events 1 and 2 (2 muted), team 10, competition 100, player 1000, pinned tournament 7.
    void FollowLocally()
    {
        Wait(Favorites->FollowEvents({MakeEvent(1, 901, 902, 60, 600), MakeEvent(2, 903, 904, 61, 601)}));
        Wait(Favorites->FollowTeams({MakeTeam(10)}, false));
        Wait(Favorites->FollowTournaments({MakeTournament(50, 100)}, false));
        Favorites->FollowPlayers({MakeSyncPlayer(1000)}, false);
        Favorites->PinTournaments({7});
        Favorites->MuteEvents({2});
        // Throws away the messages caused by this preparation, so that a later Take shows only
        // what the sync run published.
        Messages->Take();
    }

    void ListDevice(QList<QString> devices)
    {
        Source->Profile = std::make_shared<API::Model::UserProfile>();
        Source->Profile->DevicesToSync = devices;
    }

    // The order of these members matters. Uow is built from Db and Settings from Store, so those
    // must be declared first, and destruction in reverse order keeps the database alive until the
    // repositories are gone.
    TempDatabase Db;
    std::shared_ptr<Repositories::UnitOfWork> Uow = Repositories::UnitOfWork::Create(Db.Context);
    std::shared_ptr<FakeFavoritesDataService> EventSource = std::make_shared<FakeFavoritesDataService>();
    std::shared_ptr<Infrastructure::EventAggregator> Bus = std::make_shared<Infrastructure::EventAggregator>();
    std::shared_ptr<SyncMessageRecorder> Messages = std::make_shared<SyncMessageRecorder>();
    std::shared_ptr<Settings::IApplicationDataContainer> Store = Platform::LocalSettingsStore::CreateInMemory();
    std::shared_ptr<Settings::ApplicationSettings> Settings = std::make_shared<Settings::ApplicationSettings>(
        std::make_shared<Settings::DeveloperSettings>(Store), std::make_shared<Settings::NotificationSettings>(Store), Store);
    std::shared_ptr<FakeSyncSource> Source = std::make_shared<FakeSyncSource>();
    std::shared_ptr<FakeStatusBarService> StatusBar = std::make_shared<FakeStatusBarService>();
    std::shared_ptr<FavoritesHelper> Favorites;
    std::shared_ptr<SyncService> Service;
    // Counts the sync-completed notifications. It is atomic so that the callback may run on
    // another thread.
    std::atomic<int> Completed{0};
};

} // namespace SyncTests

using namespace SyncTests;
using Kind = FavoritesHelper::FavoritesChangedKind;

TEST_F(SyncServiceTest, AProfileThatDoesNotListThisDeviceChangesNothingAndSucceeds)
{
    FollowLocally();
    ListDevice({u"another-device"_s});
    // An empty copy would remove every favorite if it were taken over. The favorites surviving,
    // together with the single profile request, shows that the run stopped before it.
    Source->Copy = MakeCopy({}, {}, {}, {}, {}, {});

    EXPECT_TRUE(Wait(Service->Sync(true, true)));

    EXPECT_EQ(Source->Requests, QStringList{u"profile profile-1"_s});
    EXPECT_EQ(Sorted(Favorites->GetFollowedEventIds()), (QList<int>{1, 2}));
    EXPECT_TRUE(Messages->Take().empty());
    EXPECT_EQ(Completed.load(), 0);
    EXPECT_EQ(StatusBar->Calls(), (QStringList{u"ChangeText Syncing..."_s, u"ShowText"_s, u"HideText"_s}));
}

TEST_F(SyncServiceTest, MissingInputsAndFailedRequestsGiveFalseAndChangeNothing)
{
    FollowLocally();
    struct Case
    {
        const char* name;
        bool checkProfile;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"no profile id", true, [&] { ListDevice({ThisDevice}); Settings->SetProfileId(QString()); }},
        {"profile request fails", true, [&] { Source->Profile.reset(); }},
        {"profile lists no devices", true, [&] { ListDevice({}); Source->Profile->DevicesToSync.reset(); }},
        {"copy request fails after the profile", true, [&] { ListDevice({ThisDevice}); Source->Copy.reset(); }},
        {"copy request fails", false, [&] { Source->Copy.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what an earlier case left behind, such as the cleared profile id, before the case
        // makes its own change. The copy is again an empty one, so a run that wrongly went on
        // would be seen by the lists becoming empty.
        Settings->SetProfileId(u"profile-1"_s);
        Source->Copy = MakeCopy({}, {}, {}, {}, {}, {});
        c.arrange();

        EXPECT_FALSE(Wait(Service->Sync(c.checkProfile, true)));
        EXPECT_EQ(Sorted(Favorites->GetFollowedEventIds()), (QList<int>{1, 2}));
        EXPECT_EQ(Favorites->GetPinnedTournamentIds(), QList<int>{7});
        EXPECT_TRUE(Messages->Take().empty());
        // The text is hidden after a failed run too.
        EXPECT_EQ(StatusBar->Calls().last(), u"HideText"_s);
    }
    EXPECT_EQ(Completed.load(), 0);
}

TEST_F(SyncServiceTest, TheTakeOverMakesEveryListEqualToTheServersAndSkipsFailedFetches)
{
    FollowLocally();
    ListDevice({u"another-device"_s, ThisDevice});
    // Event 1 goes, 3 comes; team 10 goes, 11 comes, 12's details fail; competition 100 -> 101;
    // pinned 7 -> 8; muted 2 -> 3; player 1000 -> 1001. Repeats count once.
    Source->Copy = MakeCopy({2, 3, 3}, {11, 12}, {101}, {8}, {3}, {1001, 1001});
    Source->Events[u"3"_s] = MakeEvent(3, 905, 906, 62, 602);
    Source->Teams[u"11"_s] = MakeTeam(11);
    Source->Tournaments[u"101"_s] = MakeUniqueTournament(101);
    Source->Players[u"1001"_s] = MakeSyncPlayer(1001);

    EXPECT_TRUE(Wait(Service->Sync(true, true)));

    EXPECT_EQ(Sorted(Favorites->GetFollowedEventIds()), (QList<int>{2, 3}));
    EXPECT_EQ(Favorites->GetFollowedTeamIds(), QList<int>{11});
    EXPECT_EQ(Favorites->GetFollowedTournamentIds(), QList<int>{101});
    EXPECT_EQ(Favorites->GetPinnedTournamentIds(), QList<int>{8});
    EXPECT_EQ(Favorites->GetMutedEventIds(), QList<int>{3});
    EXPECT_EQ(Favorites->GetFollowedPlayerIds(), QList<int>{1001});
    // Event 1 is gone from the stored events as well, not just from the list of followed ids.
    EXPECT_FALSE(Uow->EventsRepository()->Exists(QVariant(1)));
    EXPECT_EQ(Completed.load(), 1);

    auto requests = Source->Requests;
    // The profile and the copy come first and in this order. The detail requests are compared
    // sorted, because their order is not fixed. Event 2 is missing among them since it was already
    // followed, event 3 appears once although the copy lists it twice, and team 12 was asked for
    // but is not followed because its details came back null.
    EXPECT_EQ(requests.mid(0, 2), (QStringList{u"profile profile-1"_s, u"sync "_s + ThisDevice}));
    EXPECT_EQ(Sorted(requests.mid(2)), (QStringList{u"event 3"_s, u"player 1001"_s, u"team 11"_s, u"team 12"_s,
                                                    u"tournament 101"_s}));
    auto kinds = Messages->Take();
    // Each list both gained and lost an entry, so both kinds of message must appear for it. Only
    // their presence is checked, not their number or order.
    for (Kind kind : {Kind::FollowEvent, Kind::UnfollowEvent, Kind::FollowTeam, Kind::UnfollowTeam, Kind::FollowLeague,
                      Kind::UnfollowLeague, Kind::PinLeague, Kind::UnpinLeague, Kind::MuteEvent, Kind::UnmuteEvent,
                      Kind::FollowPlayer, Kind::UnfollowPlayer})
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << int(kind);
}

TEST_F(SyncServiceTest, ACopyEqualToTheLocalListsChangesAndPublishesNothing)
{
    FollowLocally();
    // The events come in another order and with 1 repeated, which must not count as a difference.
    Source->Copy = MakeCopy({2, 1, 1}, {10}, {100}, {7}, {2}, {1000});

    EXPECT_TRUE(Wait(Service->Sync(false, false)));

    // With the profile check switched off, the copy is the only request. No details are fetched,
    // since nothing in it is new, yet the run still counts as completed.
    EXPECT_EQ(Source->Requests, QStringList{u"sync "_s + ThisDevice});
    EXPECT_TRUE(Messages->Take().empty());
    EXPECT_EQ(Completed.load(), 1);
}

TEST_F(SyncServiceTest, AListMissingFromTheCopyFailsTheRunAndKeepsThatKindAsItIs)
{
    FollowLocally();
    Source->Copy = MakeCopy({1, 2}, {}, {100}, {7}, {2}, {1000});
    // Missing, not empty: an empty list would have unfollowed team 10, while a missing one leaves
    // it alone and makes the result false.
    Source->Copy->Teams.reset();
    Source->Copy->PinnedLeagues = QList<int>{8};

    EXPECT_FALSE(Wait(Service->Sync(false, true)));

    EXPECT_EQ(Favorites->GetFollowedTeamIds(), QList<int>{10});
    EXPECT_EQ(Favorites->GetPinnedTournamentIds(), QList<int>{8}); // the other lists are still taken over
    EXPECT_EQ(Completed.load(), 0);
    EXPECT_EQ(StatusBar->Calls().last(), u"HideText"_s);
}

TEST_F(SyncServiceTest, ALaterCancellableRunCancelsOneWaitingForTheProfile)
{
    FollowLocally();
    ListDevice({ThisDevice});
    // Holds the first run at its profile request, before it can ask for the copy.
    Source->ProfileGate.emplace();
    Source->Copy = MakeCopy({1}, {10}, {100}, {7}, {2}, {1000});

    auto first = Service->Sync(true, true);
    // Starts before the first run is released, and skips the profile check, so the closed gate
    // does not stop it.
    auto second = Service->Sync(false, true);
    Source->ProfileGate->TrySetResult();

    EXPECT_FALSE(Wait(std::move(first)));
    EXPECT_TRUE(Wait(std::move(second)));
    // The copy lists event 1 alone, so event 2 was removed by the second run.
    EXPECT_EQ(Favorites->GetFollowedEventIds(), QList<int>{1});
    EXPECT_EQ(Source->Requests.count(u"sync "_s + ThisDevice), 1); // only the second took the copy
    EXPECT_EQ(Completed.load(), 1);
    const auto calls = StatusBar->Calls();
    EXPECT_EQ(calls.count(u"HideText"_s), 1); // hidden once, when the last run ended
    EXPECT_EQ(calls.last(), u"HideText"_s);
}

TEST_F(SyncServiceTest, ARunCancelledWhileReplacingStopsWithFalseAndTheNewerRunCompletes)
{
    FollowLocally();
    // Event 3 is the one entry not known locally, so its details are what the first run stops at,
    // already in the middle of replacing the lists.
    Source->DetailsGate.emplace();
    Source->Copy = MakeCopy({1, 2, 3}, {10}, {100}, {7}, {2}, {1000});
    Source->Events[u"3"_s] = MakeEvent(3, 905, 906, 62, 602);

    auto first = Service->Sync(false, true);   // waits for event 3's details
    // The second argument tells whether a later run may cancel this one. It protects the newer run
    // here, but does not keep it from cancelling the older one.
    auto second = Service->Sync(false, false); // cancels the first
    Source->DetailsGate->TrySetResult();

    EXPECT_FALSE(Wait(std::move(first)));
    EXPECT_TRUE(Wait(std::move(second)));
    // The cancelled run leaves nothing half done in the end, as the newer one brings all three
    // events in.
    EXPECT_EQ(Sorted(Favorites->GetFollowedEventIds()), (QList<int>{1, 2, 3}));
    EXPECT_EQ(Completed.load(), 1);
    EXPECT_EQ(StatusBar->Calls().count(u"HideText"_s), 1);
    EXPECT_EQ(StatusBar->Calls().last(), u"HideText"_s);
}

TEST_F(SyncServiceTest, ARunThatIsNotCancellableCompletesWhenALaterOneStarts)
{
    FollowLocally();
    Source->DetailsGate.emplace();
    Source->Copy = MakeCopy({1, 2, 3}, {10}, {100}, {7}, {2}, {1000});
    Source->Events[u"3"_s] = MakeEvent(3, 905, 906, 62, 602);

    // The same overlap with the arguments swapped: passing false for the first run is what lets it
    // finish, so both runs succeed and the completion count is 2.
    auto first = Service->Sync(false, false);
    auto second = Service->Sync(false, true);
    Source->DetailsGate->TrySetResult();

    EXPECT_TRUE(Wait(std::move(first)));
    EXPECT_TRUE(Wait(std::move(second)));
    // Both runs work from the same copy, yet event 3 is followed only once.
    EXPECT_EQ(Sorted(Favorites->GetFollowedEventIds()), (QList<int>{1, 2, 3}));
    EXPECT_EQ(Completed.load(), 2);
}
