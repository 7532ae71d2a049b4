/*
 * Brings the local favourites in line with the copy the server keeps for this device. Sync shows
 * the status text and hands over to SyncProper, which cancels the previous run, optionally asks
 * the profile whether the device has to sync, and then fetches the copy. TakeOver starts one
 * replacement per kind of favourite; each compares local and server ids, adds what is missing and
 * removes what is surplus. The completion handlers run if every replacement reports success.
 * Concurrent runs share the token source, the handlers and the text counter, which are guarded by
 * _mutex.
 */
#include "data/sync/SyncService.h"

#include "api/model/EventList.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/DeviceInfo.h"
#include "foundation/services/IStatusBarService.h"
#include "foundation/settings/IApplicationSettings.h"

#include <QSet>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>
#include <exception>
#include <vector>

using namespace Qt::StringLiterals;
using Qorvalynx::Async::CancellationToken;
using Qorvalynx::Async::CancellationTokenSource;

namespace Qorvalynx::Sync {

// Named (not anonymous) namespace: coroutine frames hold these types.
namespace SyncDetail {

// The ids to remove (local, not on the server) and to add (on the server, not local), each
// without repeats and in the order first seen.
struct SyncDifference
{
    QList<int> ToRemove;
    QList<int> ToAdd;
};

// With local ids 1, 2, 2, 3 and server ids 3, 4, 4 this gives ToRemove 1, 2 and ToAdd 4; id 3 is
// on both sides and stays untouched.
SyncDifference DifferenceOf(const QList<int>& local, const QList<int>& server)
{
    // The sets answer the membership questions, while the loops walk the lists to keep their
    // order.
    const QSet<int> localSet(local.cbegin(), local.cend());
    const QSet<int> serverSet(server.cbegin(), server.cend());
    SyncDifference difference;
    QSet<int> seen;
    for (int id : local) {
        if (!serverSet.contains(id) && !seen.contains(id)) {
            seen.insert(id);
            difference.ToRemove.push_back(id);
        }
    }
    seen.clear();
    for (int id : server) {
        if (!localSet.contains(id) && !seen.contains(id)) {
            seen.insert(id);
            difference.ToAdd.push_back(id);
        }
    }
    return difference;
}

// Starts one request per id (all of them before any is awaited); the task gives the replies in
// order. (Not a coroutine itself: its frame would hold the caller's lambda.)
template <class Reply, class Request>
QCoro::Task<std::vector<std::shared_ptr<Reply>>> FetchAllForSync(const QList<int>& ids, const Request& request)
{
    std::vector<QCoro::Task<std::shared_ptr<Reply>>> fetches;
    fetches.reserve(std::size_t(ids.size()));
    // The text of the id is a temporary that ends with the statement; the data source takes ids by
    // value, so the running request has its own copy.
    for (int id : ids)
        fetches.push_back(request(QString::number(id)));
    return Async::WhenAll(std::move(fetches));
}

// The replacement of a list the copy does not hold.
QCoro::Task<bool> MissingListReplacement()
{
    // Fills the place of a real replacement among the tasks and makes the run count as incomplete
    // without touching a favourite.
    co_return false;
}

// Created on first use, which makes it usable even during the start-up of other static objects. It
// guards the slot below.
std::mutex& SyncingTextMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Hands out a bare reference, so the caller has to hold SyncingTextMutex while using it.
SyncService::TextSource& SyncingTextSourceSlot()
{
    static SyncService::TextSource source;
    return source;
}

} // namespace SyncDetail

using namespace SyncDetail;

// Without a deviceId function the device's own UUID is used. A first token source is created here
// because SyncProper asks the current one for its state without a null check.
SyncService::SyncService(std::shared_ptr<ISyncDataSource> dataService,
                         std::shared_ptr<Settings::IApplicationSettings> applicationSettings,
                         std::shared_ptr<Services::IStatusBarService> statusBarService,
                         std::shared_ptr<Repositories::IUnitOfWork> unitOfWork,
                         std::shared_ptr<Helpers::FavoritesHelper> favoritesHelper,
                         TextSource deviceId)
    : _dataService(std::move(dataService))
    , _applicationSettings(std::move(applicationSettings))
    , _statusBarService(std::move(statusBarService))
    , _unitOfWork(std::move(unitOfWork))
    , _favoritesHelper(std::move(favoritesHelper))
    , _deviceId(deviceId ? std::move(deviceId) : TextSource([] { return Helpers::DeviceInfo::UUID(); }))
    , _cancellationTokenSource(std::make_shared<CancellationTokenSource>())
{
}

// The source is shared by all instances; setting an empty function brings the built-in text back.
void SyncService::SetSyncingTextSource(TextSource source)
{
    std::lock_guard lock(SyncingTextMutex());
    SyncingTextSourceSlot() = std::move(source);
}

QString SyncService::SyncingText()
{
    // The function is copied under the lock and called after it is released, so it may itself set
    // a new source without a deadlock and a slow one blocks nobody.
    TextSource source;
    {
        std::lock_guard lock(SyncingTextMutex());
        source = SyncingTextSourceSlot();
    }
    return source ? source() : u"Syncing..."_s;
}

int SyncService::AddSyncCompleted(SyncCompletedHandler handler)
{
    std::lock_guard lock(_mutex);
    // Counting up means a removed handle is not given out again, so removing with a stale handle
    // cannot hit a newer handler.
    const int handle = ++_nextHandle;
    _syncCompleted.insert(handle, std::move(handler));
    return handle;
}

void SyncService::RemoveSyncCompleted(int handle)
{
    std::lock_guard lock(_mutex);
    _syncCompleted.remove(handle);
}

void SyncService::RaiseSyncCompleted()
{
    // Handlers are called from a copy with the mutex released, so a handler may add or remove
    // handlers. One that is removed while this loop runs can still be called this once.
    QList<SyncCompletedHandler> handlers;
    {
        std::lock_guard lock(_mutex);
        handlers = _syncCompleted.values();
    }
    for (const auto& handler : handlers) {
        // Calling an empty std::function would throw, so those are passed over.
        if (handler)
            handler();
    }
}

// The text stays up while any run is under way: a run that ends (or is cancelled) while a newer
// one still works leaves the text to the newer one.
void SyncService::ShowStatus()
{
    {
        std::lock_guard lock(_mutex);
        ++_runsShowingText;
    }
    // The run is counted even without a status bar, which keeps the counter matched with
    // HideStatus.
    if (_statusBarService) {
        _statusBarService->ChangeText(SyncingText());
        _statusBarService->ShowText();
    }
}

void SyncService::HideStatus()
{
    bool last = false;
    {
        std::lock_guard lock(_mutex);
        // With two runs under way the counter is 2: the first to end lowers it to 1 and leaves the
        // text, the second reaches 0 and hides it. This works as long as each ShowStatus is
        // followed by exactly one HideStatus.
        last = --_runsShowingText == 0;
    }
    if (last && _statusBarService)
        _statusBarService->HideText();
}

QCoro::Task<bool> SyncService::Sync(bool checkProfile, bool isCancellable)
{
    ShowStatus();
    bool result = false;
    // An exception must lower the counter too, or the text would stay up for good; it is then
    // passed on to the caller.
    try {
        auto run = SyncProper(checkProfile, isCancellable);
        result = co_await run;
    } catch (...) {
        HideStatus();
        throw;
    }
    HideStatus();
    co_return result;
}

QCoro::Task<bool> SyncService::SyncProper(bool checkProfile, bool isCancellable)
{
    CancellationToken token;
    {
        // Cancelling the previous run and installing this run's source is one step, so two runs
        // never share a token and each newer run cancels the one before it.
        std::lock_guard lock(_mutex);
        // A source that is already cancelled at this point ends the run before a request is sent.
        if (_cancellationTokenSource->IsCancellationRequested())
            co_return false;
        _cancellationTokenSource->Cancel();
        _cancellationTokenSource = std::make_shared<CancellationTokenSource>();
        // A run that is not cancellable still cancels the one before it and installs a source of
        // its own, but it works with the None token, so a later run cannot stop it.
        token = isCancellable ? _cancellationTokenSource->Token() : CancellationToken::None();
    }
    if (checkProfile) {
        auto run = SyncWithProfile(token);
        co_return co_await run;
    }
    auto run = SyncDevice(token);
    co_return co_await run;
}

QCoro::Task<bool> SyncService::SyncWithProfile(CancellationToken token)
{
    const QString profileId = _applicationSettings->ProfileId();
    // Without a profile id there is no account to ask, which counts as failure.
    if (profileId.isEmpty())
        co_return false;
    auto request = _dataService->GetUserProfileAsync(profileId);
    auto profile = co_await request;
    // The token is checked again after the wait, because a newer run may have started meanwhile. A
    // missing device list is a failure too, unlike a list without this device.
    if (token.IsCancellationRequested() || !profile || !profile->DevicesToSync)
        co_return false;
    const QString deviceId = _deviceId();
    if (deviceId.isEmpty())
        co_return false;
    // This success does not pass through TakeOver, so the completion handlers are not called.
    if (!profile->DevicesToSync->contains(deviceId))
        co_return true; // nothing to take over for this device
    auto run = SyncDevice(token);
    co_return co_await run;
}

QCoro::Task<bool> SyncService::SyncDevice(CancellationToken token)
{
    // The service client encodes each path parameter itself.
    const QString deviceId = _deviceId();
    if (deviceId.isEmpty())
        co_return false;
    auto request = _dataService->GetUserSyncAsync(deviceId);
    auto userSync = co_await request;
    if (token.IsCancellationRequested() || !userSync)
        co_return false;
    auto takeOver = TakeOver(std::move(userSync), token);
    co_return co_await takeOver;
}

// Takes the copy by value, so it stays alive in this coroutine's frame while the replacements run.
QCoro::Task<bool> SyncService::TakeOver(std::shared_ptr<API::Model::UserSync> userSync, CancellationToken token)
{
    if (token.IsCancellationRequested() || !userSync)
        co_return false;

    // A list missing from the copy leaves that kind of favourite as it is and fails the run;
    // treating it as empty would drop every local favourite of that kind.
    const auto& sync = *userSync;
    // QCoro tasks start when they are created, so the replacements overlap and do not wait for one
    // another. Each receives its id list by value.
    std::vector<QCoro::Task<bool>> replacements;
    replacements.push_back(sync.Events ? ReplaceEvents(*sync.Events, token) : MissingListReplacement());
    replacements.push_back(sync.Teams ? ReplaceTeams(*sync.Teams, token) : MissingListReplacement());
    replacements.push_back(sync.Leagues ? ReplaceTournaments(*sync.Leagues, token) : MissingListReplacement());
    // Pinned and muted ids need no requests, and their replacements take no token: once started,
    // they run to the end even if the run is cancelled.
    replacements.push_back(sync.PinnedLeagues ? ReplacePinned(*sync.PinnedLeagues) : MissingListReplacement());
    replacements.push_back(sync.MutedEvents ? ReplaceMuted(*sync.MutedEvents) : MissingListReplacement());
    replacements.push_back(sync.Players ? ReplacePlayers(*sync.Players, token) : MissingListReplacement());

    auto all = Async::WhenAll(std::move(replacements));
    const auto results = co_await all;
    // One false is enough: if just the player list is missing, the other five kinds are still
    // replaced, but the run answers false and no handler is called.
    const bool complete = std::all_of(results.cbegin(), results.cend(), [](bool ok) { return ok; });
    if (complete)
        RaiseSyncCompleted();
    co_return complete;
}

QCoro::Task<bool> SyncService::ReplaceEvents(QList<int> serverIds, CancellationToken token)
{
    // The comparison uses the local favourites as they are now, before the requests go out.
    const auto difference = DifferenceOf(_favoritesHelper->GetFollowedEventIds(), serverIds);
    auto source = _dataService;
    auto fetch = FetchAllForSync<API::Model::EventDetails>(
        difference.ToAdd, [source](const QString& id) { return source->GetEventDetailsAsync(id); });
    const auto replies = co_await fetch;
    // A run cancelled during the requests leaves here with the followed events unchanged.
    if (token.IsCancellationRequested())
        co_return false;

    QList<Helpers::FavoritesHelper::EventPtr> events;
    for (const auto& details : replies) {
        // A reply that is null or has no Game adds nothing; one Game may add several events
        // through its flat list.
        if (details && details->Game) {
            for (const auto& event : details->Game->ToFlatList()) {
                if (event)
                    events.push_back(event);
            }
        }
    }
    // Both calls are made before either is awaited, so the second does not wait for the first to
    // finish.
    auto follow = _favoritesHelper->FollowEvents(std::move(events));
    auto unfollow = _favoritesHelper->UnfollowEvents(difference.ToRemove);
    co_await follow;
    co_await unfollow;
    // By now the changes have been applied and stay; cancellation only turns the answer into
    // false.
    if (token.IsCancellationRequested())
        co_return false;
    co_return true;
}

QCoro::Task<bool> SyncService::ReplaceTeams(QList<int> serverIds, CancellationToken token)
{
    // Follows the same steps as ReplaceEvents, except that each reply is itself the object to
    // follow.
    const auto difference = DifferenceOf(_favoritesHelper->GetFollowedTeamIds(), serverIds);
    auto source = _dataService;
    auto fetch = FetchAllForSync<API::Model::Team>(
        difference.ToAdd, [source](const QString& id) { return source->GetTeamDetailsAsync(id); });
    const auto replies = co_await fetch;
    if (token.IsCancellationRequested())
        co_return false;

    QList<Helpers::FavoritesHelper::TeamPtr> teams;
    for (const auto& team : replies) {
        if (team)
            teams.push_back(team);
    }
    auto follow = _favoritesHelper->FollowTeams(std::move(teams), true);
    auto unfollow = _favoritesHelper->UnfollowTeams(difference.ToRemove);
    co_await follow;
    co_await unfollow;
    if (token.IsCancellationRequested())
        co_return false;
    co_return true;
}

QCoro::Task<bool> SyncService::ReplaceTournaments(QList<int> serverIds, CancellationToken token)
{
    const auto difference = DifferenceOf(_favoritesHelper->GetFollowedTournamentIds(), serverIds);
    auto source = _dataService;
    auto fetch = FetchAllForSync<API::Model::UniqueTournament>(
        difference.ToAdd, [source](const QString& id) { return source->GetUniqueTournamentInfoAsync(id); });
    const auto replies = co_await fetch;
    if (token.IsCancellationRequested())
        co_return false;

    QList<Helpers::FavoritesHelper::TournamentPtr> tournaments;
    for (const auto& uniqueTournament : replies) {
        // A competition without its category cannot be stored: left out like a failed fetch.
        if (uniqueTournament && uniqueTournament->Category) {
            // The conversion may give null, which must not reach the favourites.
            if (auto tournament = uniqueTournament->ToTournament())
                tournaments.push_back(std::move(tournament));
        }
    }
    auto follow = _favoritesHelper->FollowTournaments(std::move(tournaments), true);
    auto unfollow = _favoritesHelper->UnfollowTournaments(difference.ToRemove);
    co_await follow;
    co_await unfollow;
    if (token.IsCancellationRequested())
        co_return false;
    co_return true;
}

QCoro::Task<bool> SyncService::ReplacePlayers(QList<int> serverIds, CancellationToken token)
{
    const auto difference = DifferenceOf(_favoritesHelper->GetFollowedPlayerIds(), serverIds);
    auto source = _dataService;
    auto fetch = FetchAllForSync<API::Model::Player>(
        difference.ToAdd, [source](const QString& id) { return source->GetPlayerDetailsAsync(id); });
    const auto replies = co_await fetch;
    if (token.IsCancellationRequested())
        co_return false;

    QList<Helpers::FavoritesHelper::PlayerPtr> players;
    for (const auto& player : replies) {
        // A player without a team cannot be stored: left out like a failed fetch.
        if (player && player->Team)
            players.push_back(player);
    }
    auto favorites = _favoritesHelper;
    // Following players is a plain blocking call, so it runs on the thread pool. The helper and
    // both lists are captured by value and do not depend on this coroutine's frame.
    auto apply = Async::StartOnThreadPool([favorites, players, toRemove = difference.ToRemove] {
        favorites->FollowPlayers(players, true);
        favorites->UnfollowPlayers(toRemove);
    });
    // The pool task hands an exception back as a value; without rethrowing it, a failed change
    // would pass for success.
    if (const std::exception_ptr failure = co_await apply)
        std::rethrow_exception(failure);
    if (token.IsCancellationRequested())
        co_return false;
    co_return true;
}

QCoro::Task<bool> SyncService::ReplacePinned(QList<int> serverIds)
{
    const auto difference = DifferenceOf(_favoritesHelper->GetPinnedTournamentIds(), serverIds);
    auto favorites = _favoritesHelper;
    // The server sends bare ids and pinning takes bare ids, so this goes straight from the
    // comparison to the change.
    auto apply = Async::StartOnThreadPool([favorites, difference] {
        favorites->PinTournaments(difference.ToAdd);
        favorites->UnpinTournaments(difference.ToRemove);
    });
    if (const std::exception_ptr failure = co_await apply)
        std::rethrow_exception(failure);
    co_return true;
}

QCoro::Task<bool> SyncService::ReplaceMuted(QList<int> serverIds)
{
    // With events 5 and 6 muted locally and 6 and 7 on the server, 7 is muted and 5 is unmuted.
    const auto difference = DifferenceOf(_favoritesHelper->GetMutedEventIds(), serverIds);
    auto favorites = _favoritesHelper;
    auto apply = Async::StartOnThreadPool([favorites, difference] {
        favorites->MuteEvents(difference.ToAdd);
        favorites->UnmuteEvents(difference.ToRemove);
    });
    // Rethrown here, a failure travels through TakeOver up to Sync, which hides the status text
    // before passing it on.
    if (const std::exception_ptr failure = co_await apply)
        std::rethrow_exception(failure);
    co_return true;
}

} // namespace Qorvalynx::Sync
