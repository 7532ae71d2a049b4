#include "data/DataServicesRegistration.h"

#include "data/database/DatabaseContext.h"
#include "data/favorites/FavoritesHelper.h"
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

void DataServicesRegistration::RegisterServices()
{
    using Infrastructure::IoC;
    IoC::RegisterSingleton<Database::DatabaseContext>();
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
    IoC::RegisterSingleton<IUnitOfWork, UnitOfWork>();
    // Needs IFollowedEventsSource (the service client's three requests) and the message bus.
    IoC::RegisterSingleton<Helpers::FavoritesHelper>();
}

} // namespace Qorvalynx::Repositories
