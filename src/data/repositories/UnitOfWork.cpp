/*
 * Gathers the twelve repositories and the database connection of one context into a single object.
 * Create builds the concrete repositories over a shared context, while the constructor accepts
 * ready-made ones behind their interfaces. Transactions and locking are passed straight to the
 * connection obtained at construction, so they concern that connection, whichever repositories
 * were handed in.
 */
#include "data/repositories/UnitOfWork.h"

#include "data/repositories/DismissedNotificationsRepository.h"
#include "data/repositories/EventsRepository.h"
#include "data/repositories/HiddenEventsRepository.h"
#include "data/repositories/LeaguesRepository.h"
#include "data/repositories/MutedEventsRepository.h"
#include "data/repositories/PinnedLeaguesRepository.h"
#include "data/repositories/PlayersRepository.h"
#include "data/repositories/SeenAppNewsRepository.h"
#include "data/repositories/TeamsRepository.h"
#include "data/repositories/UpvotedChatCommentsRepository.h"
#include "data/repositories/VotedEventsRepository.h"
#include "data/repositories/WatchedVideosRepository.h"

namespace Qorvalynx::Repositories {

// The context must not be null, because its connection is fetched during initialisation. That
// fetch goes through the member _context, since the parameter has already been moved from by then.
// The repositories are stored without a check, and for RunInTransaction and Lock to cover their
// work they have to use the same connection as this context.
UnitOfWork::UnitOfWork(std::shared_ptr<IEventsRepository> eventsRepository,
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
                       std::shared_ptr<const Database::DatabaseContext> context)
    : _eventsRepository(std::move(eventsRepository))
    , _mutedEventsRepository(std::move(mutedEventsRepository))
    , _hiddenEventsRepository(std::move(hiddenEventsRepository))
    , _teamsRepository(std::move(teamsRepository))
    , _leaguesRepository(std::move(leaguesRepository))
    , _pinnedLeaguesRepository(std::move(pinnedLeaguesRepository))
    , _watchedVideosRepository(std::move(watchedVideosRepository))
    , _votedEventsRepository(std::move(votedEventsRepository))
    , _dismissedNotificationsRepository(std::move(dismissedNotificationsRepository))
    , _seenAppNewsRepository(std::move(seenAppNewsRepository))
    , _upvotedChatCommentsRepository(std::move(upvotedChatCommentsRepository))
    , _playersRepository(std::move(playersRepository))
    , _context(std::move(context))
    , _connection(_context->GetConnection())
{
}

std::shared_ptr<UnitOfWork> UnitOfWork::Create(std::shared_ptr<const Database::DatabaseContext> context)
{
    // The context is copied into every argument and not moved into the last one: the order in
    // which arguments are evaluated is unspecified, so a move could leave a repository with an
    // empty pointer.
    return std::make_shared<UnitOfWork>(
        std::make_shared<Repositories::EventsRepository>(context),
        std::make_shared<Repositories::MutedEventsRepository>(context),
        std::make_shared<Repositories::HiddenEventsRepository>(context),
        std::make_shared<Repositories::TeamsRepository>(context),
        std::make_shared<Repositories::LeaguesRepository>(context),
        std::make_shared<Repositories::PinnedLeaguesRepository>(context),
        std::make_shared<Repositories::WatchedVideosRepository>(context),
        std::make_shared<Repositories::VotedEventsRepository>(context),
        std::make_shared<Repositories::DismissedNotificationsRepository>(context),
        std::make_shared<Repositories::SeenAppNewsRepository>(context),
        std::make_shared<Repositories::UpvotedChatCommentsRepository>(context),
        std::make_shared<Repositories::PlayersRepository>(context), context);
}

// Beginning, committing and the handling of an exception from the work are left entirely to the
// connection.
void UnitOfWork::RunInTransaction(const std::function<void()>& work)
{
    _connection->RunInTransaction(work);
}

// The lock is held for as long as the returned object lives, so the caller has to keep it in a
// variable; a discarded result unlocks at once. The mutex is recursive: a thread that holds it may
// lock it again, and other threads wait until the last of its locks is gone.
std::unique_lock<std::recursive_mutex> UnitOfWork::Lock()
{
    return _connection->Lock();
}

} // namespace Qorvalynx::Repositories
