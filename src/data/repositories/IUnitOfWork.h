#pragma once

#include "data/repositories/IDismissedNotificationsRepository.h"
#include "data/repositories/IEventsRepository.h"
#include "data/repositories/IHiddenEventsRepository.h"
#include "data/repositories/ILeaguesRepository.h"
#include "data/repositories/IMutedEventsRepository.h"
#include "data/repositories/IPinnedLeaguesRepository.h"
#include "data/repositories/IPlayersRepository.h"
#include "data/repositories/ISeenAppNewsRepository.h"
#include "data/repositories/ITeamsRepository.h"
#include "data/repositories/IUpvotedChatCommentsRepository.h"
#include "data/repositories/IVotedEventsRepository.h"
#include "data/repositories/IWatchedVideosRepository.h"

#include <functional>
#include <memory>
#include <mutex>

namespace Qorvalynx::Repositories {

// The twelve repositories of the local database, and the means to make several of their calls
// one unit: a transaction, or the database lock held across calls.
class IUnitOfWork
{
public:
    virtual ~IUnitOfWork() = default;

    virtual std::shared_ptr<IEventsRepository> EventsRepository() const = 0;
    virtual std::shared_ptr<IMutedEventsRepository> MutedEventsRepository() const = 0;
    virtual std::shared_ptr<IHiddenEventsRepository> HiddenEventsRepository() const = 0;
    virtual std::shared_ptr<ITeamsRepository> TeamsRepository() const = 0;
    virtual std::shared_ptr<ILeaguesRepository> LeaguesRepository() const = 0;
    virtual std::shared_ptr<IPinnedLeaguesRepository> PinnedLeaguesRepository() const = 0;
    virtual std::shared_ptr<IWatchedVideosRepository> WatchedVideosRepository() const = 0;
    virtual std::shared_ptr<IVotedEventsRepository> VotedEventsRepository() const = 0;
    virtual std::shared_ptr<IDismissedNotificationsRepository> DismissedNotificationsRepository() const = 0;
    virtual std::shared_ptr<ISeenAppNewsRepository> SeenAppNewsRepository() const = 0;
    virtual std::shared_ptr<IUpvotedChatCommentsRepository> UpvotedChatCommentsRepository() const = 0;
    virtual std::shared_ptr<IPlayersRepository> PlayersRepository() const = 0;

    // Runs work in one transaction: every write of it is committed together or not at all, and
    // the in-memory copies change only once it has committed.
    virtual void RunInTransaction(const std::function<void()>& work) = 0;
    // Holds the database lock across several calls, so that no other writer comes between a
    // test and the write that depends on it. Reentrant; never hold it across an await.
    virtual std::unique_lock<std::recursive_mutex> Lock() = 0;
};

} // namespace Qorvalynx::Repositories
