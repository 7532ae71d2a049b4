/*
 * Maintains the user's favourites in the repositories, plus an in-memory map of events followed
 * one by one, and publishes a message after user changes. Following a team or competition stores
 * it first, then fetches those of its current events not stored yet; unfollowing removes it and
 * the events no other favourite covers. Code that needs both locks takes the unit of work's lock
 * before _followedMutex, and new code must keep that order to avoid deadlock. After a wait on the
 * service, stored state is checked again, because an unfollow may have run meanwhile.
 */
#include "data/favorites/FavoritesHelper.h"

#include "api/model/Category.h"
#include "api/model/EventList.h"
#include "api/model/Status.h"
#include "data/repositories/models/HiddenEventDomainModel.h"
#include "data/repositories/models/MutedEventDomainModel.h"
#include "data/repositories/models/PinnedLeagueDomainModel.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/EventAggregatorExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API::Model;
using Qorvalynx::Repositories::HiddenEventDomainModel;
using Qorvalynx::Repositories::MutedEventDomainModel;
using Qorvalynx::Repositories::PinnedLeagueDomainModel;

namespace Qorvalynx::Helpers {

namespace {

// These constants count seconds, the unit of the Unix timestamps they are compared with.
constexpr qint64 Minute = 60;
constexpr qint64 Hour = 60 * Minute;
// Applies to teams and competitions alike: 8 * 60 * 60 = 28800 seconds. The tests use >, so an age
// of exactly 28800 is not stale yet.
constexpr qint64 TeamRefreshAgeSeconds = 8 * Hour;

QVariant Key(int id)
{
    return QVariant(id);
}

// Builds one model per id in the given order; duplicates are kept, and an empty list gives an
// empty list.
template <class Model>
QList<Model> Models(const QList<int>& ids)
{
    QList<Model> models;
    models.reserve(ids.size());
    for (int id : ids)
        models.push_back(Model(id));
    return models;
}

// Yields 0 for a missing team. Callers look that 0 up like a real id, so it counts as not followed
// as long as no team is stored under 0.
int TeamId(const std::shared_ptr<Team>& team)
{
    return team ? team->Id : 0;
}

} // namespace

// The unit of work is used right here and must not be null. The clock may be null, in which case
// UtcNow reads the system time.
FavoritesHelper::FavoritesHelper(std::shared_ptr<Repositories::IUnitOfWork> unitOfWork,
                                 std::shared_ptr<IFollowedEventsSource> dataService,
                                 std::shared_ptr<Infrastructure::IEventAggregator> eventAggregator,
                                 std::shared_ptr<const Infrastructure::IClock> clock)
    : _unitOfWork(std::move(unitOfWork))
    , _dataService(std::move(dataService))
    , _eventAggregator(std::move(eventAggregator))
    , _clock(std::move(clock))
{
    // The events the user followed one by one: stored, not hidden, and either marked as followed
    // on their own or not covered by a followed team or competition (rows from before the mark).
    const auto events = _unitOfWork->EventsRepository();
    const auto hidden = _unitOfWork->HiddenEventsRepository();
    // Hidden wins over the mark: an event marked as followed on its own but also hidden is left
    // out. An unmarked event whose home team is followed is left out too, since the team accounts
    // for it.
    const auto followed = events->GetList([&](const EventPtr& event) {
        return !hidden->Exists(Key(event->Id)) && (events->IsFollowedOnItsOwn(event->Id) || !IsCovered(*event));
    });
    // No lock is taken, because no other thread can hold this object during construction.
    for (const auto& event : followed)
        _followedEvents.insert(event->Id, event);
}

// ---- events ---------------------------------------------------------------------------------

QCoro::Task<> FavoritesHelper::FollowEvent(EventPtr event)
{
    if (!event)
        co_return;
    QList<EventPtr> events;
    events.push_back(std::move(event));
    co_await FollowEvents(std::move(events));
}

QCoro::Task<> FavoritesHelper::FollowEvents(QList<EventPtr> events)
{
    // Later steps dereference each entry, so nulls go first. The list is the coroutine's own copy,
    // and the caller's list keeps its entries.
    events.removeAll(nullptr);
    if (events.isEmpty())
        co_return;
    QList<int> ids;
    for (const auto& event : std::as_const(events))
        ids.push_back(event->Id);
    {
        // The store and the set change together: no unfollow comes between them.
        auto lock = _unitOfWork->Lock();
        // Following also clears the mute and hidden marks, so an event that was hidden earlier
        // becomes visible again. The map is changed after the transaction, so if that throws, the
        // map still has its former content.
        _unitOfWork->RunInTransaction([&] {
            _unitOfWork->EventsRepository()->AddFollowedOnItsOwn(events);
            _unitOfWork->MutedEventsRepository()->Remove(ids);
            _unitOfWork->HiddenEventsRepository()->Remove(ids);
        });
        std::unique_lock set(_followedMutex);
        for (const auto& event : std::as_const(events))
            _followedEvents.insert(event->Id, event);
    }
    // Sent after the block has released both locks, so message handling does not run under them.
    Publish(FavoritesChangedKind::FollowEvent, ids);
}

QCoro::Task<> FavoritesHelper::UnfollowEvent(EventPtr event)
{
    if (!event)
        co_return;
    co_await UnfollowEvent(event->Id);
}

// Nothing is awaited here, so the removal is finished by the time the caller receives the task.
QCoro::Task<> FavoritesHelper::UnfollowEvent(int eventId)
{
    QList<int> ids;
    ids.push_back(eventId);
    UnfollowEventsNow(ids);
    co_return;
}

QCoro::Task<> FavoritesHelper::UnfollowEvents(QList<int> eventIds)
{
    UnfollowEventsNow(eventIds);
    co_return;
}

// The synchronous core, also called by Cleanup on a pool thread. It does not look at coverage: an
// event of a followed team is removed as well, and a later refresh of that team may store it
// again. The message carries the ids as passed in, whether or not a row existed.
void FavoritesHelper::UnfollowEventsNow(const QList<int>& eventIds)
{
    if (eventIds.isEmpty())
        return;
    {
        auto lock = _unitOfWork->Lock();
        RemoveEventRows(eventIds);
        std::unique_lock set(_followedMutex);
        for (int id : eventIds)
            _followedEvents.remove(id);
    }
    Publish(FavoritesChangedKind::UnfollowEvent, eventIds);
}

// Drops an event together with its marks in one transaction, so no mark outlives its row. The
// followed map is left alone: callers either update it themselves or pass events that are not in
// it.
void FavoritesHelper::RemoveEventRows(const QList<int>& eventIds)
{
    _unitOfWork->RunInTransaction([&] {
        _unitOfWork->EventsRepository()->Remove(eventIds);
        _unitOfWork->MutedEventsRepository()->Remove(eventIds);
        _unitOfWork->HiddenEventsRepository()->Remove(eventIds);
    });
}

// ---- teams and competitions -----------------------------------------------------------------

bool FavoritesHelper::IsOwnerStored(int id, bool isTeam) const
{
    // For a competition the id has to be the unique one, which is the key of that repository.
    return isTeam ? _unitOfWork->TeamsRepository()->Exists(Key(id)) : _unitOfWork->LeaguesRepository()->Exists(Key(id));
}

// Stores one event on behalf of a team or competition. It uses Add rather than AddFollowedOnItsOwn
// and leaves the followed map alone, so the event can go again once its owner is unfollowed.
QCoro::Task<> FavoritesHelper::FetchAndStoreEvent(int eventId, int ownerId, bool isTeam)
{
    std::function<void(int)> noCallback;
    const auto details = co_await FetchEventDetails(eventId, std::move(noCallback));
    if (!details || !details->Game)
        co_return;
    // One request may yield several events; only the first is stored. A list of three therefore
    // adds one row.
    const auto events = details->Game->ToFlatList();
    if (events.isEmpty() || !events.first())
        co_return;
    // The test and the write hold the lock together, so an unfollow either comes first (and
    // nothing is stored) or afterwards (and removes what was stored).
    auto lock = _unitOfWork->Lock();
    if (IsOwnerStored(ownerId, isTeam))
        _unitOfWork->EventsRepository()->Add({events.first()});
}

// Starts a details request for each current event that is not stored yet. With ids 5, 6 and 7 and
// a row for 6, two requests go out; refreshing 6 is left to UpdateEvents.
QCoro::Task<> FavoritesHelper::FetchAndStoreCurrentEvents(int id, bool isTeam)
{
    std::optional<QList<int>> ids;
    if (isTeam)
        ids = co_await FetchTeamEventIds(id);
    else
        ids = co_await FetchTournamentEventIds(id);
    // No value means there was no usable answer, which differs from an empty list. The owner is
    // tested again because it may have been unfollowed during the wait.
    if (!ids || !IsOwnerStored(id, isTeam))
        co_return;
    const auto events = _unitOfWork->EventsRepository();
    std::vector<QCoro::Task<>> fetches;
    for (int eventId : *ids) {
        if (!events->Exists(Key(eventId)))
            fetches.push_back(FetchAndStoreEvent(eventId, id, isTeam));
    }
    // The tasks were all created before this wait, so the requests overlap instead of running one
    // after another.
    auto allFetched = Async::WhenAll(std::move(fetches));
    co_await allFetched;
}

QCoro::Task<> FavoritesHelper::FollowTeam(TeamPtr team)
{
    if (!team)
        co_return;
    const int id = team->Id;
    // The team must be stored before its events are fetched, because the fetching steps give up
    // when the owner is not in the store.
    _unitOfWork->TeamsRepository()->Add({team});
    auto stored = StoreEventsOfFollowed(QList<int> {id}, true, true, FavoritesChangedKind::FollowTeam);
    co_await stored;
}

// With notify set to false this serves as the silent refresh used by UpdateTeamEvents.
QCoro::Task<> FavoritesHelper::FollowTeams(QList<TeamPtr> teams, bool notify)
{
    teams.removeAll(nullptr);
    if (teams.isEmpty())
        co_return;
    _unitOfWork->TeamsRepository()->Add(teams);
    QList<int> ids;
    for (const auto& team : std::as_const(teams))
        ids.push_back(team->Id);
    co_await StoreEventsOfFollowed(std::move(ids), true, notify, FavoritesChangedKind::FollowTeam);
}

// Shared by teams and competitions. The message goes out after the fetches have ended, so
// receivers can already find the new events in the store.
QCoro::Task<> FavoritesHelper::StoreEventsOfFollowed(QList<int> ownerIds, bool isTeam, bool notify, FavoritesChangedKind kind)
{
    std::vector<QCoro::Task<>> work;
    for (int id : std::as_const(ownerIds))
        work.push_back(FetchAndStoreCurrentEvents(id, isTeam));
    auto allDone = Async::WhenAll(std::move(work));
    co_await allDone;
    QList<int> stored;
    // Reports owners that are still followed, each once: for ids 4, 4 and 9, where 9 was
    // unfollowed during the fetch, the message names 4 alone.
    for (int id : std::as_const(ownerIds)) {
        if (IsOwnerStored(id, isTeam) && !stored.contains(id))
            stored.push_back(id);
    }
    if (notify && !stored.isEmpty())
        Publish(kind, stored);
}

QCoro::Task<> FavoritesHelper::UnfollowTeam(TeamPtr team)
{
    if (!team)
        co_return;
    co_await UnfollowTeam(team->Id);
}

QCoro::Task<> FavoritesHelper::UnfollowTeam(int teamId)
{
    auto unfollowed = UnfollowOwners(QList<int> {teamId}, true);
    co_await unfollowed;
}

QCoro::Task<> FavoritesHelper::UnfollowTeams(QList<int> teamIds)
{
    co_await UnfollowOwners(std::move(teamIds), true);
}

QCoro::Task<> FavoritesHelper::UnfollowOwners(QList<int> ownerIds, bool isTeam)
{
    if (ownerIds.isEmpty())
        co_return;
    // Going through the stored events is moved off the calling thread. The ids are copied into the
    // lambda, while this is captured as a bare pointer, so the helper has to outlive the work.
    auto running = Async::StartOnThreadPool([this, ownerIds, isTeam] {
        if (isTeam)
            RemoveUncoveredTeamEvents(ownerIds);
        else
            RemoveUncoveredTournamentEvents(ownerIds);
    });
    // A failure on the pool thread comes back as a value and is thrown again here, so the awaiting
    // caller sees it and no unfollow message is published.
    const std::exception_ptr failure = co_await running;
    if (failure)
        std::rethrow_exception(failure);
    Publish(isTeam ? FavoritesChangedKind::UnfollowTeam : FavoritesChangedKind::UnfollowLeague, ownerIds);
}

void FavoritesHelper::RemoveUncoveredTeamEvents(const QList<int>& teamIds)
{
    auto lock = _unitOfWork->Lock();
    const auto teams = _unitOfWork->TeamsRepository();
    // Removed before the loop, so that Exists below answers for the state after the unfollow.
    teams->Remove(teamIds);
    const QSet<int> unfollowed(teamIds.cbegin(), teamIds.cend());
    QList<int> uncovered;
    for (const auto& event : _unitOfWork->EventsRepository()->GetAll()) {
        const int home = TeamId(event->HomeTeam);
        const int away = TeamId(event->AwayTeam);
        // True when one side was unfollowed and the other is not followed. For a match of teams 3
        // and 8, both followed, unfollowing 3 alone gives false and the event stays; unfollowing
        // both gives true.
        const bool left = (unfollowed.contains(home) && !teams->Exists(Key(away)))
            || (unfollowed.contains(away) && !teams->Exists(Key(home)));
        // An event the user also follows on its own stays: store and followed set agree.
        if (left && !(event->Tournament && IsTournamentFollowed(*event->Tournament)) && !IsEventFollowed(event->Id))
            uncovered.push_back(event->Id);
    }
    if (uncovered.isEmpty())
        return;
    // The lock is still held, so no event can have entered the followed map since it was tested
    // above.
    RemoveEventRows(uncovered);
}

QCoro::Task<> FavoritesHelper::FollowTournament(TournamentPtr tournament)
{
    // The unique id is the key for following, so a competition without one is ignored.
    if (!tournament || !tournament->UniqueId)
        co_return;
    const int uniqueId = *tournament->UniqueId;
    _unitOfWork->LeaguesRepository()->Add({tournament});
    auto stored = StoreEventsOfFollowed(QList<int> {uniqueId}, false, true, FavoritesChangedKind::FollowLeague);
    co_await stored;
}

QCoro::Task<> FavoritesHelper::FollowTournaments(QList<TournamentPtr> tournaments, bool notify)
{
    // Also guarantees that the unique id can be dereferenced for each remaining entry.
    tournaments.removeIf([](const TournamentPtr& t) { return !t || !t->UniqueId; });
    if (tournaments.isEmpty())
        co_return;
    _unitOfWork->LeaguesRepository()->Add(tournaments);
    QList<int> ids;
    for (const auto& tournament : std::as_const(tournaments))
        ids.push_back(*tournament->UniqueId);
    co_await StoreEventsOfFollowed(std::move(ids), false, notify, FavoritesChangedKind::FollowLeague);
}

QCoro::Task<> FavoritesHelper::UnfollowTournament(TournamentPtr tournament)
{
    if (!tournament || !tournament->UniqueId)
        co_return;
    co_await UnfollowTournament(*tournament->UniqueId);
}

QCoro::Task<> FavoritesHelper::UnfollowTournament(int uniqueTournamentId)
{
    auto unfollowed = UnfollowOwners(QList<int> {uniqueTournamentId}, false);
    co_await unfollowed;
}

QCoro::Task<> FavoritesHelper::UnfollowTournaments(QList<int> tournamentIds)
{
    co_await UnfollowOwners(std::move(tournamentIds), false);
}

// Counterpart of RemoveUncoveredTeamEvents. An event goes if its competition was unfollowed,
// neither team is followed and the user does not follow it on its own.
void FavoritesHelper::RemoveUncoveredTournamentEvents(const QList<int>& uniqueTournamentIds)
{
    auto lock = _unitOfWork->Lock();
    _unitOfWork->LeaguesRepository()->Remove(uniqueTournamentIds);
    const auto teams = _unitOfWork->TeamsRepository();
    const QSet<int> unfollowed(uniqueTournamentIds.cbegin(), uniqueTournamentIds.cend());
    QList<int> uncovered;
    for (const auto& event : _unitOfWork->EventsRepository()->GetAll()) {
        if (!event->Tournament || !event->Tournament->UniqueId || !unfollowed.contains(*event->Tournament->UniqueId))
            continue;
        // One followed team is enough to keep the event: unfollowing competition 17 leaves a match
        // in it whose home team is still followed.
        if (teams->Exists(Key(TeamId(event->HomeTeam))) || teams->Exists(Key(TeamId(event->AwayTeam))))
            continue;
        if (!IsEventFollowed(event->Id))
            uncovered.push_back(event->Id);
    }
    if (uncovered.isEmpty())
        return;
    RemoveEventRows(uncovered);
}

// ---- players, pins, marks -------------------------------------------------------------------

void FavoritesHelper::FollowPlayer(const PlayerPtr& player)
{
    if (!player)
        return;
    _unitOfWork->PlayersRepository()->Add({player});
    Publish(FavoritesChangedKind::FollowPlayer, {player->Id});
}

void FavoritesHelper::FollowPlayers(const QList<PlayerPtr>& players, bool notify)
{
    // The parameter is const, so nulls are removed from a copy.
    QList<PlayerPtr> list = players;
    list.removeAll(nullptr);
    if (list.isEmpty())
        return;
    _unitOfWork->PlayersRepository()->Add(list);
    if (notify) {
        QList<int> ids;
        for (const auto& player : std::as_const(list))
            ids.push_back(player->Id);
        Publish(FavoritesChangedKind::FollowPlayer, ids);
    }
}

void FavoritesHelper::UnfollowPlayer(const PlayerPtr& player)
{
    if (player)
        UnfollowPlayer(player->Id);
}

// Removal touches the player's row alone; stored events do not depend on followed players.
void FavoritesHelper::UnfollowPlayer(int playerId)
{
    _unitOfWork->PlayersRepository()->Remove(QList<int>{playerId});
    Publish(FavoritesChangedKind::UnfollowPlayer, {playerId});
}

void FavoritesHelper::UnfollowPlayers(const QList<int>& playerIds)
{
    if (playerIds.isEmpty())
        return;
    _unitOfWork->PlayersRepository()->Remove(playerIds);
    Publish(FavoritesChangedKind::UnfollowPlayer, playerIds);
}

// Pins use the competition's Id, while following uses its UniqueId, so the two kinds of id must
// not be mixed.
void FavoritesHelper::PinTournament(const TournamentPtr& tournament)
{
    if (tournament)
        PinTournament(tournament->Id);
}

void FavoritesHelper::PinTournament(int id)
{
    PinTournaments({id});
}

void FavoritesHelper::PinTournaments(const QList<int>& ids)
{
    // The lambda refers to ids by reference, which holds because ChangeMarks runs it before
    // returning.
    ChangeMarks(ids, FavoritesChangedKind::PinLeague, [&] { _unitOfWork->PinnedLeaguesRepository()->Add(Models<PinnedLeagueDomainModel>(ids)); });
}

void FavoritesHelper::UnpinTournament(const TournamentPtr& tournament)
{
    if (tournament)
        UnpinTournament(tournament->Id);
}

void FavoritesHelper::UnpinTournament(int id)
{
    UnpinTournaments({id});
}

void FavoritesHelper::UnpinTournaments(const QList<int>& ids)
{
    ChangeMarks(ids, FavoritesChangedKind::UnpinLeague, [&] { _unitOfWork->PinnedLeaguesRepository()->Remove(Models<PinnedLeagueDomainModel>(ids)); });
}

// Common path for pins and mutes: an empty list changes nothing and sends nothing, and if the
// change throws, no message follows.
void FavoritesHelper::ChangeMarks(const QList<int>& ids, FavoritesChangedKind kind, const std::function<void()>& change)
{
    if (ids.isEmpty())
        return;
    change();
    Publish(kind, ids);
}

void FavoritesHelper::MuteEvent(int eventId)
{
    MuteEvents({eventId});
}

void FavoritesHelper::MuteEvents(const QList<int>& eventIds)
{
    ChangeMarks(eventIds, FavoritesChangedKind::MuteEvent, [&] { _unitOfWork->MutedEventsRepository()->Add(Models<MutedEventDomainModel>(eventIds)); });
}

void FavoritesHelper::UnmuteEvent(int eventId)
{
    UnmuteEvents({eventId});
}

void FavoritesHelper::UnmuteEvents(const QList<int>& eventIds)
{
    ChangeMarks(eventIds, FavoritesChangedKind::UnmuteEvent, [&] { _unitOfWork->MutedEventsRepository()->Remove(Models<MutedEventDomainModel>(eventIds)); });
}

void FavoritesHelper::HideEvent(int eventId)
{
    HideEvents({eventId});
}

// Does not go through ChangeMarks, because the hidden mark and the followed map have to change
// under one lock. The event's row stays stored; FollowEvents removes the mark again.
void FavoritesHelper::HideEvents(const QList<int>& eventIds)
{
    if (eventIds.isEmpty())
        return;
    {
        auto lock = _unitOfWork->Lock();
        _unitOfWork->HiddenEventsRepository()->Add(Models<HiddenEventDomainModel>(eventIds));
        std::unique_lock set(_followedMutex);
        for (int id : eventIds)
            _followedEvents.remove(id);
    }
    Publish(FavoritesChangedKind::HideEvent, eventIds);
}

// ---- questions ------------------------------------------------------------------------------

bool FavoritesHelper::IsEventFollowed(const Event& event) const
{
    return IsEventFollowed(event.Id);
}

// Answers for events followed one by one, not for those that are merely covered by a team or
// competition. It takes just _followedMutex, in shared mode, so code already holding the unit of
// work's lock can call it.
bool FavoritesHelper::IsEventFollowed(int eventId) const
{
    std::shared_lock set(_followedMutex);
    return _followedEvents.contains(eventId);
}

bool FavoritesHelper::IsTeamFollowed(const Team& team) const
{
    return IsTeamFollowed(team.Id);
}

bool FavoritesHelper::IsTeamFollowed(int teamId) const
{
    return _unitOfWork->TeamsRepository()->Exists(Key(teamId));
}

bool FavoritesHelper::IsTournamentFollowed(const Tournament& tournament) const
{
    // Without a unique id the answer is false and no lookup is made.
    return tournament.UniqueId && _unitOfWork->LeaguesRepository()->Exists(Key(*tournament.UniqueId));
}

bool FavoritesHelper::IsPlayerFollowed(const Player& player) const
{
    return _unitOfWork->PlayersRepository()->Exists(Key(player.Id));
}

bool FavoritesHelper::IsTournamentPinned(int id) const
{
    return _unitOfWork->PinnedLeaguesRepository()->Exists(Key(id));
}

bool FavoritesHelper::IsEventMuted(int eventId) const
{
    return _unitOfWork->MutedEventsRepository()->Exists(Key(eventId));
}

bool FavoritesHelper::IsEventHidden(int eventId) const
{
    return _unitOfWork->HiddenEventsRepository()->Exists(Key(eventId));
}

QList<int> FavoritesHelper::GetFollowedEventIds() const
{
    std::shared_lock set(_followedMutex);
    return _followedEvents.keys();
}

// The list is built under the lock, so the caller can go through it while other threads change the
// map; the events themselves are shared pointers.
QList<FavoritesHelper::EventPtr> FavoritesHelper::GetFollowedEvents() const
{
    std::shared_lock set(_followedMutex);
    return _followedEvents.values();
}

QList<int> FavoritesHelper::GetFollowedTeamIds() const
{
    QList<int> ids;
    for (const auto& team : _unitOfWork->TeamsRepository()->GetAll())
        ids.push_back(team->Id);
    return ids;
}

QList<int> FavoritesHelper::GetFollowedPlayerIds() const
{
    QList<int> ids;
    for (const auto& player : _unitOfWork->PlayersRepository()->GetAll())
        ids.push_back(player->Id);
    return ids;
}

QList<int> FavoritesHelper::GetFollowedTournamentIds() const
{
    QList<int> ids;
    // A competition without a unique id appears in the result as 0 rather than being skipped.
    for (const auto& tournament : _unitOfWork->LeaguesRepository()->GetAll())
        ids.push_back(tournament->UniqueId.value_or(0));
    return ids;
}

QList<int> FavoritesHelper::GetPinnedTournamentIds() const
{
    QList<int> ids;
    // Returns Id values as stored by PinTournament, not unique ids.
    for (const auto& pinned : _unitOfWork->PinnedLeaguesRepository()->GetAll())
        ids.push_back(pinned.Id);
    return ids;
}

QList<int> FavoritesHelper::GetMutedEventIds() const
{
    QList<int> ids;
    for (const auto& muted : _unitOfWork->MutedEventsRepository()->GetAll())
        ids.push_back(muted.Id);
    return ids;
}

QList<int> FavoritesHelper::GetHiddenEventIds() const
{
    QList<int> ids;
    for (const auto& hidden : _unitOfWork->HiddenEventsRepository()->GetAll())
        ids.push_back(hidden.Id);
    return ids;
}

QList<FavoritesHelper::TeamPtr> FavoritesHelper::GetFollowedTeams() const
{
    return _unitOfWork->TeamsRepository()->GetAll();
}

QList<FavoritesHelper::TournamentPtr> FavoritesHelper::GetFollowedTournaments() const
{
    return _unitOfWork->LeaguesRepository()->GetAll();
}

QList<FavoritesHelper::PlayerPtr> FavoritesHelper::GetFollowedPlayers() const
{
    return _unitOfWork->PlayersRepository()->GetAll();
}

// True if either team or the competition is followed. Whether the user follows the event itself
// plays no part, which lets callers find events that no other favourite accounts for.
bool FavoritesHelper::IsCovered(const Event& event) const
{
    const auto teams = _unitOfWork->TeamsRepository();
    return teams->Exists(Key(TeamId(event.HomeTeam))) || teams->Exists(Key(TeamId(event.AwayTeam)))
        || (event.Tournament && IsTournamentFollowed(*event.Tournament));
}

QDateTime FavoritesHelper::UtcNow() const
{
    return _clock ? _clock->UtcNow() : QDateTime::currentDateTimeUtc();
}

// The day depends on the local time zone: 23:30 UTC already belongs to the next day one hour east
// of it.
QDate FavoritesHelper::LocalDate(qint64 unixSeconds) const
{
    return QDateTime::fromSecsSinceEpoch(unixSeconds).toLocalTime().date();
}

QList<FavoritesHelper::EventPtr> FavoritesHelper::GetCurrentEvents() const
{
    // Converted to local time before the date is taken, so it can be compared with the results of
    // LocalDate.
    const QDate today = UtcNow().toLocalTime().date();
    const QDate first = today.addDays(-7);
    const QDate last = today.addDays(21);
    const auto hidden = _unitOfWork->HiddenEventsRepository();
    QList<EventPtr> current;
    for (const auto& event : _unitOfWork->EventsRepository()->GetAll()) {
        if (hidden->Exists(Key(event->Id)))
            continue;
        const QDate day = LocalDate(event->StartTimestamp);
        // Both limits are inclusive: on 10 March the window runs from 3 to 31 March. A match on 5
        // April is listed only if no followed team or competition covers it, so a followed team's
        // distant fixtures do not fill the list.
        if ((day >= first && day <= last) || (day > last && !IsCovered(*event)))
            current.push_back(event);
    }
    return current;
}

// ---- upkeep ---------------------------------------------------------------------------------

bool FavoritesHelper::IsDue(const Event& event, qint64 nowSeconds) const
{
    // The absolute value also handles a refresh time ahead of the clock: with now at 2800 and a
    // refresh at 10000 the age is 7200, not a negative number that would never exceed a limit.
    const qint64 age = std::llabs(nowSeconds - event.LastRefreshTimestamp);
    if (!event.Status)
        return false;
    const Status& status = *event.Status;
    // The nearer the start, the shorter the interval. An event starting in 20 minutes and
    // refreshed 90 seconds ago is due, while one starting in five hours with the same age is not.
    // A start time already past falls under the one-minute rule.
    if (status == *Status::NotStarted()) {
        if (event.StartTimestamp < nowSeconds + 30 * Minute)
            return age > Minute;
        if (event.StartTimestamp < nowSeconds + 24 * Hour)
            return age > Hour;
        return age > 12 * Hour;
    }
    // 30 is in seconds, the shortest interval of all.
    if (status == *Status::InProgress())
        return age > 30;
    if (status == *Status::WillContinue())
        return age > 3 * Minute;
    if (status == *Status::Delayed() || status == *Status::Interrupted() || status == *Status::Suspended())
        return age > 10 * Minute;
    // Statuses not matched above are never due, so such events are no longer requested.
    return false;
}

std::vector<FavoritesHelper::DetailsTask> FavoritesHelper::UpdateEvents(const QList<EventPtr>& events)
{
    // Read once, so the whole pass judges events against the same moment.
    const qint64 now = UtcNow().toSecsSinceEpoch();
    std::vector<DetailsTask> requests;
    for (const auto& event : events) {
        if (!event || !IsDue(*event, now))
            continue;
        const int id = event->Id;
        // The callback can run after this loop has ended, so it takes the id by value; other
        // status codes leave the event as it is.
        requests.push_back(FetchEventDetails(id, [this, id](int status) {
            if (status != 404)
                return;
            // The service no longer knows the event: it leaves the store and the followed set.
            auto lock = _unitOfWork->Lock();
            // Just the event's row goes here. Mute and hidden marks for it remain until Cleanup,
            // which drops marks without a stored event.
            _unitOfWork->EventsRepository()->Remove(QList<int>{id});
            std::unique_lock set(_followedMutex);
            _followedEvents.remove(id);
        }));
    }
    return requests;
}

// Shorthand for callers that do not need the number of unanswered requests.
QCoro::Task<QList<FavoritesHelper::EventPtr>> FavoritesHelper::UpdateEvents()
{
    auto update = UpdateEventsAnswered();
    auto result = co_await update;
    co_return result.Fresh;
}

QCoro::Task<FavoritesHelper::EventsUpdate> FavoritesHelper::UpdateEventsAnswered()
{
    const auto stored = _unitOfWork->EventsRepository()->GetAll();
    auto requests = UpdateEvents(stored);
    auto allReplied = Async::WhenAll(std::move(requests));
    const auto replies = co_await allReplied;
    EventsUpdate result;
    QList<EventPtr>& fresh = result.Fresh;
    // A null reply counts as unanswered; a reply without an event counts as neither. Replies of
    // null, no event, one event and three events give one unanswered and four fresh events.
    for (const auto& reply : replies) {
        if (!reply)
            ++result.Unanswered;
        else if (reply->Game)
            fresh.append(reply->Game->ToFlatList());
    }
    // Has to come before the filter below, which dereferences each entry.
    fresh.removeAll(nullptr);
    {
        // Only copies of events still stored are written: an event unfollowed (or removed by a
        // 404) while its request ran does not come back.
        auto lock = _unitOfWork->Lock();
        const auto events = _unitOfWork->EventsRepository();
        fresh.removeIf([&](const EventPtr& event) { return !events->Exists(Key(event->Id)); });
        // Plain Add: a refresh is no act of following, so it does not go through
        // AddFollowedOnItsOwn.
        events->Add(fresh);
    }
    co_return result;
}

// Drops old events that nothing covers, including ones followed on their own, then mute and hidden
// marks without a remaining event. It works on the thread pool because it reads the whole event
// store.
QCoro::Task<> FavoritesHelper::Cleanup()
{
    auto running = Async::StartOnThreadPool([this] {
        const auto stored = _unitOfWork->EventsRepository()->GetAll();
        const QDate backLimit = UtcNow().toLocalTime().date().addDays(-7);
        QList<int> old;
        QSet<int> remaining;
        for (const auto& event : stored) {
            // The comparison is strict and so agrees with the lower limit in GetCurrentEvents: on
            // 10 March an event from 3 March stays and one from 2 March goes. Covered events stay
            // whatever their age.
            if (LocalDate(event->StartTimestamp) < backLimit && !IsCovered(*event))
                old.push_back(event->Id);
            else
                remaining.insert(event->Id);
        }
        UnfollowEventsNow(old);
        // The marks of the events just unfollowed are gone already; this catches marks whose event
        // had left the store in another way.
        _unitOfWork->MutedEventsRepository()->Remove(
            [&](const MutedEventDomainModel& muted) { return !remaining.contains(muted.Id); });
        _unitOfWork->HiddenEventsRepository()->Remove(
            [&](const HiddenEventDomainModel& hidden) { return !remaining.contains(hidden.Id); });
    });
    const std::exception_ptr failure = co_await running;
    if (failure)
        std::rethrow_exception(failure);
}

// Passes teams older than the refresh limit through FollowTeams again, without a message, since
// the set of followed teams is not meant to change.
QCoro::Task<> FavoritesHelper::UpdateTeamEvents()
{
    const qint64 now = UtcNow().toSecsSinceEpoch();
    auto stale = _unitOfWork->TeamsRepository()->GetList(
        [now](const TeamPtr& team) { return std::llabs(now - team->LastRefreshTimestamp) > TeamRefreshAgeSeconds; });
    if (stale.isEmpty())
        co_return;
    co_await FollowTeams(std::move(stale), false);
}

// Same scheme for competitions, with the same age limit; FollowTournaments skips entries without a
// unique id.
QCoro::Task<> FavoritesHelper::UpdateLeagueEvents()
{
    const qint64 now = UtcNow().toSecsSinceEpoch();
    auto stale = _unitOfWork->LeaguesRepository()->GetList([now](const TournamentPtr& tournament) {
        return std::llabs(now - tournament->LastRefreshTimestamp) > TeamRefreshAgeSeconds;
    });
    if (stale.isEmpty())
        co_return;
    co_await FollowTournaments(std::move(stale), false);
}

// ---- the service and the message bus -------------------------------------------------------

void FavoritesHelper::Publish(FavoritesChangedKind kind, const QList<int>& ids) const
{
    // Receivers must expect the message on a background thread, not on the thread that made the
    // change.
    Infrastructure::PublishOnBackgroundThread(*_eventAggregator, FavoritesChangedMessage(kind, ids));
}

// The id string is a local of the coroutine, so the reference passed to the source stays valid
// while the request is suspended.
QCoro::Task<std::optional<QList<int>>> FavoritesHelper::FetchTeamEventIds(int teamId) const
{
    const QString id = QString::number(teamId);
    auto ids = co_await _dataService->GetTeamCurrentEventIdsAsync(id);
    co_return ids;
}

QCoro::Task<std::optional<QList<int>>> FavoritesHelper::FetchTournamentEventIds(int uniqueTournamentId) const
{
    const QString id = QString::number(uniqueTournamentId);
    auto ids = co_await _dataService->GetUniqueTournamentCurrentEventIdsAsync(id);
    co_return ids;
}

// The callback is handed on to the source, which may report a status code through it; an empty
// function means the caller does not want one.
FavoritesHelper::DetailsTask FavoritesHelper::FetchEventDetails(int eventId, std::function<void(int)> statusCallback) const
{
    const QString id = QString::number(eventId);
    auto details = co_await _dataService->GetEventDetailsAsync(id, std::move(statusCallback));
    co_return details;
}

} // namespace Qorvalynx::Helpers
