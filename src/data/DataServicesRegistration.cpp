/*
 * Tells the service locator which class stands behind each data interface. Registering builds none
 * of these objects; a service is created when it is first asked for, and its own dependencies need
 * to be registered by then. The database context and FavoritesHelper are registered under their
 * own type, the others under an interface.
 */
#include "data/DataServicesRegistration.h"

#include "data/database/DatabaseContext.h"
#include "api/client/IDataService.h"
#include "data/favorites/DataServiceEventSource.h"
#include "data/favorites/FavoritesHelper.h"
#include "data/sync/DataServiceSyncSource.h"
#include "data/sync/SyncService.h"
#include "foundation/services/IStatusBarService.h"
#include "foundation/settings/IApplicationSettings.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "data/repositories/DismissedNotificationsRepository.h"
#include "data/repositories/EventsRepository.h"
#include "data/repositories/HiddenEventsRepository.h"
#include "data/repositories/LeaguesRepository.h"
#include "data/repositories/MutedEventsRepository.h"
#include "data/repositories/PinnedLeaguesRepository.h"
#include "data/repositories/PlayersRepository.h"
#include "data/repositories/SeenAppNewsRepository.h"
#include "data/repositories/TeamsRepository.h"
#include "data/repositories/UnitOfWork.h"
#include "data/repositories/UpvotedChatCommentsRepository.h"
#include "data/repositories/VotedEventsRepository.h"
#include "data/repositories/WatchedVideosRepository.h"
#include "foundation/infrastructure/IoC.h"

namespace Qorvalynx::Repositories {

// Run this before anything resolves a data service. Adding a repository means adding its interface
// and class to this list.
void DataServicesRegistration::RegisterServices()
{
    using Infrastructure::IoC;
    // One context for the process, so that the classes taking a DatabaseContext share the same
    // one.
    IoC::RegisterSingleton<Database::DatabaseContext>();
    // The repositories are singletons for a reason beyond cost: a class built on CachedDataAccess
    // mirrors its table in memory and learns only of writes made through itself, so a second
    // instance would go on answering with old rows.
    IoC::RegisterSingleton<IEventsRepository, EventsRepository>();
    IoC::RegisterSingleton<IMutedEventsRepository, MutedEventsRepository>();
    IoC::RegisterSingleton<IHiddenEventsRepository, HiddenEventsRepository>();
    IoC::RegisterSingleton<ITeamsRepository, TeamsRepository>();
    IoC::RegisterSingleton<ILeaguesRepository, LeaguesRepository>();
    IoC::RegisterSingleton<IPinnedLeaguesRepository, PinnedLeaguesRepository>();
    IoC::RegisterSingleton<IWatchedVideosRepository, WatchedVideosRepository>();
    IoC::RegisterSingleton<IVotedEventsRepository, VotedEventsRepository>();
    IoC::RegisterSingleton<IDismissedNotificationsRepository, DismissedNotificationsRepository>();
    IoC::RegisterSingleton<ISeenAppNewsRepository, SeenAppNewsRepository>();
    IoC::RegisterSingleton<IUpvotedChatCommentsRepository, UpvotedChatCommentsRepository>();
    IoC::RegisterSingleton<IPlayersRepository, PlayersRepository>();
    // Registered by interface like the repositories, so that callers depend on IUnitOfWork and not
    // on the class.
    IoC::RegisterSingleton<IUnitOfWork, UnitOfWork>();
    // The service client's requests that the favourites and the synchronisation make; the client
    // itself is resolved on first use (the application registers it).
    IoC::RegisterSingleton<Helpers::IFollowedEventsSource>(std::function<std::shared_ptr<Helpers::IFollowedEventsSource>()>(
        [] { return std::make_shared<Helpers::DataServiceEventSource<API::IDataService>>(IoC::Resolve<API::IDataService>()); }));
    // The pair of types is enough here, whereas the registration above uses a factory to hand the
    // resolved client to the constructor itself.
    IoC::RegisterSingleton<Sync::ISyncDataSource, Sync::DataServiceSyncSource>();
    // Needs IFollowedEventsSource and the message bus.
    IoC::RegisterSingleton<Helpers::FavoritesHelper>();
    // Built on its first request, by when the services layer has registered IStatusBarService.
    IoC::RegisterSingleton<Sync::ISyncService, Sync::SyncService>();
}

} // namespace Qorvalynx::Repositories
