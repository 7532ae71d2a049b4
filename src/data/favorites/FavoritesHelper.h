#pragma once

#include "api/model/Event.h"
#include "api/model/EventDetails.h"
#include "api/model/Player.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"
#include "data/favorites/IFollowedEventsSource.h"
#include "data/repositories/IUnitOfWork.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <tuple>

namespace Qorvalynx::Infrastructure {
class IEventAggregator;
class IClock;
}

namespace Qorvalynx::Helpers {

// The one place that changes what the user follows, pins, mutes and hides. Every change is
// written to the local database first and then announced with one FavoritesChangedMessage,
// delivered on a thread-pool thread (never on the caller's).
class FavoritesHelper
{
public:
    enum class FavoritesChangedKind
    {
        FollowEvent = 0,
        UnfollowEvent = 1,
        FollowTeam = 2,
        UnfollowTeam = 3,
        FollowLeague = 4,
        UnfollowLeague = 5,
        PinLeague = 6,
        UnpinLeague = 7,
        MuteEvent = 8,
        UnmuteEvent = 9,
        HideEvent = 10,
        FollowPlayer = 11,
        UnfollowPlayer = 12,
    };

    class FavoritesChangedMessage
    {
    public:
        FavoritesChangedMessage(FavoritesChangedKind kind, const QList<int>& ids)
            : Kind(kind)
            , _ids(ids.cbegin(), ids.cend())
        {
        }

        FavoritesChangedKind Kind;
        const QSet<int>& Ids() const { return _ids; }

    private:
        QSet<int> _ids;
    };

    using EventPtr = std::shared_ptr<API::Model::Event>;
    using TeamPtr = std::shared_ptr<API::Model::Team>;
    using TournamentPtr = std::shared_ptr<API::Model::Tournament>;
    using PlayerPtr = std::shared_ptr<API::Model::Player>;
    using DetailsTask = QCoro::Task<std::shared_ptr<API::Model::EventDetails>>;

    // Built by the service locator from these registrations.
    using Dependencies = std::tuple<Repositories::IUnitOfWork, IFollowedEventsSource, Infrastructure::IEventAggregator,
                                    Infrastructure::IClock>;

    FavoritesHelper(std::shared_ptr<Repositories::IUnitOfWork> unitOfWork,
                    std::shared_ptr<IFollowedEventsSource> dataService,
                    std::shared_ptr<Infrastructure::IEventAggregator> eventAggregator,
                    std::shared_ptr<const Infrastructure::IClock> clock = {});

    // Events
    QCoro::Task<> FollowEvent(EventPtr event);
    QCoro::Task<> FollowEvents(QList<EventPtr> events);
    QCoro::Task<> UnfollowEvent(EventPtr event);
    QCoro::Task<> UnfollowEvent(int eventId);
    QCoro::Task<> UnfollowEvents(QList<int> eventIds);

    // Teams
    QCoro::Task<> FollowTeam(TeamPtr team);
    QCoro::Task<> FollowTeams(QList<TeamPtr> teams, bool notify);
    QCoro::Task<> UnfollowTeam(TeamPtr team);
    QCoro::Task<> UnfollowTeam(int teamId);
    QCoro::Task<> UnfollowTeams(QList<int> teamIds);

    // Competitions (followed by their unique-tournament id)
    QCoro::Task<> FollowTournament(TournamentPtr tournament);
    QCoro::Task<> FollowTournaments(QList<TournamentPtr> tournaments, bool notify);
    QCoro::Task<> UnfollowTournament(TournamentPtr tournament);
    QCoro::Task<> UnfollowTournament(int uniqueTournamentId);
    QCoro::Task<> UnfollowTournaments(QList<int> tournamentIds);

    // Players
    void FollowPlayer(const PlayerPtr& player);
    void FollowPlayers(const QList<PlayerPtr>& players, bool notify);
    void UnfollowPlayer(const PlayerPtr& player);
    void UnfollowPlayer(int playerId);
    void UnfollowPlayers(const QList<int>& playerIds);

    // Pinning (by the tournament id, not the unique one); neither requires nor implies following.
    void PinTournament(const TournamentPtr& tournament);
    void PinTournament(int id);
    void PinTournaments(const QList<int>& ids);
    void UnpinTournament(const TournamentPtr& tournament);
    void UnpinTournament(int id);
    void UnpinTournaments(const QList<int>& ids);

    // Muting and hiding
    void MuteEvent(int eventId);
    void MuteEvents(const QList<int>& eventIds);
    void UnmuteEvent(int eventId);
    void UnmuteEvents(const QList<int>& eventIds);
    void HideEvent(int eventId);
    void HideEvents(const QList<int>& eventIds);

    // Questions (answered from memory)
    bool IsEventFollowed(const API::Model::Event& event) const;
    bool IsEventFollowed(int eventId) const;
    bool IsTeamFollowed(const API::Model::Team& team) const;
    bool IsTeamFollowed(int teamId) const;
    bool IsTournamentFollowed(const API::Model::Tournament& tournament) const;
    bool IsPlayerFollowed(const API::Model::Player& player) const;
    bool IsTournamentPinned(int id) const;
    bool IsEventMuted(int eventId) const;
    bool IsEventHidden(int eventId) const;

    QList<int> GetFollowedEventIds() const;
    QList<EventPtr> GetFollowedEvents() const;
    QList<int> GetFollowedTeamIds() const;
    QList<int> GetFollowedPlayerIds() const;
    QList<int> GetFollowedTournamentIds() const;
    QList<int> GetPinnedTournamentIds() const;
    QList<int> GetMutedEventIds() const;
    QList<int> GetHiddenEventIds() const;
    QList<TeamPtr> GetFollowedTeams() const;
    QList<TournamentPtr> GetFollowedTournaments() const;
    QList<PlayerPtr> GetFollowedPlayers() const;
    // The stored events from 7 days back to 21 days ahead (local calendar days), and events
    // followed one by one that start later; hidden events never.
    QList<EventPtr> GetCurrentEvents() const;

    // Upkeep of the stored events
    QCoro::Task<QList<EventPtr>> UpdateEvents();
    // The same, telling also how many of the requests got no answer (no reply, a failed status or
    // an unreadable body).
    struct EventsUpdate
    {
        QList<EventPtr> Fresh;
        int Unanswered = 0;
    };
    QCoro::Task<EventsUpdate> UpdateEventsAnswered();
    // Starts one detail request per stored event that is due; a 404 removes the event.
    std::vector<DetailsTask> UpdateEvents(const QList<EventPtr>& events);
    QCoro::Task<> Cleanup();
    QCoro::Task<> UpdateTeamEvents();
    QCoro::Task<> UpdateLeagueEvents();

    // Whether a stored copy of the event is old enough to be requested again.
    bool IsDue(const API::Model::Event& event, qint64 nowSeconds) const;

private:
    bool IsCovered(const API::Model::Event& event) const;
    QDateTime UtcNow() const;
    QDate LocalDate(qint64 unixSeconds) const;
    void Publish(FavoritesChangedKind kind, const QList<int>& ids) const;
    QCoro::Task<std::optional<QList<int>>> FetchTeamEventIds(int teamId) const;
    QCoro::Task<std::optional<QList<int>>> FetchTournamentEventIds(int uniqueTournamentId) const;
    DetailsTask FetchEventDetails(int eventId, std::function<void(int)> statusCallback) const;

    // One followed team or competition: fetch its current events and store those not stored yet,
    // as long as it is still followed.
    QCoro::Task<> FetchAndStoreCurrentEvents(int id, bool isTeam);
    QCoro::Task<> FetchAndStoreEvent(int eventId, int ownerId, bool isTeam);
    bool IsOwnerStored(int id, bool isTeam) const;
    // After the owners (teams or competitions) were stored: fetches and stores their current events,
    // then announces those still followed (when notify).
    QCoro::Task<> StoreEventsOfFollowed(QList<int> ownerIds, bool isTeam, bool notify, FavoritesChangedKind kind);
    // Removes the owners and the events only they covered (on the thread pool), then announces them.
    QCoro::Task<> UnfollowOwners(QList<int> ownerIds, bool isTeam);
    // Makes a change of the stored marks of the ids (pins, mutes) and announces it; no ids, no change.
    void ChangeMarks(const QList<int>& ids, FavoritesChangedKind kind, const std::function<void()>& change);

    void UnfollowEventsNow(const QList<int>& eventIds);
    // Removes the events' rows with their mutes and hides, in one transaction.
    void RemoveEventRows(const QList<int>& eventIds);
    void RemoveUncoveredTeamEvents(const QList<int>& teamIds);
    void RemoveUncoveredTournamentEvents(const QList<int>& uniqueTournamentIds);
    void RemoveFromFollowedSet(const std::function<bool(const API::Model::Event&)>& test);

    std::shared_ptr<Repositories::IUnitOfWork> _unitOfWork;
    std::shared_ptr<IFollowedEventsSource> _dataService;
    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<const Infrastructure::IClock> _clock;

    mutable std::shared_mutex _followedMutex;
    QHash<int, EventPtr> _followedEvents;
};

} // namespace Qorvalynx::Helpers
