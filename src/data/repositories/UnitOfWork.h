/*
 * Gives callers one object through which they reach the repositories, run work in a transaction
 * and lock the database. The repositories are fixed at construction and handed out as shared
 * pointers to their interfaces, so a caller may keep one beyond the life of this object. The
 * transaction and the lock both go through the one connection kept beside the context.
 */
#pragma once

#include "data/database/DatabaseContext.h"
#include "data/repositories/IUnitOfWork.h"

#include <tuple>

namespace Qorvalynx::Repositories {

// Dependencies lists the interfaces in the same order as the constructor takes them, with the
// context last in both.
class UnitOfWork : public IUnitOfWork
{
public:
    using Dependencies = std::tuple<IEventsRepository, IMutedEventsRepository, IHiddenEventsRepository,
                                    ITeamsRepository, ILeaguesRepository, IPinnedLeaguesRepository,
                                    IWatchedVideosRepository, IVotedEventsRepository,
                                    IDismissedNotificationsRepository, ISeenAppNewsRepository,
                                    IUpvotedChatCommentsRepository, IPlayersRepository, Database::DatabaseContext>;

    // Takes shared ownership of every argument; the context has to be non-null, as the connection
    // is taken from it immediately.
    UnitOfWork(std::shared_ptr<IEventsRepository> eventsRepository,
               std::shared_ptr<IMutedEventsRepository> mutedEventsRepository,
               std::shared_ptr<IHiddenEventsRepository> hiddenEventsRepository,
               std::shared_ptr<ITeamsRepository> teamsRepository,
               std::shared_ptr<ILeaguesRepository> leaguesRepository,
               std::shared_ptr<IPinnedLeaguesRepository> pinnedLeaguesRepository,
               std::shared_ptr<IWatchedVideosRepository> watchedVideosRepository,
               std::shared_ptr<IVotedEventsRepository> votedEventsRepository,
               std::shared_ptr<IDismissedNotificationsRepository> dismissedNotificationsRepository,
               std::shared_ptr<ISeenAppNewsRepository> seenAppNewsRepository,
               std::shared_ptr<IUpvotedChatCommentsRepository> upvotedChatCommentsRepository,
               std::shared_ptr<IPlayersRepository> playersRepository,
               std::shared_ptr<const Database::DatabaseContext> context);

    // All twelve repositories over the database of the context (tests, benchmarks).
    static std::shared_ptr<UnitOfWork> Create(std::shared_ptr<const Database::DatabaseContext> context);

    // Inside this class the name EventsRepository means this getter and no longer the repository
    // class of that name. The same holds for the other getters, which is why Create writes the
    // class names with the Repositories qualifier.
    std::shared_ptr<IEventsRepository> EventsRepository() const override { return _eventsRepository; }
    std::shared_ptr<IMutedEventsRepository> MutedEventsRepository() const override { return _mutedEventsRepository; }
    std::shared_ptr<IHiddenEventsRepository> HiddenEventsRepository() const override { return _hiddenEventsRepository; }
    std::shared_ptr<ITeamsRepository> TeamsRepository() const override { return _teamsRepository; }
    std::shared_ptr<ILeaguesRepository> LeaguesRepository() const override { return _leaguesRepository; }
    std::shared_ptr<IPinnedLeaguesRepository> PinnedLeaguesRepository() const override { return _pinnedLeaguesRepository; }
    std::shared_ptr<IWatchedVideosRepository> WatchedVideosRepository() const override { return _watchedVideosRepository; }
    std::shared_ptr<IVotedEventsRepository> VotedEventsRepository() const override { return _votedEventsRepository; }
    std::shared_ptr<IDismissedNotificationsRepository> DismissedNotificationsRepository() const override
    {
        return _dismissedNotificationsRepository;
    }
    std::shared_ptr<ISeenAppNewsRepository> SeenAppNewsRepository() const override { return _seenAppNewsRepository; }
    std::shared_ptr<IUpvotedChatCommentsRepository> UpvotedChatCommentsRepository() const override
    {
        return _upvotedChatCommentsRepository;
    }
    std::shared_ptr<IPlayersRepository> PlayersRepository() const override { return _playersRepository; }

    // The work returns nothing, so a result has to leave it through something it captures.
    void RunInTransaction(const std::function<void()>& work) override;
    // Meant for holding the database over several calls; the returned object owns the lock and
    // releases it when destroyed.
    std::unique_lock<std::recursive_mutex> Lock() override;

private:
    // Set once in the constructor, without a null check: a getter returns exactly the pointer that
    // was passed in.
    std::shared_ptr<IEventsRepository> _eventsRepository;
    std::shared_ptr<IMutedEventsRepository> _mutedEventsRepository;
    std::shared_ptr<IHiddenEventsRepository> _hiddenEventsRepository;
    std::shared_ptr<ITeamsRepository> _teamsRepository;
    std::shared_ptr<ILeaguesRepository> _leaguesRepository;
    std::shared_ptr<IPinnedLeaguesRepository> _pinnedLeaguesRepository;
    std::shared_ptr<IWatchedVideosRepository> _watchedVideosRepository;
    std::shared_ptr<IVotedEventsRepository> _votedEventsRepository;
    std::shared_ptr<IDismissedNotificationsRepository> _dismissedNotificationsRepository;
    std::shared_ptr<ISeenAppNewsRepository> _seenAppNewsRepository;
    std::shared_ptr<IUpvotedChatCommentsRepository> _upvotedChatCommentsRepository;
    std::shared_ptr<IPlayersRepository> _playersRepository;
    // Must stay declared before _connection. Members are initialised in the order of declaration,
    // and _connection is obtained through this pointer; with the two swapped, an unset pointer
    // would be dereferenced.
    std::shared_ptr<const Database::DatabaseContext> _context;
    // Fetched once and reused for every transaction and lock. Members are destroyed in reverse
    // order, so this share is released before the context and the repositories.
    std::shared_ptr<Database::SqliteConnection> _connection;
};

} // namespace Qorvalynx::Repositories
